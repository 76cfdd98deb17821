/*
 * Converts texts between UTF-8 and UTF-16 by way of single code points. The two directions treat
 * bad input differently: malformed UTF-8 throws std::invalid_argument, while an unpaired surrogate
 * in UTF-16 becomes U+FFFD and the conversion goes on.
 */
#include "tools/loopback/Utf16.h"

#include <stdexcept>

namespace loopback {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at `i` and moves `i` past it.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the length; 0 marks a byte that cannot start a character, such
    // as a continuation byte.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size())
        throw std::invalid_argument("invalid UTF-8 in a frame text");
    // Keeps the lead byte's payload bits, then adds six from each further byte: E1 BA BF gives
    // 0x1, 0x7A and at last 0x1EBF.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            throw std::invalid_argument("invalid UTF-8 in a frame text");
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses a code point written in more bytes than it needs (C0 80 decodes to 0, below 0x80),
    // one beyond Unicode's range, and a surrogate.
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        throw std::invalid_argument("invalid UTF-8 in a frame text");
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left are split in two halves: 0x1F600 becomes 0xF600, which gives D83D
            // and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t u = utf16[i];
        // Only a high unit directly followed by a low one makes a pair; the second is then
        // skipped, so it is not taken for a lone surrogate.
        if (IsHigh(u) && i + 1 < utf16.size() && IsLow(utf16[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsHigh(u) || IsLow(u) ? kReplacement : char32_t(u));
        }
    }
    return out;
}

} // namespace loopback
