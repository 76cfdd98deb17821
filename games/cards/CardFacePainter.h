#pragma once

#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

namespace cards {

// Registers the card faces with the renderer of `engine`: a card sprite without a picture of its own is drawn as a
// white card with its rank in the upper-left corner and its suit below it and in the middle, red for rô and cơ.
void RegisterCardFaces(engine::Engine& engine);

// Draws the card a sprite names; false, drawing nothing, for any other name.
bool PaintCardFace(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace cards
