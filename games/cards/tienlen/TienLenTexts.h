#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cards::tienlen {

// The instant-win banner of a seat, by the value of a "white_win" attribute.
const std::map<std::string, std::string>& InstantWinTexts();
// The banner of a special hand, by attribute name; "" for any other.
std::string_view SpecialHandText(std::string_view attribute);
// The earn label of a place: 1 "NHẤT", 4 "BÉT", any other "HÒA".
std::string_view PlaceText(int place);

} // namespace cards::tienlen
