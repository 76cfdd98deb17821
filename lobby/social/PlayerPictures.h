#pragma once

#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

namespace lobby {

// Registers the drawing of the overlay's built-in player pictures with the renderer of `engine`: the avatars
// ("Avatars/avatar_<n>", "Avatars/default") as a bust on a coloured disc, and the chat emoji
// ("Emoji/emoji_<n>") as small faces, each of its own, drawn round whatever shape the image has.
void RegisterPlayerPictures(engine::Engine& engine);

// Draws the picture a sprite names; false, drawing nothing, for any other name.
bool PaintPlayerPicture(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace lobby
