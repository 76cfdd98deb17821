/*
 * Draws three mail sprites in code, picked by name, through a painter function added to the
 * engine's sprite painters.
 */
#include "lobby/social/MailIconPainter.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>

namespace lobby {
namespace {

using engine::Color;

} // namespace

void RegisterMailIcons(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintMailIcon);
}

bool PaintMailIcon(std::string_view spriteName, render::SpriteCanvas& canvas) {
    // Every colour below is multiplied by the image's own, so tinting or fading the image carries
    // over to the picture.
    const Color tint = canvas.ImageColor();
    if (spriteName == kOnlineIcon) {
        canvas.FillShape(Color::Rgba8(70, 210, 100) * tint);
    } else if (spriteName == kOfflineIcon) {
        canvas.FillShape(Color::Rgba8(130, 136, 150) * tint);
    } else if (spriteName == kAdminAvatar) {
        canvas.FillShape(Color::Rgba8(214, 170, 84) * tint);
        const engine::Rect area = canvas.Area();
        // The letter follows the shorter side: a 96 by 96 area gives 52.8, cut to 52.
        const int size = static_cast<int>(std::min(area.width, area.height) * 0.55f);
        canvas.Label("A", ui::FontSpec{"DejaVuSans", size, true, false}, Color::Rgba8(24, 36, 66) * tint,
                     area.Center());
    } else {
        return false;
    }
    return true;
}

} // namespace lobby
