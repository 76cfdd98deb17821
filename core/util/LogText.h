#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Outside text made safe for one log line: control characters (line breaks included, so the text cannot forge
// further lines) become "?", and a text longer than `maxBytes` is cut at a character boundary and ends in "...".
std::string ForLog(std::string_view text, std::size_t maxBytes = 200);

} // namespace core
