#pragma once

#include "platform/engine/Math.h"

#include <string>

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

// The Tài Xỉu window's look on the 1920 × 1080 canvas: a dark felt table in the popups' gold frame, the Tài gate
// in red, the Xỉu gate in silver, gold for money and the titles. The builders place what they make at the
// parent's centre, moved by a position, as shell::prefab::Place does.
namespace games::dice::taixiu::look {

inline constexpr engine::Color kFelt = engine::Color::Rgba8(16, 52, 44);
inline constexpr engine::Color kFeltDark = engine::Color::Rgba8(10, 34, 30);
inline constexpr engine::Color kGold = engine::Color::Rgba8(240, 196, 92);
inline constexpr engine::Color kGoldLight = engine::Color::Rgba8(255, 226, 140);
inline constexpr engine::Color kCream = engine::Color::Rgba8(250, 244, 228);
inline constexpr engine::Color kMuted = engine::Color::Rgba8(176, 196, 188);
inline constexpr engine::Color kTaiRed = engine::Color::Rgba8(192, 34, 46);
inline constexpr engine::Color kTaiDeep = engine::Color::Rgba8(96, 16, 26);
inline constexpr engine::Color kXiuSilver = engine::Color::Rgba8(224, 230, 240);
inline constexpr engine::Color kXiuDeep = engine::Color::Rgba8(42, 56, 92);
inline constexpr engine::Color kPanel = engine::Color::Rgba8(14, 22, 44, 245);
inline constexpr engine::Color kKey = engine::Color::Rgba8(38, 54, 96);
inline constexpr engine::Color kGoOn = engine::Color::Rgba8(38, 150, 80);
inline constexpr engine::Color kGoBack = engine::Color::Rgba8(176, 46, 52);
inline constexpr engine::Color kShade = engine::Color::Rgba8(0, 0, 0, 120);

// A plain rounded rectangle that lets touches through.
ui::Image& Shape(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius);
ui::Image& Disc(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, float diameter);
// A centred label.
ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size, bool bold = false);
// A capsule button with a bold label.
ui::Button& Capsule(engine::Node& parent, std::string name, std::string label, engine::Color face,
                    engine::Vec2 position, engine::Vec2 size, int fontSize = 30);
// A framed panel over the board with its title along the top and a round close button in its upper right
// corner; the panel catches the touches meant for what lies beneath it.
engine::Node& OverlayPanel(engine::Node& board, std::string name, std::string title, engine::Vec2 size);

} // namespace games::dice::taixiu::look
