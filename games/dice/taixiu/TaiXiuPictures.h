#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}
namespace render {
class SpriteCanvas;
}

// The pictures of the Tài Xỉu window, drawn by code: the six dice faces, the strip's and the charts' dots and
// links, the marker of the latest result and the squeeze button's two faces.
namespace games::dice::taixiu {

// The face of a die of value 1 to 6.
std::string DieSprite(int value);
inline constexpr std::string_view kTaiDot = "tx_dot_tai";
inline constexpr std::string_view kXiuDot = "tx_dot_xiu";
inline constexpr std::string_view kMarkerSprite = "tx_marker";
inline constexpr std::string_view kSqueezeOff = "tx_squeeze_off";
inline constexpr std::string_view kSqueezeOn = "tx_squeeze_on";
// A chart's point and link of die 0, 1 or 2.
std::string ChartDieSprite(int die);
std::string ChartLinkSprite(int die);

void RegisterTaiXiuPictures(engine::Engine& engine);
// Draws the picture a sprite names; false, drawing nothing, for any other name.
bool PaintTaiXiuPicture(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace games::dice::taixiu
