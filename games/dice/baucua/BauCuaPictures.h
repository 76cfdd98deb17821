#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

// The pictures of the Bầu Cua window, drawn by code: the six animals in their own colours (the cells and the
// dice) and on a round token (the strip of recent results), the x2 and x3 marks, the strip rows' two
// backgrounds, the plate and its lid.
namespace games::dice::baucua {

// The light icon of a cell's animal, and the dark one: the animal on a token.
std::string AnimalSprite(int cell);
std::string DarkAnimalSprite(int cell);
// The mark of an animal that came up 2 or 3 times.
std::string MarkSprite(int times);
inline constexpr std::string_view kRowSprite = "bc_row";
inline constexpr std::string_view kRowLitSprite = "bc_row_lit";
inline constexpr std::string_view kPlateSprite = "bc_plate";
inline constexpr std::string_view kLidSprite = "bc_lid";

void RegisterBauCuaPictures(engine::Engine& engine);
// Draws the picture a sprite names; false, drawing nothing, for any other name.
bool PaintBauCuaPicture(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace games::dice::baucua
