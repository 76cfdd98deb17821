#pragma once

#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

namespace shell {

// Registers the built-in avatars with the renderer of `engine`: an avatar sprite without a picture of its own
// ("Avatars/avatar_<n>", "Avatars/default") is drawn as a cream head and shoulders on a ground whose colour the
// number picks.
void RegisterAvatarPictures(engine::Engine& engine);

// Draws the avatar a sprite names; false, drawing nothing, for any other name.
bool PaintAvatar(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace shell
