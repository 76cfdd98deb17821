/*
 * Rewrites text so that a Vietnamese letter spelled as a base and separate marks becomes one code
 * point. Text passes through five steps: DecodeOne reads code points, Decompose splits letters
 * fully, ReorderMarks sorts the marks, Compose joins them again, and Encode writes UTF-8. One
 * table serves both the splitting and the joining. Text without a combining mark skips all of this
 * and is copied as it is.
 */
#include "platform/render/VietnameseNfc.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace render {
namespace {

// One step of a composition. Letters with two marks take two entries: 0x1EAD is 0x1EA1 with
// 0x0302, and 0x1EA1 is 0x0061 with 0x0323.
struct Composition {
    char32_t composed;
    char32_t base;
    char32_t mark;
};

// Every Vietnamese letter with a canonical decomposition, as Unicode gives it: one base (itself possibly
// composed) and one mark. Sorted by the composed code point.
constexpr Composition kCompositions[] = {
    {0x00C0, 0x0041, 0x0300}, {0x00C1, 0x0041, 0x0301}, {0x00C2, 0x0041, 0x0302}, {0x00C3, 0x0041, 0x0303},
    {0x00C8, 0x0045, 0x0300}, {0x00C9, 0x0045, 0x0301}, {0x00CA, 0x0045, 0x0302}, {0x00CC, 0x0049, 0x0300},
    {0x00CD, 0x0049, 0x0301}, {0x00D2, 0x004F, 0x0300}, {0x00D3, 0x004F, 0x0301}, {0x00D4, 0x004F, 0x0302},
    {0x00D5, 0x004F, 0x0303}, {0x00D9, 0x0055, 0x0300}, {0x00DA, 0x0055, 0x0301}, {0x00DD, 0x0059, 0x0301},
    {0x00E0, 0x0061, 0x0300}, {0x00E1, 0x0061, 0x0301}, {0x00E2, 0x0061, 0x0302}, {0x00E3, 0x0061, 0x0303},
    {0x00E8, 0x0065, 0x0300}, {0x00E9, 0x0065, 0x0301}, {0x00EA, 0x0065, 0x0302}, {0x00EC, 0x0069, 0x0300},
    {0x00ED, 0x0069, 0x0301}, {0x00F2, 0x006F, 0x0300}, {0x00F3, 0x006F, 0x0301}, {0x00F4, 0x006F, 0x0302},
    {0x00F5, 0x006F, 0x0303}, {0x00F9, 0x0075, 0x0300}, {0x00FA, 0x0075, 0x0301}, {0x00FD, 0x0079, 0x0301},
    {0x0102, 0x0041, 0x0306}, {0x0103, 0x0061, 0x0306}, {0x0128, 0x0049, 0x0303}, {0x0129, 0x0069, 0x0303},
    {0x0168, 0x0055, 0x0303}, {0x0169, 0x0075, 0x0303}, {0x01A0, 0x004F, 0x031B}, {0x01A1, 0x006F, 0x031B},
    {0x01AF, 0x0055, 0x031B}, {0x01B0, 0x0075, 0x031B}, {0x1EA0, 0x0041, 0x0323}, {0x1EA1, 0x0061, 0x0323},
    {0x1EA2, 0x0041, 0x0309}, {0x1EA3, 0x0061, 0x0309}, {0x1EA4, 0x00C2, 0x0301}, {0x1EA5, 0x00E2, 0x0301},
    {0x1EA6, 0x00C2, 0x0300}, {0x1EA7, 0x00E2, 0x0300}, {0x1EA8, 0x00C2, 0x0309}, {0x1EA9, 0x00E2, 0x0309},
    {0x1EAA, 0x00C2, 0x0303}, {0x1EAB, 0x00E2, 0x0303}, {0x1EAC, 0x1EA0, 0x0302}, {0x1EAD, 0x1EA1, 0x0302},
    {0x1EAE, 0x0102, 0x0301}, {0x1EAF, 0x0103, 0x0301}, {0x1EB0, 0x0102, 0x0300}, {0x1EB1, 0x0103, 0x0300},
    {0x1EB2, 0x0102, 0x0309}, {0x1EB3, 0x0103, 0x0309}, {0x1EB4, 0x0102, 0x0303}, {0x1EB5, 0x0103, 0x0303},
    {0x1EB6, 0x1EA0, 0x0306}, {0x1EB7, 0x1EA1, 0x0306}, {0x1EB8, 0x0045, 0x0323}, {0x1EB9, 0x0065, 0x0323},
    {0x1EBA, 0x0045, 0x0309}, {0x1EBB, 0x0065, 0x0309}, {0x1EBC, 0x0045, 0x0303}, {0x1EBD, 0x0065, 0x0303},
    {0x1EBE, 0x00CA, 0x0301}, {0x1EBF, 0x00EA, 0x0301}, {0x1EC0, 0x00CA, 0x0300}, {0x1EC1, 0x00EA, 0x0300},
    {0x1EC2, 0x00CA, 0x0309}, {0x1EC3, 0x00EA, 0x0309}, {0x1EC4, 0x00CA, 0x0303}, {0x1EC5, 0x00EA, 0x0303},
    {0x1EC6, 0x1EB8, 0x0302}, {0x1EC7, 0x1EB9, 0x0302}, {0x1EC8, 0x0049, 0x0309}, {0x1EC9, 0x0069, 0x0309},
    {0x1ECA, 0x0049, 0x0323}, {0x1ECB, 0x0069, 0x0323}, {0x1ECC, 0x004F, 0x0323}, {0x1ECD, 0x006F, 0x0323},
    {0x1ECE, 0x004F, 0x0309}, {0x1ECF, 0x006F, 0x0309}, {0x1ED0, 0x00D4, 0x0301}, {0x1ED1, 0x00F4, 0x0301},
    {0x1ED2, 0x00D4, 0x0300}, {0x1ED3, 0x00F4, 0x0300}, {0x1ED4, 0x00D4, 0x0309}, {0x1ED5, 0x00F4, 0x0309},
    {0x1ED6, 0x00D4, 0x0303}, {0x1ED7, 0x00F4, 0x0303}, {0x1ED8, 0x1ECC, 0x0302}, {0x1ED9, 0x1ECD, 0x0302},
    {0x1EDA, 0x01A0, 0x0301}, {0x1EDB, 0x01A1, 0x0301}, {0x1EDC, 0x01A0, 0x0300}, {0x1EDD, 0x01A1, 0x0300},
    {0x1EDE, 0x01A0, 0x0309}, {0x1EDF, 0x01A1, 0x0309}, {0x1EE0, 0x01A0, 0x0303}, {0x1EE1, 0x01A1, 0x0303},
    {0x1EE2, 0x01A0, 0x0323}, {0x1EE3, 0x01A1, 0x0323}, {0x1EE4, 0x0055, 0x0323}, {0x1EE5, 0x0075, 0x0323},
    {0x1EE6, 0x0055, 0x0309}, {0x1EE7, 0x0075, 0x0309}, {0x1EE8, 0x01AF, 0x0301}, {0x1EE9, 0x01B0, 0x0301},
    {0x1EEA, 0x01AF, 0x0300}, {0x1EEB, 0x01B0, 0x0300}, {0x1EEC, 0x01AF, 0x0309}, {0x1EED, 0x01B0, 0x0309},
    {0x1EEE, 0x01AF, 0x0303}, {0x1EEF, 0x01B0, 0x0303}, {0x1EF0, 0x01AF, 0x0323}, {0x1EF1, 0x01B0, 0x0323},
    {0x1EF2, 0x0059, 0x0300}, {0x1EF3, 0x0079, 0x0300}, {0x1EF4, 0x0059, 0x0323}, {0x1EF5, 0x0079, 0x0323},
    {0x1EF6, 0x0059, 0x0309}, {0x1EF7, 0x0079, 0x0309}, {0x1EF8, 0x0059, 0x0303}, {0x1EF9, 0x0079, 0x0303}};

// The canonical combining classes of the marks above; 0 (a starter) for anything else.
int CombiningClass(char32_t c) {
    // Only the order of the numbers matters here: 0x031B (216) sorts before 0x0323 (220), and that
    // before the marks of class 230. A mark not listed gets 0, so it ends a run of marks and acts
    // as a starter.
    switch (c) {
    case 0x0300:
    case 0x0301:
    case 0x0302:
    case 0x0303:
    case 0x0306:
    case 0x0309:
        return 230;
    case 0x031B:
        return 216;
    case 0x0323:
        return 220;
    default:
        return 0;
    }
}

// A binary search, which relies on the table's order. For a code point that is not in it,
// lower_bound stops at the next larger entry (0x0110 lands on 0x0128), hence the equality test.
const Composition* DecompositionOf(char32_t c) {
    auto it = std::lower_bound(std::begin(kCompositions), std::end(kCompositions), c,
                               [](const Composition& entry, char32_t value) { return entry.composed < value; });
    return it != std::end(kCompositions) && it->composed == c ? &*it : nullptr;
}

// Scans the whole table, since it is sorted by the composed letter and not by the pair. 0 can mean
// "no such pair" because no entry composes to 0.
char32_t ComposedOf(char32_t base, char32_t mark) {
    for (const Composition& entry : kCompositions) {
        if (entry.base == base && entry.mark == mark) {
            return entry.composed;
        }
    }
    return 0;
}

constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of `text`; ill-formed or overlong sequences give U+FFFD and consume one byte.
char32_t DecodeOne(std::string_view text, size_t& i) {
    auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    uint8_t lead = byte(i);
    // The lead byte's top bits give the length: 0x41 gives 1, 0xC3 gives 2, 0xE1 gives 3, 0xF0
    // gives 4. A continuation byte (0x80 to 0xBF) in this place gives 0 and is ill-formed.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    // Moving on by one byte keeps the caller's loop advancing and lets it pick up the next good
    // character.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask drops the length bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E1 BA AD starts with
    // 1, becomes 0x7A after BA and 0x1EAD after AD.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused as overlong. Surrogates and values above 0x10FFFF are refused too.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

// Expects a valid code point, which DecodeOne and the table supply. 0x1EAD takes the three-byte
// branch and gives E1 BA AD.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Recurses into the base first, so the marks come out after it, innermost first: 0x1EAD gives
// 0x0061, 0x0323, 0x0302. The table nests no deeper than two marks.
void Decompose(char32_t c, std::vector<char32_t>& out) {
    if (const Composition* entry = DecompositionOf(c)) {
        Decompose(entry->base, out);
        out.push_back(entry->mark);
    } else {
        out.push_back(c);
    }
}

// Marks that follow one another are put in the order of their classes (a stable sort keeps equal ones in place).
void ReorderMarks(std::vector<char32_t>& text) {
    size_t i = 0;
    while (i < text.size()) {
        if (CombiningClass(text[i]) == 0) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && CombiningClass(text[end]) != 0) {
            ++end;
        }
        // The table knows each letter by one order of marks only. For o, 0x0323, 0x031B the sort
        // puts 0x031B first, so Compose can go through 0x01A1 to 0x1EE3; unsorted, it would stop
        // at 0x1ECD. Equal classes must keep their order, since 0x0302 then 0x0301 makes 0x1EA5
        // and the reverse does not.
        std::stable_sort(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        i = end;
    }
}

// Joins each mark with the starter before it unless a mark of the same or a higher class stands between them.
std::vector<char32_t> Compose(const std::vector<char32_t>& text) {
    std::vector<char32_t> out;
    // SIZE_MAX means no starter yet, so a mark at the very beginning is kept as it stands.
    size_t starter = SIZE_MAX;
    int lastClass = 0;
    for (char32_t c : text) {
        int cls = CombiningClass(c);
        // lastClass belongs to the last code point written to out. A joined mark is not written
        // and leaves it unchanged, so a second mark of the same class can still join: a, 0x0302,
        // 0x0301 becomes 0x00E2, then 0x1EA5. Once a mark has been left standing, a later one of
        // the same class is blocked.
        if (cls != 0 && starter != SIZE_MAX && lastClass < cls) {
            if (char32_t composed = ComposedOf(out[starter], c)) {
                out[starter] = composed;
                continue;
            }
        }
        if (cls == 0) {
            starter = out.size();
        }
        lastClass = cls;
        out.push_back(c);
    }
    return out;
}

// Combining marks U+0300..U+036F start with the bytes CC or CD in UTF-8.
bool HasCombiningMark(std::string_view utf8) {
    // Continuation bytes lie between 80 and BF, so a CC or CD in well-formed text is a lead byte
    // and no decoding is needed. CD also starts U+0370..U+037F; such text merely takes the longer
    // path.
    return utf8.find_first_of("\xCC\xCD") != std::string_view::npos;
}

} // namespace

std::string ComposeVietnamese(std::string_view utf8) {
    // Ill-formed bytes survive on this path, while on the longer one each byte DecodeOne refuses
    // becomes U+FFFD.
    if (!HasCombiningMark(utf8)) {
        return std::string(utf8);
    }
    std::vector<char32_t> decomposed;
    // Enough for the whole result: a letter of two bytes splits into two code points and one of
    // three bytes into at most three.
    decomposed.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // Letters already composed are split too, so mixed spellings meet: 0x00E2 followed by
        // 0x0323 has no entry of its own, but split and sorted it becomes 0x1EAD.
        Decompose(DecodeOne(utf8, i), decomposed);
    }
    ReorderMarks(decomposed);
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Compose(decomposed)) {
        Encode(c, out);
    }
    return out;
}

} // namespace render
