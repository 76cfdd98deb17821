#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cards::tienlenboard {

// The label of a special hand on the board, by attribute name; "" for any other.
std::string_view SpecialHandText(std::string_view attribute);
// A seat's result: "Thắng\n+25000", "Thua\n-25000", "Hòa\n0", or the special hand's label in place of the word.
std::string ResultText(std::int64_t money, std::string_view prefix);

} // namespace cards::tienlenboard
