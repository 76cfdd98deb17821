#include "platform/text/Utf8.h"

namespace text {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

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

void AppendUtf8(std::string& out, char32_t codePoint) {
    char bytes[4];
    out.append(bytes, WriteUtf8(bytes, codePoint));
}

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        NextCodePoint(utf8, pos);
    }
    return count;
}

std::size_t CutPoint(std::string_view utf8, std::size_t maxBytes) {
    std::size_t cut = 0;
    while (cut < utf8.size()) {
        std::size_t next = cut;
        NextCodePoint(utf8, next);
        if (next > maxBytes) {
            break;
        }
        cut = next;
    }
    return cut;
}

std::string_view Prefix(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t seen = 0; seen < count && pos < utf8.size(); ++seen) {
        NextCodePoint(utf8, pos);
    }
    return utf8.substr(0, pos);
}

void PopBack(std::string& utf8) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        last = pos;
        NextCodePoint(utf8, pos);
    }
    utf8.resize(last);
}

} // namespace text
