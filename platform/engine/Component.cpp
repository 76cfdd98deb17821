/*
 * Drives a component through its life by comparing what its node and enabled flag ask for with
 * what its hooks have already been told. SyncLifecycle closes that gap and RunDestroyHooks ends it
 * for good; both set their state flags before calling a hook, because a hook may come back into
 * this class. Routines and delayed calls are run by the engine's schedulers, while the component
 * keeps the ids of its running routines so it can stop them with its node.
 */
#include "platform/engine/Component.h"

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

#include <algorithm>

namespace engine {

Component::~Component() {
    MarkDestroyed();
    if (Engine* engine = Engine::CurrentOrNull()) {
        // Walks a copy, so that ForgetRoutine can edit routines_ while the routines are being
        // stopped.
        for (uint64_t id : std::vector<uint64_t>(routines_)) {
            engine->Routines().Stop({id});
        }
        engine->Invokes().CancelAll(*this);
    }
}

RectTransform& Component::Rect() const {
    return node_->Rect();
}
const std::string& Component::Name() const {
    return node_->Name();
}
std::string Component::Path() const {
    return node_ ? node_->Path() : std::string("(detached component)");
}

void Component::LayoutInputChanged() const {
    if (node_ && IsAlive()) {
        node_->NotifyChange(NodeChange::Content);
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (IsAlive()) {
        SyncLifecycle();
        LayoutInputChanged(); // a layout reads only the enabled components of a node
    }
}

bool Component::IsActiveAndEnabled() const {
    return liveEnabled_ && IsAlive();
}

// Safe to call repeatedly: with nothing changed, no hook runs.
void Component::SyncLifecycle() {
    if (!IsAlive() || destroyHooksRun_) {
        return;
    }
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        return;
    }
    if (node_->IsLive() && !awoken_) {
        // Set before the hook, so that a SetEnabled call inside Awake does not run Awake a second
        // time.
        awoken_ = true;
        engine->RegisterComponent(*this);
        Engine::Guard(this, "Awake", [&] { Awake(); });
        // Awake may have destroyed this component, and then OnEnable must not follow.
        if (!IsAlive() || destroyHooksRun_) {
            return;
        }
    }
    // Read again, since Awake may have deactivated the node.
    bool nodeLive = node_->IsLive();
    bool wantEnabled = nodeLive && enabled_ && awoken_;
    if (wantEnabled && !liveEnabled_) {
        liveEnabled_ = true;
        // Being disabled and enabled again before Start queues the component twice; RunStarts
        // skips the second entry because started_ is set by then.
        if (!started_) {
            engine->QueueStart(*this);
        }
        Engine::Guard(this, "OnEnable", [&] { OnEnable(); });
    } else if (!wantEnabled && liveEnabled_) {
        liveEnabled_ = false;
        Engine::Guard(this, "OnDisable", [&] { OnDisable(); });
    }
    // Tests the node and not wantEnabled: a disabled component on a live node keeps its routines.
    if (!node_->IsLive()) {
        StopAllRoutines();
    }
}

// Runs at most once. OnDisable is called only if OnEnable was the last of the two, and OnDestroy
// only if Awake ran, so a component that never became live is destroyed without hooks.
void Component::RunDestroyHooks() {
    if (destroyHooksRun_) {
        return;
    }
    if (liveEnabled_) {
        liveEnabled_ = false;
        Engine::Guard(this, "OnDisable", [&] { OnDisable(); });
    }
    // From here on SyncLifecycle does nothing and StartRoutine refuses, so OnDestroy cannot bring
    // the component back to life.
    destroyHooksRun_ = true;
    StopAllRoutines();
    if (awoken_) {
        Engine::Guard(this, "OnDestroy", [&] { OnDestroy(); });
    }
    StopAllRoutines(); // OnDestroy may have started one
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->Invokes().CancelAll(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    if (!IsAlive() || destroyHooksRun_ || !node_->IsLive()) {
        Log::Warning("A routine could not be started because " + Path() + " is not active");
        return {};
    }
    RoutineHandle handle = Engine::Current().Routines().Start(this, std::move(routine));
    // A routine that has already finished by the time Start returns is not recorded, or its id
    // would stay in the list.
    if (handle && Engine::Current().Routines().IsRunning(handle)) {
        routines_.push_back(handle.id);
    }
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle) {
        return;
    }
    // A handle that is not in this component's own list is ignored, so one component cannot stop
    // another's routine.
    auto it = std::find(routines_.begin(), routines_.end(), handle.id);
    if (it == routines_.end()) {
        return;
    }
    routines_.erase(it);
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) {
        return;
    }
    std::vector<uint64_t> ids;
    // Emptied before stopping anything, so changes to routines_ during the loop do not disturb it.
    ids.swap(routines_);
    Engine& engine = Engine::Current();
    for (uint64_t id : ids) {
        engine.Routines().Stop({id});
    }
}

bool Component::IsRunning(RoutineHandle handle) const {
    return std::find(routines_.begin(), routines_.end(), handle.id) != routines_.end();
}

void Component::ForgetRoutine(uint64_t id) {
    auto it = std::find(routines_.begin(), routines_.end(), id);
    if (it != routines_.end()) {
        routines_.erase(it);
    }
}

void Component::Invoke(std::string name, float seconds, std::function<void()> action) {
    // A repeat of 0 marks a call that runs once.
    Engine::Current().Invokes().Add(*this, std::move(name), seconds, 0, std::move(action));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatSeconds, std::function<void()> action) {
    Engine::Current().Invokes().Add(*this, std::move(name), seconds, repeatSeconds, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().Invokes().Cancel(*this, name);
}
void Component::CancelInvoke() {
    Engine::Current().Invokes().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().Invokes().IsPending(*this, name);
}
bool Component::IsInvoking() const {
    // The empty name matches any call of this component.
    return Engine::Current().Invokes().IsPending(*this, {});
}

} // namespace engine
