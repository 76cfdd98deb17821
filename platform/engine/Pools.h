#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Named pools of reusable copies of prefabs. A pool keeps its free copies, inactive, under a holder root of
// its own; a persistent pool survives scene loads, a scene-bound one ends with the scene. A pool may hold
// copies of several templates. Copies destroyed by anyone else are simply forgotten.
class PoolManager {
public:
    explicit PoolManager(Engine& engine) : engine_(engine) {}

    void Create(const std::string& name, bool persistent);
    bool Exists(const std::string& name) const;
    // A free copy of `templ` (or a new one) under `parent`, active, with the local placement it last had.
    // Returns null when the pool does not exist or the prefab is empty.
    Node* Spawn(const std::string& name, const Prefab& templ, Node* parent);
    // Back into the pool: deactivated and moved under the holder. False when the pool does not count it.
    bool Despawn(const std::string& name, Node& node);
    bool IsSpawned(const std::string& name, const Node& node) const;
    void DespawnAll(const std::string& name);
    std::vector<Node*> Spawned(const std::string& name) const;
    // Destroys every pool with all its copies, spawned or not.
    void DestroyAll();

    // Called by a pool's holder when it is destroyed.
    void Forget(const std::string& name);

private:
    struct Item {
        Ref<Node> node;
        Prefab templ;
        bool spawned = false;
    };
    struct Pool {
        Ref<Node> holder;
        std::vector<Item> items;
    };
    Pool* Find(const std::string& name);
    const Pool* Find(const std::string& name) const;
    static void Prune(Pool& pool);

    Engine& engine_;
    std::map<std::string, Pool> pools_;
};

// Static helpers on the current engine's pools.
namespace Pools {
void Create(const std::string& name, bool persistent);
bool Exists(const std::string& name);
Node* Spawn(const std::string& name, const Prefab& templ, Node* parent);
bool Despawn(const std::string& name, Node& node);
bool IsSpawned(const std::string& name, const Node& node);
void DespawnAll(const std::string& name);
void DestroyAll();
} // namespace Pools

} // namespace engine
