#include "platform/tween/GenericTweens.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <memory>

namespace tween {

template <class T>
Tween detail::MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    CurrentManager().Add(core);
    return Tween(core);
}

template Tween detail::MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween detail::MakeValueTween<double>(std::function<double()>, std::function<void(double)>, double, float);
template Tween detail::MakeValueTween<engine::Vec2>(std::function<engine::Vec2()>, std::function<void(engine::Vec2)>,
                                                    engine::Vec2, float);
template Tween detail::MakeValueTween<engine::Vec3>(std::function<engine::Vec3()>, std::function<void(engine::Vec3)>,
                                                    engine::Vec3, float);
template Tween detail::MakeValueTween<engine::Color>(std::function<engine::Color()>, std::function<void(engine::Color)>,
                                                     engine::Color, float);
template Tween detail::MakeValueTween<int64_t>(std::function<int64_t()>, std::function<void(int64_t)>, int64_t, float);

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    return To([value] { return *value; },
              [value, onValue = std::move(onValue)](float next) {
                  *value = next;
                  if (onValue) {
                      onValue(next);
                  }
              },
              to, duration);
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence call = Sequence::Create();
    call.AppendInterval(seconds).AppendCallback(std::move(callback));
    call.SetIndependentUpdate(ignoreTimeScale);
    return call;
}

} // namespace tween
