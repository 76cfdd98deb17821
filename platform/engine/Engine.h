#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Signal.h"

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace engine {

class DelayedCalls;
class SceneManager;

// The steps of one frame at which other parts of the platform hook in (input, tweens, layout, drawing).
enum class FrameStep { Input, Tweens, Layout, Draw };

// The world and its frame loop. One engine is current at a time (the app's, or a test driver's); the static
// helpers of the platform act on it. Every engine call happens on the main thread.
//
// One frame, in order: input; Start of components that became live; Update; delayed calls, then routines
// waiting for a frame, seconds or a condition; tweens; LateUpdate; layout and drawing; routines waiting for the
// end of the frame; deferred destroys; scene loads that were asked for.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current(); // throws std::logic_error when none exists
    static Engine* CurrentOrNull();

    // Runs one frame after `realDeltaSeconds` of real time.
    void Tick(double realDeltaSeconds);

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }

    // Roots of the world, in order: scene roots and persistent ones.
    Node& CreateRoot(std::string name);
    Node& AddRoot(std::unique_ptr<Node> root);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // Keeps the root of `node` across scene loads.
    void MarkPersistent(Node& node);

    // Deferred to the end of the frame; immediate destroys act now (memory is kept until the frame ends).
    void Destroy(Node& node);
    void Destroy(Component& component);
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // Every component of type T on live nodes (or all nodes), roots in order, each tree in pre-order.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // For the engine's services, which are no scene objects: the hook runs (guarded) at its step of every frame
    // for as long as the returned connection is kept.
    [[nodiscard]] Connection AddFrameHook(FrameStep step, std::function<void()> hook);

    // Listeners of the changes to nodes in the world (see NodeChange); each must be removed before it goes.
    void AddNodeListener(NodeListener& listener);
    void RemoveNodeListener(NodeListener& listener);
    void NotifyNodeChange(Node& node, NodeChange change);

    RoutineScheduler& Routines() { return *routines_; }
    DelayedCalls& Invokes() { return *invokes_; }
    SceneManager& Scenes() { return *scenes_; }

    // Per-engine services of other platform parts (tweens, input, pools), made on first use and destroyed
    // after the world.
    template <class T> T& Service();

    // Canvas: the screen in pixels and the canvas that scales it to the reference resolution.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);           // 0 matches the width, 1 the height
    float CanvasScale() const { return canvasScale_; } // screen pixels per canvas unit
    Vec2 CanvasSize() const { return canvasSize_; }    // the screen in canvas units
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / CanvasScale(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * CanvasScale(); }

    // Runs a callback into game code, logging an exception with the object's path instead of passing it on.
    template <class F> static void Guard(const Object* where, const char* what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(where, what, e.what());
        } catch (...) {
            LogFailure(where, what, "unknown exception");
        }
    }
    static void LogFailure(const Object* where, const char* what, const char* message);
    static std::string PathOf(const Object* object);

    // Asked for by game code (the Yes of the exit question). The engine only records it: the app's frame loop
    // ends after the frame in which it was asked, and a test reads it.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    bool InFrame() const { return inFrame_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    friend class Node;
    friend class Component;
    friend class SceneManager;

    void RegisterComponent(Component& component);
    void LeaveUpdates(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void RunUpdates(bool late);
    void RunHooks(FrameStep step);
    void ProcessDestroys();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void FlushGraveyard();
    std::unique_ptr<Node> TakeRoot(Node& root);
    void DestroyAllRoots();
    void UpdateCanvasScale();

    Clock clock_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> components_; // registration order; null where one was destroyed
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Node>> pendingNodeDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<std::unique_ptr<Node>> graveyardNodes_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    size_t deadComponents_ = 0;

    std::array<Signal<>, 4> hooks_; // by FrameStep
    std::vector<NodeListener*> nodeListeners_;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> invokes_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;

    Vec2 screenSize_{1920, 1080};
    Vec2 referenceResolution_{1920, 1080};
    float matchWidthOrHeight_ = 0;
    // Read by every placement on the canvas, so kept instead of computed on each read.
    float canvasScale_ = 1;
    Vec2 canvasSize_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::thread::id mainThread_;
    Engine* previous_ = nullptr;
};

// The platform's free helpers, acting on the current engine.
void Destroy(Node& node);
void Destroy(Component& component);
void DestroyImmediate(Node& node);
void DestroyImmediate(Component& component);
void DontDestroyOnLoad(Node& node);
Node& CreateRoot(std::string name);
void QuitApplication();

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
        for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T> T& Engine::Service() {
    for (auto& [type, service] : services_) {
        if (type == std::type_index(typeid(T))) {
            return *static_cast<T*>(service.get());
        }
    }
    auto service = std::make_shared<T>(*this);
    T& ref = *service;
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return ref;
}

} // namespace engine
