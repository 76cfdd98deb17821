/*
 * Builds tweens that are driven through plain functions instead of a node property. To, in the
 * header, ends in MakeValueTween, which wraps the getter and setter in a shared core, registers
 * that core with the current manager and returns a handle to it. Virtual goes through To with
 * storage of its own, while DelayedCall is a small Sequence.
 */
#include "platform/tween/GenericTweens.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <memory>

namespace tween {

template <class T>
Tween detail::MakeValueTween(engine::Object& owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                             float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    core->SetTarget(owner);
    CurrentManager().Add(core);
    return Tween(core);
}

// The template body is visible only in this source file, so each type in kDirectlyTweenable needs
// an instantiation here or calls to To with it fail to link.
template Tween detail::MakeValueTween<float>(engine::Object&, std::function<float()>, std::function<void(float)>, float,
                                             float);
template Tween detail::MakeValueTween<double>(engine::Object&, std::function<double()>, std::function<void(double)>,
                                              double, float);
template Tween detail::MakeValueTween<engine::Vec2>(engine::Object&, std::function<engine::Vec2()>,
                                                    std::function<void(engine::Vec2)>, engine::Vec2, float);
template Tween detail::MakeValueTween<engine::Vec3>(engine::Object&, std::function<engine::Vec3()>,
                                                    std::function<void(engine::Vec3)>, engine::Vec3, float);
template Tween detail::MakeValueTween<engine::Color>(engine::Object&, std::function<engine::Color()>,
                                                     std::function<void(engine::Color)>, engine::Color, float);
template Tween detail::MakeValueTween<int64_t>(engine::Object&, std::function<int64_t()>, std::function<void(int64_t)>,
                                               int64_t, float);

Tween Virtual(engine::Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    // Both lambdas share this float, so the getter reads `from` first and afterwards whatever the
    // setter stored last.
    auto value = std::make_shared<float>(from);
    return To(
        owner, [value] { return *value; },
        [value, onValue = std::move(onValue)](float next) {
            *value = next;
            // Calling an empty std::function throws, so a missing onValue is skipped.
            if (onValue) {
                onValue(next);
            }
        },
        to, duration);
}

Tween DelayedCall(engine::Object& owner, float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence call = Sequence::Create(owner);
    // With 0.5 seconds the interval makes the sequence 0.5 long and the callback lands at its end,
    // 0.5.
    call.AppendInterval(seconds).AppendCallback(std::move(callback));
    call.SetIndependentUpdate(ignoreTimeScale);
    return call;
}

} // namespace tween
