/*
 * Builds the shared background and framed panel of the start-up screens by nesting plain coloured
 * images, each helper returning its outermost node for the caller to fill.
 */
#include "shell/scenes/SceneLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "shell/ui/PrefabBuilders.h"

namespace shell::look {

engine::Node& Backdrop(engine::Node& parent, const char* name, engine::Color ground) {
    auto& backdrop = prefab::Image(parent, name, ground);
    prefab::Stretch(backdrop);
    backdrop.SetRaycastTarget(false);
    auto& band = prefab::Image(backdrop.GetNode(), "Band", engine::Color::Rgba8(255, 255, 255, 18));
    prefab::Place(band, {0, 0}, {1920, 520});
    band.SetRaycastTarget(false);
    // Positions count from the centre: 536 plus half the 8-unit height reaches 540, the
    // half-height of a 1080-unit layout.
    for (float y : {536.0f, -536.0f}) {
        auto& edge = prefab::Image(backdrop.GetNode(), y > 0 ? "EdgeTop" : "EdgeBottom", kGoldDeep);
        prefab::Place(edge, {0, y}, {1920, 8});
        edge.SetRaycastTarget(false);
    }
    return backdrop.GetNode();
}

engine::Node& FramedPanel(engine::Node& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                          float border) {
    auto& frame = prefab::Image(parent, name, kGoldDeep);
    prefab::Place(frame, position, size);
    auto& inner = prefab::Image(frame.GetNode(), "Inner", kPanel);
    // The border is taken off both sides: 400 x 200 with border 4 leaves 392 x 192. `border` must
    // stay below half the shorter side.
    prefab::Place(inner, {0, 0}, {size.x - 2 * border, size.y - 2 * border});
    return frame.GetNode();
}

} // namespace shell::look
