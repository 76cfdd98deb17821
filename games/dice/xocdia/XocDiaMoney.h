#pragma once

#include "platform/engine/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The sums of the Xóc Đĩa table: amounts are Gold in 64 bits, stakes count in units of the table's bet.
namespace games::dice::xocdia::money {

// The whole text as a decimal integer; none for anything else.
std::optional<std::int64_t> WholeNumber(std::string_view text);
// A plain number as the gate texts hold it; an empty or unreadable text counts 0.
std::int64_t NumberOrZero(std::string_view text);
// A number with "," thousands separators as the balance texts hold it; an unreadable text counts 0.
std::int64_t MoneyOrZero(std::string_view text);
// How many whole bet units the amount makes; 0 while the table's bet is below 1 Gold.
std::int64_t UnitsOf(std::int64_t amount, float tableBet);
// A random spot inside a gate's rectangle of that size, `margin` from its edges; the middle when the gate is
// too small for the margin.
engine::Vec2 LandingOffset(engine::Vec2 size, int margin);

} // namespace games::dice::xocdia::money
