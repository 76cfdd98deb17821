#include "core/util/Utf.h"

#include <stdexcept>

namespace core {
namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

// Calls emit(char16_t) for every UTF-16 unit of the text; returns how many there were. There are never more
// units than UTF-8 bytes.
template <typename EmitUnit> std::size_t EncodeUtf16(std::string_view utf8, EmitUnit emit) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t codePoint = static_cast<unsigned char>(utf8[pos]);
        if (codePoint < 0x80) {
            ++pos; // most chat text is ASCII
        } else {
            codePoint = NextCodePoint(utf8, pos);
        }
        if (codePoint >= kFirstSupplementary) {
            codePoint -= kFirstSupplementary;
            emit(static_cast<char16_t>(kHighSurrogateFirst + (codePoint >> 10)));
            emit(static_cast<char16_t>(kLowSurrogateFirst + (codePoint & 0x3FF)));
            units += 2;
        } else {
            emit(static_cast<char16_t>(codePoint));
            ++units;
        }
    }
    return units;
}

// Writes the UTF-8 form of a code point (at most four bytes) and returns the end; a surrogate or a value above
// U+10FFFF is written as U+FFFD.
char* WriteUtf8(char* at, char32_t codePoint) {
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

// unitAt(i) gives the i-th of `count` UTF-16 units. A unit gives at most three UTF-8 bytes, a pair four.
template <typename UnitAt> std::string DecodeUtf16(std::size_t count, UnitAt unitAt) {
    std::string out(3 * count, '\0');
    char* at = out.data();
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = unitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            at = WriteUtf8(at, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                   (unitAt(i + 1) - kLowSurrogateFirst));
            ++i;
        } else {
            at = WriteUtf8(at, unit); // a lone surrogate comes out as U+FFFD
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

} // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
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

void AppendUtf8(std::string& out, char32_t codePoint) {
    char bytes[4];
    out.append(bytes, WriteUtf8(bytes, codePoint));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    EncodeUtf16(utf8, [&](char16_t unit) { out.push_back(unit); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return DecodeUtf16(utf16.size(), [&](std::size_t i) { return char32_t{utf16[i]}; });
}

std::size_t WriteUtf16Be(std::span<std::uint8_t> out, std::string_view utf8) {
    if (out.size() < 2 * utf8.size()) {
        throw std::length_error("UTF-16 output of " + std::to_string(out.size()) + " bytes for " +
                                std::to_string(utf8.size()) + " UTF-8 bytes");
    }
    std::uint8_t* at = out.data();
    return EncodeUtf16(utf8, [&](char16_t unit) {
        *at++ = static_cast<std::uint8_t>(unit >> 8);
        *at++ = static_cast<std::uint8_t>(unit & 0xFF);
    });
}

std::string Utf16BeToUtf8(std::span<const std::uint8_t> bytes) {
    return DecodeUtf16(bytes.size() / 2,
                       [&](std::size_t i) { return static_cast<char32_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]); });
}

std::string ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t codePoint = NextCodePoint(utf8, pos);
        out.push_back(codePoint < 0x80 ? static_cast<char>(codePoint) : '?');
    }
    return out;
}

std::string AsciiFromBytes(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::uint8_t byte : bytes) {
        out.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    }
    return out;
}

} // namespace core
