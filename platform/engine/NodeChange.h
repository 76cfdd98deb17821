#pragma once

namespace engine {

class Node;

// What changed on a node in the world, as the layout pass needs to hear of it.
enum class NodeChange {
    Shape,    // its rectangle's size delta, anchors or pivot (not a move, scale or turn)
    Children, // a child was added, removed or reordered, activated or deactivated
    Content,  // what its components ask of a layout: one was added, removed, enabled or disabled, or changed its say
};

// Told of changes to nodes in the world, on the main thread, as they happen (see Engine::AddNodeListener).
class NodeListener {
public:
    virtual ~NodeListener() = default;
    virtual void NodeChanged(Node& node, NodeChange change) = 0;
};

} // namespace engine
