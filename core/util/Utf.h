#pragma once

#include "platform/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core {

// Text is UTF-8 in every std::string of the client; the wire carries UTF-16 and 7-bit ASCII. These helpers
// convert between them and never fail: whatever is not well-formed becomes U+FFFD (or "?" for ASCII), so text
// from the server or the player can always be shown and never takes the reader out of step. UTF-8 itself is
// read and written by the platform's one codec (platform/text/Utf8.h), by its rule for ill-formed bytes.

using text::AppendUtf8;
using text::kReplacementCharacter;
using text::NextCodePoint;

// UTF-8 to UTF-16 code units; a character outside the Basic Multilingual Plane gives a surrogate pair.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// The same two conversions for UTF-16 big-endian bytes, the wire's form. A text never has more UTF-16 units than
// UTF-8 bytes, so `out` must hold 2 * utf8.size() bytes (else std::length_error); returns the number of units
// written at the front of `out`. Decoding reads `bytes.size() / 2` units.
std::size_t WriteUtf16Be(std::span<std::uint8_t> out, std::string_view utf8);
std::string Utf16BeToUtf8(std::span<const std::uint8_t> bytes);

// The wire's ASCII rule: every character outside 7-bit ASCII becomes one "?" (so the result has one byte per
// character of the text), and on reading every byte above 0x7F becomes "?".
std::string ToAscii(std::string_view utf8);
std::string AsciiFromBytes(std::span<const std::uint8_t> bytes);

} // namespace core
