/*
 * Runs the timeline that every kind of tween shares. Advance, the jumping controls and
 * RenderNested all lead to MoveTo, which shows each loop boundary it passes through RenderAt and
 * then fires the callbacks. Startup must succeed first, because it captures the values Render
 * works from. Game callbacks may kill or restart the tween in the middle of a move, so controls
 * that redirect the timeline change `generation_`, and code that has run a callback goes on only
 * while StillCurrent holds. Kill and EndQuietly both end in Finish; only Kill fires OnKill.
 */
#include "platform/tween/TweenCore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween::detail {
namespace {

// Slack for rounding: in seconds when the delay is checked, in fractions of a loop when loops are
// counted.
constexpr double kTimeEpsilon = 1e-6;
// A zero-length tween still has a start and an end; it runs as a loop of this length.
constexpr double kShortestLoop = 1e-6;
// A move across more loops than this (a long jump of an endless tween) reports only the last ones.
constexpr int kMostLoopStepsPerMove = 1000;

} // namespace

// SetEase leaves `takesDefaultEase_` set, so registering has to come before a caller picks a named
// ease, or the default would overwrite it.
void TweenCore::Register(TweenManager& manager, Ease defaultEase, LogBehaviour logging) {
    manager_ = &manager;
    logging_ = logging;
    if (takesDefaultEase_) {
        ease_ = defaultEase;
    }
}

// The new id is in place before the manager hears of the change, and the old one is passed along
// so that it can find the former entry. A nested tween has left the manager and skips this.
void TweenCore::SetId(std::string id) {
    std::string old = std::move(id_);
    id_ = std::move(id);
    if (manager_ && active_ && !nested_) {
        manager_->IdChanged(*this, old);
    }
}

void TweenCore::SetTarget(engine::Object& target) {
    const engine::Object* old = targetKey_;
    target_ = engine::Ref<engine::Object>(target);
    targetKey_ = &target;
    hasTarget_ = true;
    if (manager_ && active_ && !nested_) {
        manager_->TargetChanged(*this, old);
    }
}

bool TweenCore::AcceptsTimingSetup(const char* what) const {
    if (started_ || nested_) {
        Warn(std::string(what) + " is ignored on a tween that has started or is inside a sequence");
        return false;
    }
    return true;
}

void TweenCore::SetDelay(float seconds) {
    if (AcceptsTimingSetup("SetDelay")) {
        delay_ = std::max(0.0, static_cast<double>(seconds));
        delayDone_ = delay_ <= 0;
    }
}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    // EasedAt prefers a custom curve, so a leftover one would hide the named ease.
    customEase_ = nullptr;
}

void TweenCore::SetEase(EaseFunction curve) {
    customEase_ = std::move(curve);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (AcceptsTimingSetup("SetLoops")) {
        // Any negative count means endless, and 0 becomes 1.
        loops_ = loops < 0 ? -1 : std::max(loops, 1);
        loopType_ = type;
    }
}

void TweenCore::SetRelative(bool relative) {
    if (AcceptsTimingSetup("SetRelative")) {
        relative_ = relative;
    }
}

// Takes effect once: `from_` is set only after a successful swap, and later calls return without
// swapping back. If the swap throws, Touching has already ended the tween.
void TweenCore::MakeFrom(bool relative) {
    if (!active_ || from_ || !AcceptsTimingSetup("From")) {
        return;
    }
    if (TargetLost()) {
        EndQuietly();
        return;
    }
    bool swapped = false;
    if (Touching("From", [&] { swapped = SwapToFrom(relative); }) && swapped) {
        from_ = true;
    }
}

bool TweenCore::SwapToFrom(bool) {
    Warn("this kind of tween cannot play from its end value");
    return false;
}

double TweenCore::LoopLength() const {
    return std::max(duration_, kShortestLoop);
}

int TweenCore::EffectiveLoops() const {
    if (loops_ < 0) {
        return duration_ > 0 ? -1 : 1; // endless loops of no length would never end
    }
    return loops_;
}

double TweenCore::TotalDuration() const {
    int loops = EffectiveLoops();
    return loops < 0 ? std::numeric_limits<double>::infinity() : loops * LoopLength();
}

// Index of the loop shown at `elapsed`, a boundary belonging to the loop before it. With loops of
// 2 s, 2.0 gives ceil(1 - 0.000001) - 1 = 0 and 2.5 gives ceil(1.25) - 1 = 1.
int TweenCore::LoopIndexAt(double elapsed) const {
    if (elapsed <= 0) {
        return 0;
    }
    double index = std::ceil(elapsed / LoopLength() - kTimeEpsilon) - 1;
    int loops = EffectiveLoops();
    double last = loops < 0 ? static_cast<double>(std::numeric_limits<int>::max()) : loops - 1;
    return static_cast<int>(std::clamp(index, 0.0, last));
}

