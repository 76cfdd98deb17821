#pragma once

#include "platform/engine/Math.h"
#include "shell/scenes/SceneLook.h"

#include <string>

namespace engine {
class Node;
}

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

// The lobby's colours and the few shapes its screens are drawn with: rounded boards, round badges, capsule
// buttons. The ground and gold are the start-up screens' own (shell::look).
namespace lobby::look {

using shell::look::kCream;
using shell::look::kGold;
using shell::look::kGoldDeep;

inline constexpr engine::Color kClear = engine::Color::Rgba8(0, 0, 0, 0);
inline constexpr engine::Color kMuted = engine::Color::Rgba8(190, 214, 200);
inline constexpr engine::Color kBar = engine::Color::Rgba8(6, 30, 24, 238);
inline constexpr engine::Color kBoard = engine::Color::Rgba8(8, 40, 31, 230);
inline constexpr engine::Color kBoardInset = engine::Color::Rgba8(14, 58, 44, 235);
inline constexpr engine::Color kBadge = engine::Color::Rgba8(220, 38, 46);
inline constexpr engine::Color kGreen = engine::Color::Rgba8(40, 150, 84);
inline constexpr engine::Color kInk = engine::Color::Rgba8(40, 22, 6);

// A rounded rectangle that lets touches through, centred at `position` in the parent.
ui::Image& Board(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius);
// A round red badge with a white count, top-right of its parent at `position`; hidden until a count is shown.
// Returns the count text, whose parent is the badge.
ui::Text& Badge(engine::Node& parent, engine::Vec2 position);
// A round icon button with a glyph and a caption under it.
ui::Button& IconButton(engine::Node& parent, std::string name, std::string glyph, std::string caption,
                       engine::Vec2 position, engine::Color face);
// A capsule button with a bold label.
ui::Button& CapsuleButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 size,
                          engine::Color face, engine::Color ink = kCream);

} // namespace lobby::look
