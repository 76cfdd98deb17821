#pragma once

#include "platform/engine/Math.h"

#include <string>

namespace ui {

// A picture by name, with its size in pixels when known (zero when not).
struct Sprite {
    std::string name;
    engine::Vec2 size;

    bool operator==(const Sprite&) const = default;
};

} // namespace ui
