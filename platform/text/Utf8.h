#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The client's one reading and writing of UTF-8, the form of every std::string it holds. Whatever is not
// well-formed reads as U+FFFD, one for each maximal ill-formed part, as the Unicode standard recommends: a
// stray continuation byte, an overlong form, an encoded surrogate, a value above U+10FFFF or a sequence cut
// short. The next valid character after it is kept. Widgets, the wire codec, the renderer's composer and the
// texts of the system all count and cut characters by this one rule.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// The code points that are no characters of their own (UTF-16 pairs them), and the first beyond 16 bits.
inline constexpr char32_t kHighSurrogateFirst = 0xD800;
inline constexpr char32_t kLowSurrogateFirst = 0xDC00;
inline constexpr char32_t kLowSurrogateLast = 0xDFFF;
inline constexpr char32_t kFirstSupplementary = 0x10000;

// Decodes the character at `pos` and moves `pos` past it (past only the ill-formed part, for U+FFFD).
// `pos` must be below `utf8.size()`.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// Writes the UTF-8 form of a code point (at most four bytes) at `at` and returns the end; a surrogate or a
// value above U+10FFFF is written as U+FFFD.
char* WriteUtf8(char* at, char32_t codePoint);
void AppendUtf8(std::string& out, char32_t codePoint);

// Characters as NextCodePoint reads them.
std::size_t CodePointCount(std::string_view utf8);

// The length of the longest front part of the text that has at most `maxBytes` bytes and ends between two
// characters, so a cut there never splits one.
std::size_t CutPoint(std::string_view utf8, std::size_t maxBytes);

// The first `count` characters of the text (all of it when it has fewer).
std::string_view Prefix(std::string_view utf8, std::size_t count);

// Removes the last character; nothing happens to an empty text.
void PopBack(std::string& utf8);

// Calls `visit` with the bytes of each character in order.
template <class Visit> void ForEachCodePoint(std::string_view utf8, Visit&& visit) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        NextCodePoint(utf8, pos);
        visit(utf8.substr(start, pos - start));
    }
}

} // namespace text