// Counts a loop as done on its boundary: with loops of 2 s, 2.0 gives 1 although LoopIndexAt still
// gives 0. MoveTo uses this difference to tell whether a loop's end was already shown.
int TweenCore::CompletedAt(double elapsed) const {
    double done = std::floor(elapsed / LoopLength() + kTimeEpsilon);
    int loops = EffectiveLoops();
    double most = loops < 0 ? static_cast<double>(std::numeric_limits<int>::max()) : loops;
    return static_cast<int>(std::clamp(done, 0.0, most));
}

float TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return static_cast<float>(duration_);
    }
    if (loops_ < 0) {
        return duration_ > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return static_cast<float>(duration_ * loops_);
}

float TweenCore::Elapsed(bool includeLoops) const {
    if (duration_ <= 0) {
        return 0;
    }
    double shown = includeLoops ? elapsed_ : elapsed_ - LoopIndexAt(elapsed_) * LoopLength();
    return static_cast<float>(shown);
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    double length = includeLoops ? TotalDuration() : LoopLength();
    // An endless tween has no total to measure against, so it reports progress through its current
    // loop whatever was asked.
    if (std::isinf(length)) {
        length = LoopLength();
        return static_cast<float>((elapsed_ - LoopIndexAt(elapsed_) * length) / length);
    }
    double shown = includeLoops ? elapsed_ : elapsed_ - LoopIndexAt(elapsed_) * length;
    return static_cast<float>(std::clamp(shown / length, 0.0, 1.0));
}

int TweenCore::CompletedLoops() const {
    return CompletedAt(elapsed_);
}

float TweenCore::EasedAt(float t) const {
    return customEase_ ? customEase_(t) : Evaluate(ease_, t);
}

void TweenCore::Fire(const Callback& callback, const char* what) {
    if (!callback) {
        return;
    }
    // The callback may replace itself (an OnComplete that sets a new OnComplete); run a copy.
    Callback call = callback;
    engine::Engine::Guard(target_.Get(), what, call);
}

void TweenCore::Warn(const std::string& text) const {
    // Nesting clears `manager_`, after which the level copied by Register decides. A tween that
    // was never registered stays silent, as `logging_` begins as ErrorsOnly.
    if (manager_) {
        manager_->Warn(text);
    } else if (logging_ != LogBehaviour::ErrorsOnly) {
        engine::Log::Warning("tween: " + text);
    }
}

// A null message marks a destroyed target, which ends the tween without a log entry. OnKill does
// not fire in either case.
void TweenCore::Failed(const char* what, const char* message) {
    if (message) {
        engine::Engine::LogFailure(target_.Get(), what, message);
    }
    EndQuietly();
}

void TweenCore::RenderAt(int loop, double position, bool callbacks) {
    double t = std::clamp(position / LoopLength(), 0.0, 1.0);
    // Odd loops run back: a quarter into loop 1, t becomes 0.75. The flip comes before the ease,
    // so the way back retraces the same curve.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        t = 1 - t;
    }
    float eased = EasedAt(static_cast<float>(t));
    Touching("tween update", [&] { Render(eased, callbacks); });
}

bool TweenCore::Startup(bool callbacks) {
    if (TargetLost()) {
        EndQuietly();
        return false;
    }
    bool captured = false;
    if (!Touching("tween start", [&] { captured = Capture(); })) {
        return false;
    }
    if (!captured) {
        EndQuietly();
        return false;
    }
    // Set before OnStart runs, so timing setters called from that callback are refused.
    started_ = true;
    uint64_t generation = generation_;
    if (callbacks) {
        Fire(onStart, "tween OnStart");
    }
    return StillCurrent(generation);
}

