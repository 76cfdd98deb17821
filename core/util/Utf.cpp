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
// both directions look at eight bytes (four units) at once and copy the ASCII in front of the first other
// character without testing each one; only the others are decoded one by one.
constexpr std::uint64_t kNotAsciiBytes = 0x8080808080808080ULL;
// Four big-endian units below 0x80: every high byte zero and every low byte below 0x80.
constexpr std::uint64_t kNotAsciiUnits =
    std::endian::native == std::endian::big ? 0xFF80FF80FF80FF80ULL : 0x80FF80FF80FF80FFULL;

std::uint64_t Load64(const void* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// How many of the bytes in memory order come before the first one that has a bit of `mask` set (8 for none).
std::size_t BytesBefore(std::uint64_t masked) {
    if (masked == 0) {
        return 8;
    }
    const int bit = std::endian::native == std::endian::big ? std::countl_zero(masked) : std::countr_zero(masked);
    return static_cast<std::size_t>(bit) / 8;
}

// Calls emit(char16_t) for every UTF-16 unit of the text; returns how many there were. There are never more
// units than UTF-8 bytes.
template <typename EmitUnit> std::size_t EncodeUtf16(std::string_view utf8, EmitUnit emit) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (pos + 8 <= utf8.size()) {
            const std::size_t ascii = BytesBefore(Load64(utf8.data() + pos) & kNotAsciiBytes);
            for (std::size_t end = pos + ascii; pos < end; ++pos) {
                emit(static_cast<char16_t>(utf8[pos]));
            }
            units += ascii;
            if (ascii == 8) {
                continue;
            }
        }
        char32_t codePoint = text::NextCodePoint(utf8, pos);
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

// unitAt(i) gives the i-th of `count` UTF-16 units; asciiUnits(i) how many of the four from i on are ASCII before
// the first that is not. A unit gives at most three UTF-8 bytes, a pair four.
template <typename UnitAt, typename AsciiUnits>
std::string DecodeUtf16(std::size_t count, UnitAt unitAt, AsciiUnits asciiUnits) {
    std::string out(3 * count, '\0');
    char* at = out.data();
    std::size_t i = 0;
    while (i < count) {
        if (i + 4 <= count) {
            const std::size_t ascii = asciiUnits(i);
            for (std::size_t end = i + ascii; i < end; ++i) {
                *at++ = static_cast<char>(unitAt(i));
            }
            if (ascii == 4) {
                continue;
            }
        }
        const char32_t unit = unitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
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
        [&](std::size_t i) {
            std::size_t ascii = 0;
            while (ascii < 4 && utf16[i + ascii] < 0x80) {
                ++ascii;
            }
            return ascii;
        });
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
        [&](std::size_t i) { return BytesBefore(Load64(bytes.data() + 2 * i) & kNotAsciiUnits) / 2; });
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
