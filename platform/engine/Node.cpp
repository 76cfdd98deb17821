/*
 * Keeps the tree of scene objects: who owns whom, which nodes are active and in the world, and
 * when their components are told. A change of structure first updates the links and cached flags
 * of the whole subtree, then syncs component lifecycles, and reports to the engine's listeners
 * last. Moving a node passes its `unique_ptr` from the old owner to the new one, so there is one
 * owner at each step. Component hooks can run inside these calls and change the tree, so walks
 * that run them work on copied lists.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace engine {

Node::Node(std::string name) : name_(std::move(name)), rect_(*this) {}

Node::~Node() {
    // Marked first, so handles already see this node as gone while its components and children are
    // torn down.
    MarkDestroyed();
    // Children and components go before this node's own members.
    components_.clear();
    children_.clear();
}

std::unique_ptr<Node> Node::Create(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

// The hierarchy is refreshed before the parent reports the change, so listeners read the new
// flags. A root has no parent and reports nothing here.
void Node::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshHierarchy();
    if (parent_) {
        parent_->NotifyChange(NodeChange::Children);
    }
}

void Node::NotifyChange(NodeChange change) {
    if (inWorld_) {
        if (Engine* engine = Engine::CurrentOrNull()) {
            engine->NotifyNodeChange(*this, change);
        }
    }
}

Node& Node::Root() {
    Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return *node;
}

// Gives -1 when the parent does not list this node, and 0 for a parentless node outside the world.
int Node::SiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i].get() == this) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    if (Engine* engine = Engine::CurrentOrNull(); engine && inWorld_) {
        const auto& roots = engine->Roots();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == this) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

namespace {
// The entry is taken out before the index is clamped, so `index` is the final position: moving A
// to 2 in {A, B, C} leaves {B, C}, and inserting at 2 gives {B, C, A}.
void MoveWithin(std::vector<std::unique_ptr<Node>>& list, const Node* node, int index) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == node; });
    if (it == list.end()) {
        return;
    }
    auto entry = std::move(*it);
    list.erase(it);
    size_t target = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(entry));
}
} // namespace

void Node::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
        parent_->NotifyChange(NodeChange::Children);
    } else if (Engine* engine = Engine::CurrentOrNull(); engine && inWorld_) {
        MoveWithin(engine->roots_, this, index);
    }
}

void Node::SetAsLastSibling() {
    // Far above a real sibling count; `MoveWithin` clamps it to the end.
    SetSiblingIndex(1 << 30);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// Destroyed children can stay in the list for a while, so they are skipped and do not hide a
// living one of the same name.
Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name && child->IsAlive()) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Empty names are skipped, so 'A//B/' finds the same node as 'A/B'.
        if (!name.empty()) {
            node = node->FindChild(name);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

Node& Node::Get(std::string_view path) const {
    if (Node* node = Find(path)) {
        return *node;
    }
    throw MissingReference(MissingNodeMessage(
        path, [this](std::string_view part) { return Find(part); }, Path(), "nothing of it exists"));
}

Node& Node::CreateChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    return InsertChild(std::move(child), children_.size());
}

// `child` must not be null. The parent link and world flag are set before `RefreshHierarchy`,
// because that call computes activity from the parent and then syncs components, which need both
// to be right. An index past the end appends.
Node& Node::InsertChild(std::unique_ptr<Node> child, size_t index) {
    Node& ref = *child;
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ref.rect_.Invalidate(true);
    ref.SetWorld(inWorld_);
    ref.RefreshHierarchy();
    NotifyChange(NodeChange::Children);
    ref.NotifyChange(NodeChange::Shape);
    return ref;
}

// Hands ownership to the caller, or returns null for a parentless node outside the world.
// `inWorld_` keeps its old value here; `InsertChild` sets it anew.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& entry) { return entry.get() == this; });
        // `self` holds the node while its emptied slot is erased; without it the node would be
        // destroyed inside its own method.
        std::unique_ptr<Node> self = std::move(*it);
        siblings.erase(it);
        Node* parent = parent_;
        parent_ = nullptr;
        rect_.Invalidate(true);
        parent->NotifyChange(NodeChange::Children);
        return self;
    }
    if (inWorld_) {
        return Engine::Current().TakeRoot(*this);
    }
    return nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPlace) {
    // A null parent counts as no change only for a root of the world. A parentless node outside
    // the world goes on and is refused below, where detaching yields null.
    if (parent == parent_ && (parent || inWorld_)) {
        return;
    }
    // `IsChildOf` is true for the node itself too, so this refuses both a move under itself and
    // one under a descendant, either of which would make a cycle of ownership.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot move " + Path() + " under its own descendant " + parent->Path());
        return;
    }
    // Read before detaching, since these values depend on the old ancestors.
    Vec3 worldPosition = rect_.WorldPosition();
    Vec2 worldScale = rect_.LossyScale();
    float worldRotation = rect_.WorldRotationZ();

    std::unique_ptr<Node> self = DetachFromParent();
    if (!self) {
        Log::Error("Cannot move " + Path() + ": it is owned outside the world");
        return;
    }
    if (parent) {
        parent->AddChild(std::move(self));
    } else {
        Engine::Current().AddRoot(std::move(self));
    }

    if (keepWorldPlace) {
        Vec2 parentScale = parent ? parent->rect_.LossyScale() : Vec2{1, 1};
        float parentRotation = parent ? parent->rect_.WorldRotationZ() : 0;
        Vec3 scale = rect_.LocalScale();
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. A parent scale
        // of 0 cannot be divided out, so the local value stays.
        scale.x = parentScale.x != 0 ? worldScale.x / parentScale.x : scale.x;
        scale.y = parentScale.y != 0 ? worldScale.y / parentScale.y : scale.y;
        rect_.SetLocalScale(scale);
        rect_.SetRotationZ(worldRotation - parentRotation);
        rect_.SetWorldPosition(worldPosition);
    }
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* node = parent_; node; node = node->parent_) {
        path = node->name_ + "/" + path;
    }
    return path;
}

// `node_` is set and the component is in the list before its lifecycle is synced, so its hooks can
// already find the node and the component on it.
void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->node_ = this;
    components_.push_back(std::move(component));
    ref.SyncLifecycle();
    NotifyChange(NodeChange::Content);
}

// Sets flags only and runs no hooks; `InsertChild` calls `RefreshHierarchy` afterwards for that.
void Node::SetWorld(bool inWorld) {
    inWorld_ = inWorld;
    for (auto& child : children_) {
        child->SetWorld(inWorld);
    }
}

void Node::CollectTree(std::vector<Node*>& out) {
    out.push_back(this);
    for (auto& child : children_) {
        child->CollectTree(out);
    }
}

void Node::RefreshHierarchy() {
    std::vector<Node*> nodes;
    CollectTree(nodes);
    for (Node* node : nodes) {
        // `CollectTree` lists parents before children, so the parent's flag is already up to date
        // here. The flags of the whole subtree are settled before the first hook runs.
        node->activeInHierarchy_ = node->activeSelf_ && (!node->parent_ || node->parent_->activeInHierarchy_);
    }
    SyncLifecycle(nodes);
}

void Node::SyncLifecycle(const std::vector<Node*>& nodes) {
    // Hooks may add, move or destroy objects while this runs: destroyed ones keep their memory until the end of
    // the frame, so the snapshot stays safe to walk, and each object is checked before it is touched.
    std::vector<Component*> components;
    for (Node* node : nodes) {
        if (!node->IsAlive()) {
            continue;
        }
        // Copied because a hook may add a component and make the node's vector reallocate. A
        // component added meanwhile is not in the copy; `AttachComponent` syncs it itself.
        components.clear();
        for (auto& component : node->components_) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            if (component->IsAlive() && component->node_ == node) {
                component->SyncLifecycle();
            }
        }
    }
}

} // namespace engine
