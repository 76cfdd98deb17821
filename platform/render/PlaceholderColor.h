#pragma once

#include "platform/engine/Math.h"

#include <string_view>

namespace render {

// The flat colour of a sprite that has no picture: the same for a name on every run, and different names mostly
// apart, so placeholders can be told from one another on screen.
engine::Color PlaceholderColor(std::string_view spriteName);

} // namespace render
