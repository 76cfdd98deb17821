#pragma once

#include "lobby/lobby/LobbyLook.h"
#include "platform/engine/Math.h"

#include <string>

namespace engine {
class Node;
}
namespace ui {
class Text;
}

// The Bầu Cua window's look on the 1920 × 1080 canvas: a crimson felt in the popups' gold frame, cream cells with
// the animals, gold for money and the countdown. Shapes and capsule buttons are the lobby's (lobby::look).
namespace games::dice::baucua::look {

inline constexpr engine::Color kFelt = engine::Color::Rgba8(112, 18, 32);
inline constexpr engine::Color kFeltDark = engine::Color::Rgba8(68, 8, 20, 235);
inline constexpr engine::Color kGold = engine::Color::Rgba8(240, 196, 92);
inline constexpr engine::Color kGoldLight = engine::Color::Rgba8(255, 226, 140);
inline constexpr engine::Color kCream = engine::Color::Rgba8(250, 242, 222);
inline constexpr engine::Color kCell = engine::Color::Rgba8(252, 244, 226);
inline constexpr engine::Color kCellEdge = engine::Color::Rgba8(214, 160, 70);
inline constexpr engine::Color kInk = engine::Color::Rgba8(64, 24, 16);
inline constexpr engine::Color kMuted = engine::Color::Rgba8(232, 196, 180);
inline constexpr engine::Color kPill = engine::Color::Rgba8(40, 8, 14, 210);
inline constexpr engine::Color kShade = engine::Color::Rgba8(20, 6, 10, 150);
inline constexpr engine::Color kGoOn = engine::Color::Rgba8(38, 150, 80);
inline constexpr engine::Color kKey = engine::Color::Rgba8(150, 40, 48);
inline constexpr engine::Color kPanel = engine::Color::Rgba8(44, 10, 18, 248);

// A centred label `size` big at `position` in the parent, letting touches through.
ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size, bool bold = false);
// A framed panel over the board with its title along the top and a round close button in its upper right corner
// (named "ButtonClose"); the panel catches the touches meant for what lies beneath it. Hidden at first.
engine::Node& OverlayPanel(engine::Node& board, std::string name, std::string title, engine::Vec2 size);

} // namespace games::dice::baucua::look
