#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace tween {

namespace detail {
class TweenCore;
}

// A handle to one tween: cheap to copy, all copies lead to the same tween. The setters return the handle so a
// tween reads as one line:
//
//     tween::DOScale(panel, 1, 0.25f).SetEase(tween::Ease::OutBack).SetDelay(0.2f).SetId("1").OnComplete(done);
//
// A tween is made playing and first moves at the engine's next tween step. Its start values are read when it
// starts, after its delay. When it completes it is killed (auto-kill), unless SetAutoKill(false) keeps it for
// replaying. A handle to a killed tween stays valid: its controls do nothing and it reads as inactive.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    Tween& SetId(std::string id);
    // The object the tween moves: a destroyed target ends the tween quietly, and lookups by target find it.
    // The shortcuts set it themselves.
    Tween& SetTarget(engine::Object& target);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    // loops: the number of runs, or -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill = true);
    // Follows real time instead of game time: a time scale of 0 does not hold it.
    Tween& SetIndependentUpdate(bool independent = true);
    // The end value counts from the start value: end = start + the given value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one instead: the target jumps to the given value at once.
    // With `relative` the start is the current value plus the given one.
    Tween& From(bool relative = false);

    Tween& OnStart(Callback callback);        // once, when it first starts after its delay
    Tween& OnUpdate(Callback callback);       // every frame it moves
    Tween& OnStepComplete(Callback callback); // at the end of each loop
    Tween& OnComplete(Callback callback);     // at the end of the last loop
    Tween& OnKill(Callback callback);         // when it is killed (by Kill or by auto-kill)

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsNested() const;
    // Seconds, without the delay; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    std::string Id() const;

    void Play();
    void Pause();
    void TogglePause();
    // From the start again; the start values captured the first time are kept.
    void Restart(bool includeDelay = true);
    void PlayForward();
    // Runs back towards the start, from wherever it is (from the end after it completed).
    void PlayBackwards();
    // Jumps to the end; no effect on endless loops.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);
    // Jumps to `seconds` of the whole timeline (loops included) and plays on from there when asked.
    void Goto(float seconds, bool andPlay = false);

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    template <class F> Tween& Setup(F&& step) {
        // A callback run by the step may drop this very handle; the tween lives on until the step is done.
        if (std::shared_ptr<detail::TweenCore> keep = core_) {
            step(*keep);
        }
        return *this;
    }

    std::shared_ptr<detail::TweenCore> core_;
};

} // namespace tween
