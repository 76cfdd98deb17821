/*
 * Forwards each call on a Tween handle to the shared TweenCore that holds the actual state.
 * Setters, callbacks and playback controls go through Setup with a small lambda, and the setters
 * return the handle for chaining. Queries read core_ directly and give a neutral answer when the
 * handle is empty. Copies of a handle share one core, so a change made through one shows in the
 * others.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenCore.h"

namespace tween {

Tween& Tween::SetId(std::string id) {
    // The lambda holds the parameter by reference and moves from it, so it is valid only while
    // this call runs and must not be stored or run twice.
    return Setup([&](detail::TweenCore& core) { core.SetId(std::move(id)); });
}
Tween& Tween::SetTarget(engine::Object& target) {
    return Setup([&](detail::TweenCore& core) { core.SetTarget(target); });
}
Tween& Tween::SetDelay(float seconds) {
    return Setup([&](detail::TweenCore& core) { core.SetDelay(seconds); });
}
Tween& Tween::SetEase(Ease ease) {
    return Setup([&](detail::TweenCore& core) { core.SetEase(ease); });
}
Tween& Tween::SetEase(EaseFunction curve) {
    // The curve is taken by value and moved into the core, which leaves the caller's own copy
    // untouched.
    return Setup([&](detail::TweenCore& core) { core.SetEase(std::move(curve)); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return Setup([&](detail::TweenCore& core) { core.SetLoops(loops, type); });
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return Setup([&](detail::TweenCore& core) { core.SetAutoKill(autoKill); });
}
Tween& Tween::SetIndependentUpdate(bool independent) {
    return Setup([&](detail::TweenCore& core) { core.SetIndependentUpdate(independent); });
}
Tween& Tween::SetRelative(bool relative) {
    return Setup([&](detail::TweenCore& core) { core.SetRelative(relative); });
}
Tween& Tween::From(bool relative) {
    return Setup([&](detail::TweenCore& core) { core.MakeFrom(relative); });
}
Tween& Tween::OnStart(Callback callback) {
    // This assigns the core's one onStart slot, so a second call replaces the earlier callback
    // instead of adding to it. The other four callback setters work the same way.
    return Setup([&](detail::TweenCore& core) { core.onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(Callback callback) {
    return Setup([&](detail::TweenCore& core) { core.onUpdate = std::move(callback); });
}
Tween& Tween::OnStepComplete(Callback callback) {
    return Setup([&](detail::TweenCore& core) { core.onStepComplete = std::move(callback); });
}
Tween& Tween::OnComplete(Callback callback) {
    return Setup([&](detail::TweenCore& core) { core.onComplete = std::move(callback); });
}
Tween& Tween::OnKill(Callback callback) {
    return Setup([&](detail::TweenCore& core) { core.onKill = std::move(callback); });
}

bool Tween::IsActive() const {
    // Testing core_ first makes an empty handle answer false, here and in the four queries below.
    return core_ && core_->IsActive();
}
bool Tween::IsPlaying() const {
    return core_ && core_->IsPlaying();
}
bool Tween::IsComplete() const {
    return core_ && core_->IsComplete();
}
bool Tween::IsBackwards() const {
    return core_ && core_->IsBackwards();
}
bool Tween::IsNested() const {
    return core_ && core_->IsNested();
}
float Tween::Duration(bool includeLoops) const {
    // An empty handle reports 0, which cannot be told apart from a tween of no length; IsActive
    // can help where the difference matters.
    return core_ ? core_->Duration(includeLoops) : 0.0f;
}
float Tween::Delay() const {
    return core_ ? core_->Delay() : 0.0f;
}
float Tween::Elapsed(bool includeLoops) const {
    return core_ ? core_->Elapsed(includeLoops) : 0.0f;
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    return core_ ? core_->ElapsedPercentage(includeLoops) : 0.0f;
}
int Tween::CompletedLoops() const {
    return core_ ? core_->CompletedLoops() : 0;
}
int Tween::Loops() const {
    return core_ ? core_->Loops() : 0;
}
std::string Tween::Id() const {
    // Both branches have to yield a std::string, hence the explicit empty one.
    return core_ ? core_->Id() : std::string();
}

void Tween::Play() {
    Setup([](detail::TweenCore& core) { core.Play(); });
}
void Tween::Pause() {
    Setup([](detail::TweenCore& core) { core.Pause(); });
}
void Tween::TogglePause() {
    // The choice depends on IsPlaying at the moment of the call, so two toggles in a row pause a
    // playing tween and then play it again.
    Setup([](detail::TweenCore& core) { core.IsPlaying() ? core.Pause() : core.Play(); });
}
void Tween::Restart(bool includeDelay) {
    Setup([&](detail::TweenCore& core) { core.Restart(includeDelay); });
}
void Tween::PlayForward() {
    Setup([](detail::TweenCore& core) { core.PlayForward(); });
}
void Tween::PlayBackwards() {
    Setup([](detail::TweenCore& core) { core.PlayBackwards(); });
}
void Tween::Complete(bool withCallbacks) {
    Setup([&](detail::TweenCore& core) { core.Complete(withCallbacks); });
}
void Tween::Kill(bool complete) {
    Setup([&](detail::TweenCore& core) { core.Kill(complete); });
}
void Tween::Goto(float seconds, bool andPlay) {
    Setup([&](detail::TweenCore& core) { core.Goto(seconds, andPlay); });
}

} // namespace tween
