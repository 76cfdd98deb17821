#pragma once

namespace engine {
class Node;
}

namespace ui {

// Lays a subtree out at once instead of at this frame's layout step (for code that reads sizes right after
// filling a list).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(engine::Node& root);
};

} // namespace ui
