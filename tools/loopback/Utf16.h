#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace loopback {

// UTF-8 <-> UTF-16 for the loopback servers' frames. Invalid UTF-8 throws std::invalid_argument (a caller wrote a bad
// literal); an unpaired surrogate read from the wire becomes U+FFFD, so a check can still print the text.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace loopback
