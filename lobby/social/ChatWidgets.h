#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

#include <string>

namespace engine {
class Node;
}
namespace ui {
class Button;
class InputField;
class ScrollRect;
} // namespace ui

// The look and the widgets the chat screens share: dark rounded wells on the popups' navy boards, lines in a
// readable size, gold section labels.
namespace lobby::chat {

inline constexpr engine::Color kWell = engine::Color::Rgba8(10, 18, 38, 235);
inline constexpr engine::Color kWellEdge = engine::Color::Rgba8(70, 96, 150);
inline constexpr engine::Color kInputFace = engine::Color::Rgba8(246, 242, 230);
inline constexpr engine::Color kInputText = engine::Color::Rgba8(28, 30, 40);
inline constexpr engine::Color kHint = engine::Color::Rgba8(130, 132, 145);
inline constexpr engine::Color kSend = engine::Color::Rgba8(38, 150, 80);
inline constexpr engine::Color kPhrase = engine::Color::Rgba8(44, 70, 120);
inline constexpr engine::Color kLabel = engine::Color::Rgba8(255, 214, 120);
inline constexpr int kLineFontSize = 30;

// The template of one chat line: a wrapping rich text that takes the list's width.
const engine::Prefab& LinePrefab();

// A rounded dark well named `name` holding a vertical scroll view "Scroll View" (masked) whose "Content" grows
// with what its layout asks. Place the well; the view fills it.
ui::ScrollRect& ScrollWell(engine::Node& parent, std::string name);
// The same, its content stacking its children from the top across its width.
ui::ScrollRect& LinesView(engine::Node& parent, std::string name, int spacing = 6);

// A one-line text entry on a light rounded face, with its "Text" and "Placeholder" children.
ui::InputField& InputField(engine::Node& parent, std::string name, std::string hint, int fontSize = 34);

// A rounded button in the chat screens' look.
ui::Button& PillButton(engine::Node& parent, std::string name, std::string label, int fontSize, engine::Color face);

// A small gold label over a section.
void SectionLabel(engine::Node& parent, std::string name, std::string text, engine::Vec2 at, float width);

} // namespace lobby::chat
