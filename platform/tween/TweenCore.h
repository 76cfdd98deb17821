#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace tween {

class TweenManager;

namespace detail {

class SequenceCore;

// The state and timeline of one tween, shared by every handle to it. What it moves is up to the kind of tween
// (a value, a shake, a sequence of other tweens); the timeline is common to all: a delay, then loops of
// `duration` each, played forwards or backwards, with callbacks at start, each update, each loop end,
// completion and kill.
//
// Time is kept as the elapsed seconds of the whole timeline, loops included. Loop i covers (i·d, (i+1)·d], so a
// position exactly on a loop boundary shows the end of the loop before it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Setup. Timing setters (delay, loops, relative, from) take effect only before the tween starts and before
    // it goes into a sequence.
    void SetId(std::string id);
    void SetTarget(engine::Object& target);
    void SetDelay(float seconds);
    void SetEase(Ease ease);
    void SetEase(EaseFunction curve);
    void SetLoops(int loops, LoopType type);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetIndependentUpdate(bool independent) { independentUpdate_ = independent; }
    void SetRelative(bool relative);
    void MakeFrom(bool relative);

    Callback onStart;
    Callback onUpdate;
    Callback onStepComplete;
    Callback onComplete;
    Callback onKill;

    // Queries.
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return nested_; }
    bool IndependentUpdate() const { return independentUpdate_; }
    float Duration(bool includeLoops) const;
    float Delay() const { return static_cast<float>(delay_); }
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const std::string& Id() const { return id_; }
    // The object the tween moves; null when it has none or it has been destroyed.
    engine::Object* Target() const { return target_.Get(); }
    // The address the target had when it was set: the manager's key for it, dead or alive.
    const engine::Object* TargetKey() const { return targetKey_; }
    // Has a target and that target has been destroyed.
    bool TargetLost() const { return hasTarget_ && !target_; }
    // Whether the tween moves an object the test accepts: its own live target, or (a sequence) one of its items'.
    virtual bool MovesAny(const std::function<bool(const engine::Object&)>& accepts) const;

    // Controls. A tween nested in a sequence is driven by its sequence and ignores them.
    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void PlayForward();
    void PlayBackwards();
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    void Goto(float seconds, bool andPlay);

    // Ends the tween without a callback: its target is gone, or its engine is.
    void EndQuietly();

    // One frame of the owning engine, in seconds of the clock the tween follows.
    void Advance(double seconds);

    // Used by the manager and by sequences.
    void Register(TweenManager& manager, Ease defaultEase, LogBehaviour logging);
    void Unregister() { manager_ = nullptr; }
    void NestIn(SequenceCore& parent);
    void Orphan() { parent_ = nullptr; }
    bool IsInside(const TweenCore& ancestor) const;
    // Full timeline length in seconds, loops included (infinite for endless loops).
    double TotalDuration() const;
    // Moves a nested tween's timeline to `seconds`, starting it on the way if needed.
    void RenderNested(double seconds, bool callbacks);
    void ClearDelay() { delay_ = 0; }

protected:
    // Reads the start values from the target. False when the target is gone; the tween then ends quietly.
    virtual bool Capture() = 0;
    // Shows the tween at eased progress `eased` of one loop (0 start, 1 end; may overshoot).
    virtual void Render(float eased, bool callbacks) = 0;
    // Makes a "from" tween at once: the target jumps to the start. Kinds without values to swap refuse.
    virtual bool SwapToFrom(bool relative);
    // Called once when the tween ends, by kill or quietly.
    virtual void OnEnd() {}

    // Runs a callback of game code; a throw is logged with the target's path and the tween goes on.
    void Fire(const Callback& callback, const char* what);
    void Warn(const std::string& text) const;
    bool Relative() const { return relative_; }
    bool AcceptsTimingSetup(const char* what) const;
    // Runs a step that reads or writes the target; a failure ends the tween (quietly for a destroyed target).
    template <class F> bool Touching(const char* what, F&& step);
    // Whether no control has moved the timeline since `generation` was read: callbacks may kill or restart it.
    uint64_t Generation() const { return generation_; }
    bool StillCurrent(uint64_t generation) const { return active_ && generation_ == generation; }
    void UseEaseByDefault(Ease ease) {
        ease_ = ease;
        takesDefaultEase_ = false;
    }

    double duration_ = 0;

private:
    double LoopLength() const;
    int EffectiveLoops() const; // -1 for endless
    int LoopIndexAt(double elapsed) const;
    int CompletedAt(double elapsed) const;
    float EasedAt(float t) const;
    void RenderAt(int loop, double position, bool callbacks);
    bool Startup(bool callbacks);
    void MoveTo(double target, bool callbacks);
    bool ControlsAllowed() const;
    void Finish();
    void Failed(const char* what, const char* message);

    std::string id_;
    engine::Ref<engine::Object> target_;
    bool hasTarget_ = false;
    const engine::Object* targetKey_ = nullptr;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool takesDefaultEase_ = true;
    EaseFunction customEase_;
    bool autoKill_ = true;
    bool independentUpdate_ = false;
    bool relative_ = false;
    bool from_ = false;

    bool active_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool started_ = false;
    bool delayDone_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    uint64_t generation_ = 0; // changes whenever a control moves the timeline, so a move can see it in callbacks

    TweenManager* manager_ = nullptr;
    SequenceCore* parent_ = nullptr;
    bool nested_ = false;
    LogBehaviour logging_ = LogBehaviour::ErrorsOnly;
};

template <class F> bool TweenCore::Touching(const char* what, F&& step) {
    try {
        step();
        return true;
    } catch (const engine::MissingReference&) {
        // A target reached through a handle that died: safe mode ends the tween without a word.
        Failed(what, nullptr);
    } catch (const std::exception& e) {
        Failed(what, e.what());
    } catch (...) {
        Failed(what, "unknown exception");
    }
    return false;
}

} // namespace detail
} // namespace tween
