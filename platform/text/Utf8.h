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
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

// Decodes the character at `pos` and moves `pos` past it (past only the ill-formed part, for U+FFFD).
// `pos` must be below `utf8.size()`. Defined below, so the wire's converters inline it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// Writes the UTF-8 form of a code point (at most four bytes) at `at` and returns the end; a surrogate or a
// value above U+10FFFF is written as U+FFFD. Defined below.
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

inline char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The well-formed sequences of the Unicode standard: the second byte's range depends on the lead byte, so
    // overlong forms, encoded surrogates and values above U+10FFFF are refused at the second byte.
    int length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= utf8.size() || byteAt(i) < low || byteAt(i) > high) {
            pos = i; // the offending byte starts the next character
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (byteAt(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    pos = i;
    return codePoint;
}

inline char* WriteUtf8(char* at, char32_t codePoint) {
    if ((codePoint >= kHighSurrogateFirst && codePoint <= kLowSurrogateLast) || codePoint > kLastCodePoint) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        *at++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *at++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < kFirstSupplementary) {
        *at++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *at++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *at++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return at;
}

} // namespace text
