#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class RectTransform;

// Behaviour attached to a node. The engine calls, in this order: Awake (when the node first becomes live),
// OnEnable (each time it becomes live and enabled), Start (before its first Update), Update and LateUpdate (each
// frame), OnDisable, OnDestroy. An exception thrown from any of them is logged with the node's path and the
// frame goes on.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node_; }
    RectTransform& Rect() const;
    const std::string& Name() const;
    std::string Path() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a live node: Update runs.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Routines run until their host's node is deactivated or destroyed, or they are stopped. A component's own
    // enabled flag does not stop them. Starting on a node that is not live does nothing and logs a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Delayed calls by name, in game time. They survive StopAllRoutines and deactivation, and die only with
    // the component (several screens rely on exactly this).
    void Invoke(std::string name, float seconds, std::function<void()> action);
    void InvokeRepeating(std::string name, float seconds, float repeatSeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Component() = default;

    // Tells the layout that what this component asks of it (a size, a say in the layout) changed.
    void LayoutInputChanged() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Engine;
    friend class RoutineScheduler;

    // Brings the component's state in line with its node and its enabled flag, calling the hooks that the
    // change implies.
    void SyncLifecycle();
    void RunDestroyHooks();
    void ForgetRoutine(uint64_t id);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool liveEnabled_ = false;
    bool started_ = false;
    bool destroyHooksRun_ = false;
    size_t updateSlot_ = 0; // 1 + index in the engine's update list; 0 while not registered
    std::vector<uint64_t> routines_;
};

} // namespace engine
