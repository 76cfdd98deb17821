#pragma once

#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace engine {
class Engine;
}

namespace ui {

class Graphic;

// One graphic with what its ancestors impose on it.
struct GraphicEntry {
    Graphic* graphic = nullptr;
    engine::Color color;              // as drawn: colour × tint × the canvas groups' alpha
    bool visible = true;              // false for a mask's hidden graphic
    bool raycastsAllowed = true;      // no canvas group above lets rays through
    std::optional<engine::Rect> clip; // canvas units: the intersection of the masks above
};

// Every enabled graphic on a live node, back to front: roots by sorting order, each tree in pre-order (a node
// before its children, siblings in order). The renderer draws this list; hit testing reads it from the back.
std::vector<GraphicEntry> CollectGraphics(const engine::Engine& engine);

// The front-most graphic that catches a ray at a canvas point, or null.
Graphic* RaycastAt(const engine::Engine& engine, engine::Vec2 canvasPoint);

} // namespace ui
