/*
 * Reuses copies of prefabs instead of building and destroying them each time. `Spawn` hands out a
 * free copy of the same template or builds one, and `Despawn` parks it under the pool's inactive
 * holder. The items only refer to nodes, which the scene tree owns, so a copy may vanish at
 * another's hand and is pruned at the next `Spawn`. Each holder carries a component that removes
 * the pool's entry when the holder is destroyed. The `Pools` functions forward to the manager of
 * the current engine.
 */
#include "platform/engine/Pools.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Sits on a pool's holder root and drops the pool when the holder goes (a scene-bound pool at a scene load).
class PoolHolder final : public Component {
public:
    PoolHolder(PoolManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

protected:
    void OnDestroy() override { manager_.Forget(name_); }

private:
    PoolManager& manager_;
    std::string name_;
};

} // namespace

PoolManager::Pool* PoolManager::Find(const std::string& name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second;
}

const PoolManager::Pool* PoolManager::Find(const std::string& name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second;
}

// After this, the items left have a node, which lets `Spawn` dereference `item.node` without a
// check.
void PoolManager::Prune(Pool& pool) {
    std::erase_if(pool.items, [](const Item& item) { return !item.node; });
}

void PoolManager::Create(const std::string& name, bool persistent) {
    if (Find(name)) {
        return;
    }
    Node& holder = engine_.CreateRoot("Pool " + name);
    // An inactive holder makes everything beneath it inactive in the hierarchy, whatever the
    // copies' own flags say.
    holder.SetActive(false);
    holder.AddComponent<PoolHolder>(*this, name);
    if (persistent) {
        engine_.MarkPersistent(holder);
    }
    pools_[name].holder = holder;
}

bool PoolManager::Exists(const std::string& name) const {
    const Pool* pool = Find(name);
    return pool && pool->holder;
}

Node* PoolManager::Spawn(const std::string& name, const Prefab& templ, Node* parent) {
    Pool* pool = Find(name);
    if (!pool || !pool->holder) {
        Log::Error("Spawn: no pool named " + name);
        return nullptr;
    }
    Prune(*pool);
    for (Item& item : pool->items) {
        if (!item.spawned && item.templ.SameAs(templ)) {
            // Marked as taken before the node is moved and activated, since hooks run by those
            // calls may spawn again and must not get this copy. Such a call may also grow `items`,
            // so `item` is not used after the node is read from it.
            item.spawned = true;
            Node& node = *item.node;
            // Moved while still switched off by `Despawn`, so its components wake only once it is
            // in its new place.
            node.SetParent(parent, false);
            node.SetActive(true);
            return &node;
        }
    }
    std::unique_ptr<Node> tree = templ.Build();
    if (!tree) {
        Log::Error("Spawn: the template for pool " + name + " is empty");
        return nullptr;
    }
    Node& node = parent ? parent->AddChild(std::move(tree)) : engine_.AddRoot(std::move(tree));
    node.SetActive(true);
    pool->items.push_back({Ref<Node>(node), templ, true});
    return &node;
}

bool PoolManager::Despawn(const std::string& name, Node& node) {
    Pool* pool = Find(name);
    if (!pool || !pool->holder) {
        return false;
    }
    for (Item& item : pool->items) {
        if (item.spawned && item.node.Get() == &node) {
            // Cleared first, so a second `Despawn` of the same node, even from a hook run below,
            // finds no match and returns false.
            item.spawned = false;
            node.SetActive(false);
            node.SetParent(pool->holder.Get(), false);
            return true;
        }
    }
    return false;
}

// Compares addresses only; an unknown pool gives false.
bool PoolManager::IsSpawned(const std::string& name, const Node& node) const {
    const Pool* pool = Find(name);
    if (!pool) {
        return false;
    }
    return std::any_of(pool->items.begin(), pool->items.end(),
                       [&](const Item& item) { return item.spawned && item.node.Get() == &node; });
}

void PoolManager::DespawnAll(const std::string& name) {
    // Walks the copied list from `Spawned`, because deactivating a node may run hooks that change
    // the pool's items.
    for (Node* node : Spawned(name)) {
        Despawn(name, *node);
    }
}

std::vector<Node*> PoolManager::Spawned(const std::string& name) const {
    std::vector<Node*> spawned;
    if (const Pool* pool = Find(name)) {
        for (const Item& item : pool->items) {
            if (item.spawned && item.node) {
                spawned.push_back(item.node.Get());
            }
        }
    }
    return spawned;
}

void PoolManager::DestroyAll() {
    // The map is emptied before anything is destroyed: a holder's `OnDestroy` calls `Forget`,
    // which would otherwise erase the entry this loop stands on. With `pools_` empty, that call
    // does nothing.
    auto pools = std::move(pools_);
    pools_.clear();
    for (auto& [name, pool] : pools) {
        for (Item& item : pool.items) {
            if (Node* node = item.node.Get()) {
                engine_.DestroyImmediate(*node);
            }
        }
        if (Node* holder = pool.holder.Get()) {
            engine_.DestroyImmediate(*holder);
        }
    }
}

// Drops the bookkeeping only: copies still spawned elsewhere in the scene stay there, no longer
// counted. An unknown name is ignored.
void PoolManager::Forget(const std::string& name) {
    pools_.erase(name);
}

void Pools::Create(const std::string& name, bool persistent) {
    Engine::Current().Service<PoolManager>().Create(name, persistent);
}
bool Pools::Exists(const std::string& name) {
    return Engine::Current().Service<PoolManager>().Exists(name);
}
Node* Pools::Spawn(const std::string& name, const Prefab& templ, Node* parent) {
    return Engine::Current().Service<PoolManager>().Spawn(name, templ, parent);
}
bool Pools::Despawn(const std::string& name, Node& node) {
    return Engine::Current().Service<PoolManager>().Despawn(name, node);
}
bool Pools::IsSpawned(const std::string& name, const Node& node) {
    return Engine::Current().Service<PoolManager>().IsSpawned(name, node);
}
void Pools::DespawnAll(const std::string& name) {
    Engine::Current().Service<PoolManager>().DespawnAll(name);
}
void Pools::DestroyAll() {
    Engine::Current().Service<PoolManager>().DestroyAll();
}

} // namespace engine
