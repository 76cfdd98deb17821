#pragma once

#include "platform/engine/MissingNode.h"
#include "platform/engine/NodeChange.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;

// A scene object: a name, an active flag, a rectangle on the canvas, ordered children and components. A node
// owns its children and components. A node made with `Create` stands outside the world (as a prefab's tree
// does while it is being built): its components get no Awake, OnEnable or Update until the tree is attached
// to a node of the world, or added to the world as a root.
class Node final : public Object {
public:
    static std::unique_ptr<Node> Create(std::string name);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The node's own flag, and whether it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // In the world and active in the hierarchy: its enabled components run.
    bool IsLive() const { return inWorld_ && activeInHierarchy_; }
    bool InWorld() const { return inWorld_; }

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    Node* Parent() const { return parent_; }
    Node& Root();
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* FirstChild() const { return Child(0); }
    Node* LastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node& ancestor) const; // true for the node itself too: a hit on a widget is inside it

    // Finds a descendant by a path of names ("Board/BetPanel/ButtonTai"), inactive nodes included; the first
    // child of each name wins. An empty path is the node itself. For a node that may be absent.
    Node* Find(std::string_view path) const;
    // The same for a node that must exist: throws MissingReference naming the path and the nearest node that does
    // exist, so a wrong name fails loudly where it is looked up, not later as a null.
    Node& Get(std::string_view path) const;
    // The component T of the node at `path` (the node itself for an empty path); throws MissingReference when
    // the node or its component is missing.
    template <class T> T& Get(std::string_view path = {}) const;
    // Finds a direct child by name.
    Node* FindChild(std::string_view name) const;

    // Makes a new child at the end of the children; it is live at once when this node is.
    Node& CreateChild(std::string name);
    // Takes a detached tree as the last child (or at `index`), keeping its local placement.
    Node& AddChild(std::unique_ptr<Node> child);
    Node& InsertChild(std::unique_ptr<Node> child, size_t index);
    // Moves this node under another parent (null: to the roots of the world). With `keepWorldPlace` its
    // position, scale and rotation on screen stay; otherwise its local values stay.
    void SetParent(Node* parent, bool keepWorldPlace = true);

    // Full path from the root, names joined by "/".
    std::string Path() const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    // The first live (not destroyed) component of type T on this node.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This node and its descendants in pre-order; inactive nodes only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> T& GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) {
            return *existing;
        }
        return AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Visits this node and its descendants in pre-order.
    template <class F> void ForEachInTree(F&& visit, bool includeInactive = true);

    // Tells the engine's node listeners (the layout pass) of a change, when this node is in the world. The engine
    // reports the changes of the hierarchy and of rectangles itself; widgets report a change of what they ask of
    // a layout as Content.
    void NotifyChange(NodeChange change);

    // Marked by DontDestroyOnLoad: the root survives scene loads.
    bool Persistent() const { return persistent_; }
    bool PendingDestroy() const { return pendingDestroy_; }

private:
    explicit Node(std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Node> DetachFromParent();
    void SetWorld(bool inWorld);
    void RefreshHierarchy();
    void CollectTree(std::vector<Node*>& out);
    static void SyncLifecycle(const std::vector<Node*>& nodes);

    friend class Engine;
    friend class Component;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool inWorld_ = false;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    int sceneHandle_ = 0;
    Node* parent_ = nullptr;
    RectTransform rect_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "platform/engine/Component.h"

namespace engine {

template <class T> T* Node::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

template <class F> void Node::ForEachInTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->ForEachInTree(visit, includeInactive);
    }
}

template <class T> T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<Node*>(this)->ForEachInTree(
        [&](Node& node) {
            for (T* component : node.GetComponents<T>()) {
                found.push_back(component);
            }
        },
        includeInactive);
    return found;
}

template <class T> T& Node::Get(std::string_view path) const {
    Node& node = Get(path);
    if (T* component = node.GetComponent<T>()) {
        return *component;
    }
    throw MissingReference(MissingComponentMessage(node, typeid(T)));
}

template <class T> T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine

namespace engine {
template <class T> T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}
} // namespace engine
