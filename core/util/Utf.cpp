#include "core/util/Utf.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace core {
namespace {

using text::kFirstSupplementary;
using text::kHighSurrogateFirst;
using text::kLowSurrogateFirst;
using text::kLowSurrogateLast;

bool IsHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

// Most text on the wire is ASCII, and Vietnamese words are mostly ASCII letters around their marked vowels, so
// both directions copy runs of ASCII eight bytes or four units at a time and decode only the rest.
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool EightAsciiBytes(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return (word & kHighBits) == 0;
}

// Four big-endian units below 0x80: every high byte zero and every low byte below 0x80, whatever the byte
// order of the machine.
bool FourAsciiUnits(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    constexpr std::uint64_t kNotAscii = 0xFF80FF80FF80FF80ULL;
    constexpr std::uint64_t kNotAsciiSwapped = 0x80FF80FF80FF80FFULL;
    return (word & (std::endian::native == std::endian::big ? kNotAscii : kNotAsciiSwapped)) == 0;
}

// Calls emit(char16_t) for every UTF-16 unit of the text; returns how many there were. There are never more
// units than UTF-8 bytes.
template <typename EmitUnit> std::size_t EncodeUtf16(std::string_view utf8, EmitUnit emit) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (pos + 8 <= utf8.size() && EightAsciiBytes(utf8.data() + pos)) {
            for (std::size_t end = pos + 8; pos < end; ++pos) {
                emit(static_cast<char16_t>(utf8[pos]));
            }
            units += 8;
            continue;
        }
        char32_t codePoint = static_cast<unsigned char>(utf8[pos]);
        if (codePoint < 0x80) {
            ++pos;
        } else {
            codePoint = text::NextCodePoint(utf8, pos);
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

// unitAt(i) gives the i-th of `count` UTF-16 units; asciiRun(i) says whether the four from i on are all ASCII.
// A unit gives at most three UTF-8 bytes, a pair four.
template <typename UnitAt, typename AsciiRun>
std::string DecodeUtf16(std::size_t count, UnitAt unitAt, AsciiRun asciiRun) {
    std::string out(3 * count, '\0');
    char* at = out.data();
    std::size_t i = 0;
    while (i < count) {
        if (i + 4 <= count && asciiRun(i)) {
            for (std::size_t end = i + 4; i < end; ++i) {
                *at++ = static_cast<char>(unitAt(i));
            }
            continue;
        }
        const char32_t unit = unitAt(i);
        if (unit < 0x80) {
            *at++ = static_cast<char>(unit);
        } else if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            at = text::WriteUtf8(at, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                         (unitAt(i + 1) - kLowSurrogateFirst));
            ++i;
        } else {
            at = text::WriteUtf8(at, unit); // a lone surrogate comes out as U+FFFD
        }
        ++i;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    EncodeUtf16(utf8, [&](char16_t unit) { out.push_back(unit); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return DecodeUtf16(
        utf16.size(), [&](std::size_t i) { return char32_t{utf16[i]}; },
        [&](std::size_t i) { return (utf16[i] | utf16[i + 1] | utf16[i + 2] | utf16[i + 3]) < 0x80; });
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
    return DecodeUtf16(
        bytes.size() / 2, [&](std::size_t i) { return static_cast<char32_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]); },
        [&](std::size_t i) { return FourAsciiUnits(bytes.data() + 2 * i); });
}

std::string ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t codePoint = text::NextCodePoint(utf8, pos);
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
