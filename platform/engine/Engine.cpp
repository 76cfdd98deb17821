/*
 * Owns the node trees, the component update list, the clock and the schedulers, and advances them
 * one frame per Tick. Destruction has three stages: a request is queued, DestroyNow runs the hooks
 * and marks objects dead, and FlushGraveyard frees the memory at the end of the frame, so pointers
 * held during a frame do not dangle. Lists that hooks can grow are walked by index or moved into a
 * local first. The engine being ticked is the current one for its whole frame, which the free
 * functions at the end rely on.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
} // namespace

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>(clock_)), invokes_(std::make_unique<DelayedCalls>(clock_)),
      mainThread_(std::this_thread::get_id()), previous_(g_current) {
    // Made current before the scene manager is built, so code run by its constructor can already
    // reach this engine.
    g_current = this;
    RectTransform::CanvasChanged();
    scenes_ = std::make_unique<SceneManager>(*this);
    UpdateCanvasScale();
}

// Nodes go first, while scenes, services and schedulers still exist for their hooks and
// destructors. The previous engine becomes current again last, so nested engines must be destroyed
// in reverse order of making.
Engine::~Engine() {
    DestroyAllRoots();
    FlushGraveyard();
    scenes_.reset();
    // Services go in reverse order of making; they may still look at the (now empty) world.
    while (!services_.empty()) {
        services_.pop_back();
    }
    routines_.reset();
    invokes_.reset();
    g_current = previous_;
    RectTransform::CanvasChanged();
}

Engine& Engine::Current() {
    if (!g_current) {
        throw std::logic_error("no engine is running");
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

void Engine::LogFailure(const Object* where, const char* what, const char* message) {
    Log::Exception(PathOf(where) + " (" + what + ")", message);
}

std::string Engine::PathOf(const Object* object) {
    if (!object) {
        return "(global)";
    }
    if (auto* node = dynamic_cast<const Node*>(object)) {
        return node->Path();
    }
    if (auto* component = dynamic_cast<const Component*>(object)) {
        return component->Path();
    }
    return "(object)";
}

Node& Engine::CreateRoot(std::string name) {
    return AddRoot(Node::Create(std::move(name)));
}

Node& Engine::AddRoot(std::unique_ptr<Node> root) {
    // Refers to the node itself, so it stays valid when the pointer moves into roots_ and when
    // that vector grows.
    Node& ref = *root;
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
    ref.rect_.Invalidate(true);
    ref.SetWorld(true);
    ref.RefreshHierarchy();
    ref.NotifyChange(NodeChange::Shape);
    return ref;
}

// Hands ownership to the caller without destroying anything; null when the node is not a root.
std::unique_ptr<Node> Engine::TakeRoot(Node& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& entry) { return entry.get() == &root; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Engine::MarkPersistent(Node& node) {
    // The flag goes on the root, so marking a child marks the whole tree it belongs to.
    node.Root().persistent_ = true;
}

void Engine::RegisterComponent(Component& component) {
    if (component.updateSlot_ == 0) {
        components_.push_back(&component);
        // One more than the index, since 0 means not registered: the first component gets slot 1.
        // Registering twice does nothing.
        component.updateSlot_ = components_.size();
    }
}

void Engine::LeaveUpdates(Component& component) {
    // The slot is cleared now and the list compacted when the frame ends, so a pass in progress stays valid.
    if (component.updateSlot_ != 0) {
        components_[component.updateSlot_ - 1] = nullptr;
        component.updateSlot_ = 0;
        ++deadComponents_;
    }
}

void Engine::QueueStart(Component& component) {
    // Held as a reference that can turn up empty, because the component may be destroyed before
    // its Start comes round.
    pendingStarts_.emplace_back(component);
}

void Engine::Destroy(Node& node) {
    if (!node.IsAlive() || node.pendingDestroy_) {
        return;
    }
    // Keeps a second request for the same node out of the queue. Components have no such flag; a
    // repeated request finds the component dead and does nothing.
    node.pendingDestroy_ = true;
    pendingNodeDestroys_.emplace_back(node);
}

void Engine::Destroy(Component& component) {
    if (component.IsAlive()) {
        pendingComponentDestroys_.emplace_back(component);
    }
}

void Engine::DestroyImmediate(Node& node) {
    DestroyNow(node);
}
void Engine::DestroyImmediate(Component& component) {
    DestroyNow(component);
}

namespace {
// Children come before their parent: a node A with children B and C gives B, C, A. OnDestroy of a
// child can therefore still use a parent whose hooks have not run.
void CollectPostOrder(Node& node, std::vector<Node*>& out) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        CollectPostOrder(*node.Child(i), out);
    }
    out.push_back(&node);
}
} // namespace

// Runs the hooks of the whole subtree while its nodes are still alive, then marks everything dead,
// then detaches the top node. The memory stays in the graveyard until the flush, so a component
// may destroy its own node from one of its methods.
void Engine::DestroyNow(Node& node) {
    if (!node.IsAlive()) {
        return;
    }
    std::vector<Node*> nodes;
    CollectPostOrder(node, nodes);
    std::vector<Component*> components;
    for (Node* each : nodes) {
        components.clear();
        // Copied to plain pointers, because a hook may change the node's component list.
        for (auto& component : each->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            component->RunDestroyHooks();
        }
    }
    // Gone for everyone at the same moment.
    for (Node* each : nodes) {
        for (auto& component : each->components_) {
            LeaveUpdates(*component);
            component->MarkDestroyed();
        }
        each->MarkDestroyed();
    }
    if (std::unique_ptr<Node> owned = node.DetachFromParent()) {
        graveyardNodes_.push_back(std::move(owned));
    }
}

void Engine::DestroyNow(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    component.RunDestroyHooks();
    LeaveUpdates(component);
    component.MarkDestroyed();
    auto& list = component.node_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &component; });
    if (it != list.end()) {
        // Moved to the graveyard and not freed, since the caller may be a method of this very
        // component.
        graveyardComponents_.push_back(std::move(*it));
        list.erase(it);
    }
    component.node_->NotifyChange(NodeChange::Content);
}

void Engine::ProcessDestroys() {
    // OnDestroy may ask for more destroys; they are carried out in this same step.
    for (int round = 0; round < 64 && (!pendingNodeDestroys_.empty() || !pendingComponentDestroys_.empty()); ++round) {
        // Taken out of the member first, so requests made by the hooks land in a fresh list for
        // the next round.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& component : components) {
            if (Component* target = component.Get()) {
                DestroyNow(*target);
            }
        }
        auto nodes = std::move(pendingNodeDestroys_);
        pendingNodeDestroys_.clear();
        for (auto& node : nodes) {
            if (Node* target = node.Get()) {
                DestroyNow(*target);
            }
        }
    }
}

void Engine::FlushGraveyard() {
    if (deadComponents_ > 0) {
        // Closes the gaps left by LeaveUpdates and renumbers: A, null, C becomes A, C, and the
        // slot of C goes from 3 to 2. This must not happen during RunUpdates, which walks the list
        // by index.
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) {
            components_[i]->updateSlot_ = i + 1;
        }
        deadComponents_ = 0;
    }
    // Freeing may run destructors that ask the engine for nothing but its current pointer.
    auto nodes = std::move(graveyardNodes_);
    // Both lists are freed when these locals go out of scope, so anything a destructor adds to the
    // graveyard goes into the emptied members.
    auto components = std::move(graveyardComponents_);
    graveyardNodes_.clear();
    graveyardComponents_.clear();
}

void Engine::DestroyAllRoots() {
    // Ends only because DestroyNow takes the root out of roots_ as it detaches it. Requests queued
    // by the hooks are dropped afterwards, as their targets are gone.
    while (!roots_.empty()) {
        DestroyNow(*roots_.back());
    }
    pendingNodeDestroys_.clear();
    pendingComponentDestroys_.clear();
}

Connection Engine::AddFrameHook(FrameStep step, std::function<void()> hook) {
    return hooks_[static_cast<size_t>(step)].Connect(std::move(hook));
}

void Engine::RunHooks(FrameStep step) {
    // Guarded one by one, so a hook that throws does not keep the others from running.
    hooks_[static_cast<size_t>(step)].RaiseEach([](const auto& hook) { Guard(nullptr, "frame hook", hook); });
}

// A component enabled by another's Start gets its own Start in the same frame, in a later round.
void Engine::RunStarts() {
    for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : pending) {
            Component* component = ref.Get();
            // A component disabled in the meantime is dropped here; started_ is still false, so
            // enabling it queues it again.
            if (component && component->liveEnabled_ && !component->started_) {
                component->started_ = true;
                Guard(component, "Start", [&] { component->Start(); });
            }
        }
    }
}

void Engine::RunUpdates(bool late) {
    float delta = clock_.deltaTime;
    // Components registered during the pass have not started and are skipped; the list only grows here.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (!component || !component->liveEnabled_ || !component->started_ || !component->IsAlive()) {
            continue;
        }
        if (late) {
            Guard(component, "LateUpdate", [&] { component->LateUpdate(delta); });
        } else {
            Guard(component, "Update", [&] { component->Update(delta); });
        }
    }
}

void Engine::Tick(double realDeltaSeconds) {
    Engine* previous = g_current;
    g_current = this;
    if (previous != this) {
        RectTransform::CanvasChanged(); // the roots now fill this engine's canvas
    }
    inFrame_ = true;

    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    clock_.frame += 1;
    clock_.realTime += realDeltaSeconds;
    // Only the deltas are capped, not the real time. After a stall of 2 s with a time scale of
    // 0.5, realTime grows by 2, the unscaled delta is a third of a second, and gameTime grows by a
    // sixth.
    clock_.unscaledDeltaTime = static_cast<float>(std::min<double>(realDeltaSeconds, clock_.maximumDeltaTime));
    clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.gameTime += clock_.deltaTime;

    // The order is what game code builds on: Start comes before the first Update, delayed calls
    // before routines, and LateUpdate sees the results of the tweens before layout and drawing.
    // Queued destroys wait until after drawing, so a node destroyed in Update is still part of
    // this frame.
    RunHooks(FrameStep::Input);
    RunStarts();
    RunUpdates(false);
    invokes_->RunDue();
    routines_->ResumeFrameWaits();
    RunHooks(FrameStep::Tweens);
    RunUpdates(true);
    RunHooks(FrameStep::Layout);
    RunHooks(FrameStep::Draw);
    routines_->ResumeEndOfFrameWaits();
    ProcessDestroys();
    FlushGraveyard();
    scenes_->ProcessLoads();
    // Frees what the scene loads have just destroyed, so it does not linger until the next frame.
    FlushGraveyard();

    inFrame_ = false;
    g_current = previous;
    if (previous != this) {
        RectTransform::CanvasChanged();
    }
}

void Engine::SetScreenSize(Vec2 pixels) {
    // A zero or negative size is ignored, as the logarithms in UpdateCanvasScale need positive
    // ratios.
    if (pixels.x > 0 && pixels.y > 0) {
        screenSize_ = pixels;
        UpdateCanvasScale();
    }
}

void Engine::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    UpdateCanvasScale();
}

void Engine::UpdateCanvasScale() {
    // The canvas scaler's rule: a logarithmic blend of the width and height ratios.
    float widthScale = screenSize_.x / referenceResolution_.x;
    float heightScale = screenSize_.y / referenceResolution_.y;
    // Blending logarithms makes opposite ratios cancel out: a width ratio of 2 and a height ratio
    // of 0.5 at a match of 0.5 give 1 and -1, so a scale of 1, where a plain average would give
    // 1.25.
    float logWidth = std::log2(widthScale);
    float logHeight = std::log2(heightScale);
    canvasScale_ = std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight_));
    canvasSize_ = screenSize_ / canvasScale_;
    RectTransform::CanvasChanged();
}

void Engine::AddNodeListener(NodeListener& listener) {
    nodeListeners_.push_back(&listener);
}

void Engine::RemoveNodeListener(NodeListener& listener) {
    std::erase(nodeListeners_, &listener);
}

void Engine::NotifyNodeChange(Node& node, NodeChange change) {
    // By index, so a listener may add another during the call; the new one hears this change too.
    for (size_t i = 0; i < nodeListeners_.size(); ++i) {
        nodeListeners_[i]->NodeChanged(node, change);
    }
}

// These free functions act on the current engine and throw when none is running.
void Destroy(Node& node) {
    Engine::Current().Destroy(node);
}
void Destroy(Component& component) {
    Engine::Current().Destroy(component);
}
void DestroyImmediate(Node& node) {
    Engine::Current().DestroyImmediate(node);
}
void DestroyImmediate(Component& component) {
    Engine::Current().DestroyImmediate(component);
}
void DontDestroyOnLoad(Node& node) {
    Engine::Current().MarkPersistent(node);
}
Node& CreateRoot(std::string name) {
    return Engine::Current().CreateRoot(std::move(name));
}
void QuitApplication() {
    Log::Info("Quit asked for");
    Engine::Current().RequestQuit();
}

} // namespace engine
