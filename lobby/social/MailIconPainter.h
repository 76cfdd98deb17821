#pragma once

#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

namespace lobby {

inline constexpr std::string_view kOnlineIcon = "Mail/Online";
inline constexpr std::string_view kOfflineIcon = "Mail/Offline";
inline constexpr std::string_view kAdminAvatar = "Mail/AdminAvatar";

// Registers the mail screens' small pictures with the renderer of `engine`: the online and offline dots of a
// found player and the avatar of the admin's messages, drawn in the image's shape.
void RegisterMailIcons(engine::Engine& engine);

// Draws the picture a sprite names; false, drawing nothing, for any other name.
bool PaintMailIcon(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace lobby
