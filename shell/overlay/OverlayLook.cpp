/*
 * Nests a fill-coloured image inside an edge-coloured one and insets it on all sides, so the edge
 * shows as a border: a 100 by 60 frame of thickness 4 holds a 92 by 52 board.
 */
#include "shell/overlay/OverlayLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace shell::overlay {

engine::Node& Framed(engine::Node& parent, std::string name, engine::Color fill, engine::Color edge, float thickness) {
    engine::Node& frame = prefab::Image(parent, std::move(name), edge).GetNode();
    auto& board = prefab::Image(frame, "Fill", fill);
    board.SetRaycastTarget(false);
    prefab::Stretch(board).SetOffsetMin({thickness, thickness}).SetOffsetMax({-thickness, -thickness});
    return frame;
}

} // namespace shell::overlay
