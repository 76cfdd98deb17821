#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core {

// Text is UTF-8 in every std::string of the client; the wire carries UTF-16 and 7-bit ASCII. These helpers
// convert between them and never fail: whatever is not well-formed becomes U+FFFD (or "?" for ASCII), so text
// from the server or the player can always be shown and never takes the reader out of step.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. An ill-formed sequence (stray continuation byte,
// overlong form, encoded surrogate, value above U+10FFFF, truncated sequence) yields U+FFFD and moves past its
// maximal ill-formed part only, as the Unicode standard recommends, so the next valid character is kept.
// `pos` must be below `utf8.size()`.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 form of a code point; a surrogate or a value above U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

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
