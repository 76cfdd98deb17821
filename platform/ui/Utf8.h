#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Code-point helpers for UTF-8 texts as the widgets count them (limits, masks, backspace). A byte that is not a
// continuation byte starts a code point, so ill-formed input is counted, never overrun.
namespace utf8 {

inline bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (char byte : text) {
        count += IsContinuation(byte) ? 0 : 1;
    }
    return count;
}

// The first `count` code points of the text (all of it when it has fewer).
inline std::string_view Prefix(std::string_view text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            if (seen == count) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

// Removes the last code point; nothing happens to an empty text.
inline void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// Calls `visit` with each code point's bytes in order.
template <class F> void ForEachCodePoint(std::string_view text, F&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start + 1;
        while (end < text.size() && IsContinuation(text[end])) {
            ++end;
        }
        visit(text.substr(start, end - start));
        start = end;
    }
}

} // namespace utf8
} // namespace ui
