/*
 * Counts and cuts text by stepping from the front with NextCodePoint, so these functions agree on
 * where characters end, ill-formed parts included.
 */
#include "platform/text/Utf8.h"

namespace text {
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

// With "a" followed by a three-byte character and `maxBytes` 3, the second step would end at 4, so
// the cut stays at 1.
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

// Walks from the front to find where the last character starts.
void PopBack(std::string& utf8) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        last = pos;
        NextCodePoint(utf8, pos);
    }
    utf8.resize(last);
}

} // namespace text
