#pragma once

#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace shell::look {

// The colours the start-up screens share: a casino's green felt and gold.
inline const engine::Color kFelt = engine::Color::Rgba8(10, 68, 48);
inline const engine::Color kFeltLight = engine::Color::Rgba8(18, 96, 66);
inline const engine::Color kGold = engine::Color::Rgba8(255, 206, 84);
inline const engine::Color kGoldDeep = engine::Color::Rgba8(214, 146, 30);
inline const engine::Color kCream = engine::Color::Rgba8(255, 244, 214);
inline const engine::Color kShade = engine::Color::Rgba8(0, 0, 0, 140);
inline const engine::Color kPanel = engine::Color::Rgba8(6, 34, 26, 230);

// A backdrop that fills `parent`: the ground colour, a lighter band across the middle and gold edges at the top
// and the bottom. The ground is the returned node's own image, so a caller may recolour it.
engine::Node& Backdrop(engine::Node& parent, const char* name, engine::Color ground);

// A panel with a gold frame: a gold rectangle with the panel's colour inset by `border` units.
engine::Node& FramedPanel(engine::Node& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                          float border = 4);

} // namespace shell::look
