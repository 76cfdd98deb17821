#pragma once

#include "platform/engine/Math.h"

#include <string>

namespace engine {
class Component;
class Node;
class RectTransform;
} // namespace engine

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

// The vocabulary of code-built prefabs: a widget is one or two lines.
//
//     auto& title = shell::prefab::Text(canvas, "Title", "Xin chào!", 72);
//     shell::prefab::Place(title, {0, 180}, {1400, 160});
//     auto& ok = shell::prefab::Button(popup, "ButtonOk", "Đồng ý", 44, engine::Color::Rgba8(200, 40, 48));
//     shell::prefab::Place(ok, {0, -120}, {420, 120});
//     ok.onClick.Connect(*this, [this] { Close(); });
//
// Each widget builder makes a child named `name` (the name tests and code find it by) and returns its main
// component; each placement returns the rect transform, whose setters chain for anything further.
namespace shell::prefab {

// Fills the parent.
engine::RectTransform& Stretch(engine::Node& node);
engine::RectTransform& Stretch(engine::Component& widget);
// Centred on the parent's centre (anchors and pivot in the middle), moved by `position`, `size` big.
engine::RectTransform& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size);
engine::RectTransform& Place(engine::Component& widget, engine::Vec2 position, engine::Vec2 size);
// The size, keeping anchors and position.
engine::RectTransform& Size(engine::Node& node, engine::Vec2 size);
engine::RectTransform& Size(engine::Component& widget, engine::Vec2 size);

// A label that lets touches through to what lies beneath it, centred in its rectangle.
ui::Text& Text(engine::Node& parent, std::string name, std::string text, int fontSize,
               engine::Color color = engine::Color::White());
// A picture, or a plain coloured rectangle without a sprite.
ui::Image& Image(engine::Node& parent, std::string name, engine::Color color = engine::Color::White());
ui::Image& Image(engine::Node& parent, std::string name, std::string sprite);
// A button: its face is an image of `face` on the button's own node, its label a child text named "Text" that
// fills it.
ui::Button& Button(engine::Node& parent, std::string name, std::string label, int fontSize,
                   engine::Color face = engine::Color::White());

} // namespace shell::prefab