// Moves the timeline to `target`, clamped to its length, showing each boundary on the way. With
// three Restart loops of 1 s, going from 0.5 to 2.25 shows the end of loop 0, the start of 1, the
// end of 1, the start of 2, then loop 2 at 0.25, and OnStepComplete fires twice.
void TweenCore::MoveTo(double target, bool callbacks) {
    const uint64_t generation = generation_;
    const double length = LoopLength();
    const double total = TotalDuration();
    const int loops = EffectiveLoops();
    const double from = elapsed_;
    target = std::clamp(target, 0.0, total);
    const bool wasComplete = complete_;
    int loopEnds = 0;

    if (target > from) {
        int first = LoopIndexAt(from);
        const int last = LoopIndexAt(target);
        const int doneBefore = CompletedAt(from);
        const int doneAfter = CompletedAt(target);
        first = std::max(first, last - kMostLoopStepsPerMove);
        for (int loop = first; loop < last; ++loop) {
            // Starting from exactly 1.0 with loops of 1 s, `first` is 0 but `doneBefore` is 1, so
            // loop 0 is only rewound and its end is not reported twice.
            if (loop >= doneBefore) { // this loop's end has not been shown yet
                RenderAt(loop, length, callbacks);
                ++loopEnds;
            }
            if (loopType_ == LoopType::Restart && StillCurrent(generation)) {
                RenderAt(loop + 1, 0, false); // rewinds what the loop moved, so the next one starts clean
            }
            if (!StillCurrent(generation)) {
                return;
            }
        }
        // Written only after the crossings: if a callback restarted the tween, the return above
        // leaves the time that control set.
        elapsed_ = target;
        if (doneAfter > doneBefore && target <= doneAfter * length + kTimeEpsilon * length) {
            RenderAt(last, length, callbacks); // lands exactly on a loop end
            ++loopEnds;
        } else {
            RenderAt(last, target - last * length, callbacks);
        }
    } else if (target < from) {
        complete_ = false;
        const int first = LoopIndexAt(from);
        const int last = LoopIndexAt(target);
        // Mirrors the forward case: each loop is taken to its start, and a Restart loop then jumps
        // to the end of the one before. `loopEnds` stays 0, so OnStepComplete does not fire on the
        // way back.
        for (int loop = first; loop > std::max(last, first - kMostLoopStepsPerMove); --loop) {
            RenderAt(loop, 0, callbacks);
            if (loopType_ == LoopType::Restart && StillCurrent(generation)) {
                RenderAt(loop - 1, length, false);
            }
            if (!StillCurrent(generation)) {
                return;
            }
        }
        elapsed_ = target;
        RenderAt(last, target - last * length, callbacks);
    } else {
        int loop = LoopIndexAt(target);
        RenderAt(loop, target - loop * length, callbacks);
    }
    if (!StillCurrent(generation)) {
        return;
    }

    // `wasComplete` keeps a further move to the end from firing OnComplete again, and `target >=
    // from` rules out moves backwards.
    const bool reachedEnd = loops > 0 && target >= from && target >= total - kTimeEpsilon * length && !wasComplete;
    if (reachedEnd) {
        complete_ = true;
        playing_ = false;
    } else if (backwards_ && target <= 0) {
        playing_ = false; // rewound to the start: it stays there, still alive
    }
    if (callbacks) {
        Fire(onUpdate, "tween OnUpdate");
        // Checked again before each callback: a Restart or Kill in one of them drops the rest,
        // which belong to the old run.
        for (int i = 0; i < loopEnds && StillCurrent(generation); ++i) {
            Fire(onStepComplete, "tween OnStepComplete");
        }
        if (reachedEnd && StillCurrent(generation)) {
            Fire(onComplete, "tween OnComplete");
        }
    }
    // Read after OnComplete, so a SetAutoKill(false) made there counts. `complete_` is tested too
    // because PlayBackwards on a tween already running backwards clears it without changing
    // `generation_`.
    if (reachedEnd && autoKill_ && !nested_ && StillCurrent(generation) && complete_) {
        Kill(false);
    }
}

void TweenCore::Advance(double seconds) {
    if (!active_ || !playing_ || nested_) {
        return;
    }
    if (backwards_ && elapsed_ <= 0) {
        playing_ = false;
        return;
    }
    if (!delayDone_ && !backwards_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + kTimeEpsilon < delay_) {
            return;
        }
        // What is left of the frame goes into the timeline: with a delay of 0.2 s, 0.19 s waited
        // and a frame of 0.03 s, the tween moves by 0.02 s.
        seconds = std::max(0.0, delayElapsed_ - delay_);
        delayDone_ = true;
    }
    if (!started_) {
        uint64_t generation = generation_;
        if (!Startup(true) || !StillCurrent(generation)) {
            return;
        }
    } else if (seconds <= 0) {
        return;
    }
    MoveTo(backwards_ ? elapsed_ - seconds : elapsed_ + seconds, true);
}

bool TweenCore::ControlsAllowed() const {
    if (nested_) {
        Warn("a tween inside a sequence is controlled through its sequence");
        return false;
    }
    return active_;
}

