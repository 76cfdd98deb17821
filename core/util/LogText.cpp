#include "core/util/LogText.h"

namespace core {

std::string ForLog(std::string_view text, std::size_t maxBytes) {
    bool cut = text.size() > maxBytes;
    if (cut) {
        std::size_t end = maxBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end; // do not split a UTF-8 sequence
        }
        text = text.substr(0, end);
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
