#pragma once

#include "platform/engine/Math.h"

#include <string>

namespace engine {
class Node;
}

// The overlay's colours and its framed panels: a gold edge round a dark board.
namespace shell::overlay {

inline constexpr engine::Color kGold = engine::Color::Rgba8(232, 184, 72);
inline constexpr engine::Color kCream = engine::Color::Rgba8(255, 240, 205);
inline constexpr engine::Color kBannerFill = engine::Color::Rgba8(48, 14, 60, 235);
inline constexpr engine::Color kPanelFill = engine::Color::Rgba8(26, 40, 64, 245);
inline constexpr engine::Color kDimmer = engine::Color::Rgba8(0, 0, 0, 150);
inline constexpr engine::Color kButtonRed = engine::Color::Rgba8(196, 44, 52);
inline constexpr engine::Color kButtonGreen = engine::Color::Rgba8(36, 140, 84);
inline constexpr engine::Color kSceneBackground = engine::Color::Rgba8(12, 50, 40);

// A board of `fill` inside a `edge`-coloured frame of `thickness` canvas units; the returned node is the frame,
// whose child "Fill" is the board. Place or stretch the frame.
engine::Node& Framed(engine::Node& parent, std::string name, engine::Color fill, engine::Color edge,
                     float thickness = 4);

} // namespace shell::overlay
