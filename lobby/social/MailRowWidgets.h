#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
} // namespace ui

// The parts the rows of the mailbox and the player search are made of, in one look: a rounded face, a round
// avatar at the row's left, labels.
namespace lobby::mail::look {

inline constexpr engine::Color kRowFace = engine::Color::Rgba8(34, 52, 92);
inline constexpr engine::Color kMuted = engine::Color::Rgba8(170, 180, 205);

// A row `size` big whose own image is its face (the row's image 0); with `clickable` also a button.
std::unique_ptr<engine::Node> Row(std::string name, engine::Vec2 size, bool clickable);
// A round picture centred `x` from the row's left edge.
ui::Image& RoundPicture(engine::Node& row, std::string name, float x, float size);
// A label aligned by `anchor`, `position` from the row's centre.
ui::Text& Label(engine::Node& parent, std::string name, int fontSize, engine::Color color, engine::Vec2 position,
                engine::Vec2 size, ui::TextAnchor anchor);

// A found player: face (image 0), avatar (image 1), the status dot's rim (image 2) and the dot (image 3), name
// (text 0), "Online" or "Offline" (text 1); a button.
std::unique_ptr<engine::Node> PlayerRow(std::string name, float width);

} // namespace lobby::mail::look
