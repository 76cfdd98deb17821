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

// The table list's look on the 1920 × 1080 canvas: the lobby's green felt under a dark top bar, bet chips in the
// colours of their zone, and the popups' navy boards with gold frames for the panels over it.
namespace lobby::tablelook {

// A rounded shape that lets touches through.
ui::Image& Shape(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius);
// A bold label.
ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size);
// A rounded button with a bold label.
ui::Button& RoundedButton(engine::Node& parent, std::string name, std::string label, int fontSize, engine::Color face,
                          engine::Vec2 position, engine::Vec2 size);
// A round button with a symbol.
ui::Button& RoundButton(engine::Node& parent, std::string name, std::string symbol, engine::Color face,
                        engine::Vec2 position, float diameter);
// A navy board in a rounded gold frame; the board is the returned node's child "Board".
engine::Node& FramedBoard(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size);

// The face colour of a zone's bet chips: one colour per row of four.
engine::Color ZoneColor(int zone);

} // namespace lobby::tablelook
