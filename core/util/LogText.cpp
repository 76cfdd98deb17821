/*
 * Cuts first and filters after; bytes from 0x80 up pass unchanged, so multi-byte UTF-8 characters
 * stay whole, and the three dots come on top of the cut length.
 */
#include "core/util/LogText.h"

#include "platform/text/Utf8.h"

namespace core {

std::string ForLog(std::string_view text, std::size_t maxBytes) {
    bool cut = text.size() > maxBytes;
    if (cut) {
        text = text.substr(0, text::CutPoint(text, maxBytes));
    }
    std::string line;
    line.reserve(text.size() + 3);
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        line.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
    }
    if (cut) {
        line += "...";
    }
    return line;
}

} // namespace core