void TweenCore::Play() {
    // A tween completed forwards stays at its end; Restart or PlayBackwards gets it moving again.
    if (ControlsAllowed() && !(complete_ && !backwards_)) {
        playing_ = true;
    }
}

void TweenCore::Pause() {
    if (ControlsAllowed()) {
        playing_ = false;
    }
}

void TweenCore::Restart(bool includeDelay) {
    if (!ControlsAllowed()) {
        return;
    }
    // Changed before MoveTo, so that a move whose callback called this stops, and a Restart from
    // OnComplete also escapes the auto-kill.
    ++generation_;
    complete_ = false;
    backwards_ = false;
    delayElapsed_ = 0;
    delayDone_ = !includeDelay || delay_ <= 0;
    if (started_) {
        MoveTo(0, false); // back on the start values at once, even while the delay runs
    }
    // Showing the start can end the tween if its target fails.
    if (active_) {
        playing_ = true;
    }
}

void TweenCore::PlayForward() {
    if (!ControlsAllowed()) {
        return;
    }
    if (backwards_) {
        ++generation_;
        backwards_ = false;
    }
    if (!complete_) {
        playing_ = true;
    }
}

void TweenCore::PlayBackwards() {
    if (!ControlsAllowed()) {
        return;
    }
    if (!backwards_) {
        ++generation_;
        backwards_ = true;
    }
    complete_ = false;
    // Not started yet, or already at the start: there is nothing to play back.
    playing_ = started_ && elapsed_ > 0;
}

void TweenCore::Complete(bool withCallbacks) {
    if (!ControlsAllowed() || complete_ || EffectiveLoops() < 0) {
        return; // an endless tween has no end to go to
    }
    ++generation_;
    delayDone_ = true;
    backwards_ = false;
    if (!started_) {
        uint64_t generation = generation_;
        if (!Startup(withCallbacks) || !StillCurrent(generation)) {
            return;
        }
    }
    MoveTo(TotalDuration(), withCallbacks);
}

void TweenCore::Goto(float seconds, bool andPlay) {
    if (!ControlsAllowed()) {
        return;
    }
    ++generation_;
    delayDone_ = true;
    if (!started_) {
        uint64_t generation = generation_;
        if (!Startup(true) || !StillCurrent(generation)) {
            return;
        }
    }
    uint64_t generation = generation_;
    MoveTo(std::max(0.0, static_cast<double>(seconds)), true);
    // On reaching the end MoveTo has stopped the tween, and `andPlay` does not start it again.
    if (StillCurrent(generation) && !complete_) {
        playing_ = andPlay;
    }
}

// With `complete`, an endless tween is killed where it stands, since Complete does nothing for it.
void TweenCore::Kill(bool complete) {
    if (!ControlsAllowed()) {
        return;
    }
    if (complete) {
        Complete(true);
        if (!active_) {
            return; // completing killed it already
        }
    }
    // Ended before OnKill fires, so the callback sees an inactive tween and a Kill inside it does
    // nothing.
    Finish();
    Fire(onKill, "tween OnKill");
}

void TweenCore::EndQuietly() {
    if (active_) {
        Finish();
    }
}

void TweenCore::Finish() {
    // The new generation and the cleared `active_` stop any move that is still running further up
    // the call stack.
    ++generation_;
    active_ = false;
    playing_ = false;
    if (manager_ && !nested_) {
        manager_->Forget(*this);
    }
    OnEnd();
}

// From here only the parent moves this tween: the manager no longer steps it, its own delay counts
// as over, and without auto-kill it stays alive to be replayed.
void TweenCore::NestIn(SequenceCore& parent) {
    if (manager_) {
        manager_->Forget(*this);
        manager_ = nullptr;
    }
    parent_ = &parent;
    nested_ = true;
    autoKill_ = false;
    delayDone_ = true;
}

bool TweenCore::MovesAny(const std::function<bool(const engine::Object&)>& accepts) const {
    const engine::Object* target = Target();
    return target && accepts(*target);
}

// Walks up the parents starting with the tween itself, so a tween counts as inside itself.
bool TweenCore::IsInside(const TweenCore& ancestor) const {
    for (const TweenCore* at = this; at; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void TweenCore::RenderNested(double seconds, bool callbacks) {
    if (!active_ || TargetLost()) {
        return; // a nested tween whose target is gone sits out; the sequence goes on
    }
    // Started only when its sequence first reaches it, so it captures the values the target has at
    // that moment.
    if (!started_) {
        uint64_t generation = generation_;
        if (!Startup(callbacks) || !StillCurrent(generation)) {
            return;
        }
    }
    MoveTo(seconds, callbacks);
}

} // namespace tween::detail
