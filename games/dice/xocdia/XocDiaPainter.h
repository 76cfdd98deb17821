#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace render {
class SpriteCanvas;
}

namespace games::dice::xocdia {

// The Xóc Đĩa table's pictures, drawn by code: the chips ("xocdia_chip_<units>"), the discs and history marks
// ("xocdia_result_<count>", "xocdia_result_now"), the gates ("xocdia_gate", "xocdia_special", lit with "_lit")
// and the empty seat ("xocdia_seat_empty").
void RegisterXocDiaPictures(engine::Engine& engine);
bool PaintXocDiaPicture(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace games::dice::xocdia
