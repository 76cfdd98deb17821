#include "core/util/CaseMapping.h"

#include "core/util/Utf.h"

#include <array>
#include <string>

namespace core {
namespace {

// Upper-case letters from `first` to `last`, every `stride`-th one, each with its lower-case letter `offset`
// code points further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t stride;
    char32_t offset;
};

constexpr std::array<CaseRange, 10> kCaseRanges{{
    {U'A', U'Z', 1, 0x20},
    {0x00C0, 0x00D6, 1, 0x20}, // À Á Â Ã … Ò Ó Ô Õ
    {0x00D8, 0x00DE, 1, 0x20}, // Ù Ú … Ý
    {0x0102, 0x0102, 1, 1},    // Ă
    {0x0110, 0x0110, 1, 1},    // Đ
    {0x0128, 0x0128, 1, 1},    // Ĩ
    {0x0168, 0x0168, 1, 1},    // Ũ
    {0x01A0, 0x01A0, 1, 1},    // Ơ
    {0x01AF, 0x01AF, 1, 1},    // Ư
    {0x1EA0, 0x1EF8, 2, 1},    // Ạ Ả Ấ … Ỳ Ỵ Ỷ Ỹ
}};

bool InRange(const CaseRange& range, char32_t c) {
    return c >= range.first && c <= range.last && (c - range.first) % range.stride == 0;
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Spaces, punctuation and symbols: what ends a word. Combining marks and letters of other scripts do not.
bool IsWordSeparator(char32_t c) {
    if (c < 0x80) {
        return !IsAsciiDigit(c) && !CaseMapping::IsUpper(c) && !CaseMapping::IsLower(c);
    }
    return (c >= 0x00A0 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0x1F000 && c <= 0x1FAFF);
}

bool IsCasedLetter(char32_t c) {
    return CaseMapping::IsUpper(c) || CaseMapping::IsLower(c);
}

// An apostrophe is punctuation, but between a word and a letter it joins them ("d'ythaq" is one word).
bool InWord(const std::u32string& letters, std::size_t at) {
    if (letters[at] == U'\'') {
        return at + 1 < letters.size() && IsCasedLetter(letters[at + 1]);
    }
    return !IsWordSeparator(letters[at]);
}

template <class Map> std::string MapLetters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        AppendUtf8(out, map(NextCodePoint(text, pos)));
    }
    return out;
}

} // namespace

char32_t CaseMapping::ToUpper(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (letter >= range.offset && InRange(range, letter - range.offset)) {
            return letter - range.offset;
        }
    }
    return letter;
}

char32_t CaseMapping::ToLower(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (InRange(range, letter)) {
            return letter + range.offset;
        }
    }
    return letter;
}

std::string CaseMapping::ToUpper(std::string_view text) {
    return MapLetters(text, [](char32_t c) { return ToUpper(c); });
}

std::string CaseMapping::ToLower(std::string_view text) {
    return MapLetters(text, [](char32_t c) { return ToLower(c); });
}

std::string CaseMapping::ToTitleCase(std::string_view text) {
    std::u32string letters;
    for (std::size_t pos = 0; pos < text.size();) {
        letters.push_back(NextCodePoint(text, pos));
    }
    std::size_t i = 0;
    while (i < letters.size()) {
        if (!IsCasedLetter(letters[i])) {
            ++i;
            continue;
        }
        const std::size_t first = i++;
        bool hasLower = IsLower(letters[first]);
        std::size_t end = i;
        while (end < letters.size() && InWord(letters, end)) {
            hasLower = hasLower || IsLower(letters[end]);
            ++end;
        }
        letters[first] = ToUpper(letters[first]);
        if (hasLower) {
            for (std::size_t k = i; k < end; ++k) {
                letters[k] = ToLower(letters[k]);
            }
        }
        i = end;
    }
    std::string out;
    out.reserve(text.size());
    for (char32_t c : letters) {
        AppendUtf8(out, c);
    }
    return out;
}

} // namespace core
