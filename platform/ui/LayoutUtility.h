#pragma once

namespace engine {
class Node;
}

namespace ui {

// The sizes a node asks of the layout along an axis (0 horizontal, 1 vertical), from the enabled layout elements
// on it (see ILayoutElement). No say gives 0; the preferred size is never below the minimum.
namespace LayoutUtility {

float GetMinSize(const engine::Node& node, int axis);
float GetPreferredSize(const engine::Node& node, int axis);
float GetFlexibleSize(const engine::Node& node, int axis);
// A node that a layout element asks the layout groups to leave alone.
bool IgnoresLayout(const engine::Node& node);

} // namespace LayoutUtility
} // namespace ui
