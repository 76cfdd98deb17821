#pragma once

#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

namespace lobby {

// Registers the overlay's chat emoji with the renderer of `engine`: an emoji sprite without a picture of its own
// ("Emoji/emoji_<n>") is drawn as a small face of its own, round whatever shape the image has.
void RegisterChatEmoji(engine::Engine& engine);

// Draws the emoji a sprite names; false, drawing nothing, for any other name.
bool PaintChatEmoji(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace lobby
