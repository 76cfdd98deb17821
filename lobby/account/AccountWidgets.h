#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/InputField.h"

#include <string>

namespace engine {
class Node;
}
namespace ui {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace ui

// The widgets of the account screens (sign-in, sign-up, password change), in the popups' navy-and-gold look.
namespace lobby::account {

// How a field's text goes on the wire, and so how much of it can be typed: an ASCII string carries at most 255
// characters (its length is one byte), a unicode string at most 32767 UTF-16 units.
enum class FieldEncoding { Ascii, Unicode };
inline constexpr int kAsciiFieldLimit = 255;
inline constexpr int kUnicodeFieldLimit = 32767;

// Limits typing in the field to what its encoding carries.
void LimitTo(ui::InputField& field, FieldEncoding encoding);

// A one-line entry on a rounded cream box, with its grey hint while empty; a long text is clipped at the box.
ui::InputField& InputBox(engine::Node& parent, std::string name, std::string hint, engine::Vec2 position,
                         engine::Vec2 size, ui::ContentType type, FieldEncoding encoding);

// A capsule button with a white bold label.
ui::Button& CapsuleButton(engine::Node& parent, std::string name, std::string label, engine::Color face,
                          engine::Vec2 position, engine::Vec2 size, int fontSize = 40);

// A check box with its label on the right; the node named `name` holds the toggle.
ui::Toggle& CheckBox(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                     float width = 340);

// A gold text that can be pressed, set against the right of its rectangle.
ui::Button& LinkButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                       engine::Vec2 size);

// A level from 0 to 1 on a rounded track, with a gold fill and a round handle.
ui::Slider& LevelSlider(engine::Node& parent, std::string name, engine::Vec2 position, float width);

// The account screens' web pages (forgot password, phone activation) stand in a frame from the screen's top left
// corner, 0.9 of its width and its full height, in screen pixels.
engine::Rect WebPageFrame();
// A round red "ButtonClose" at the top right of the screen, in the strip the page leaves free.
ui::Button& WebPageCloseButton(engine::Node& screen);

// A title in gold, bold.
ui::Text& FormTitle(engine::Node& parent, std::string text, engine::Vec2 position);

} // namespace lobby::account
