#include "core/util/MarkupEscape.h"

#include <cctype>

namespace core {
namespace {

constexpr std::string_view kOpen = "<noparse>";
constexpr std::string_view kClose = "</noparse>";

bool ClosesAt(std::string_view text, size_t at) {
    if (text.size() - at < kClose.size()) {
        return false;
    }
    for (size_t i = 0; i < kClose.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != kClose[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string EscapeMarkup(std::string_view text) {
    if (text.find('<') == std::string_view::npos) {
        return std::string(text);
    }
    // The whole text goes into one no-parse section. A "</noparse>" typed inside it would end the section, so it
    // ends the section there itself, stands outside as text (a closing tag with nothing open is text) and the
    // section opens again behind it.
    std::string escaped(kOpen);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && ClosesAt(text, i)) {
            escaped.append(kClose).append(text.substr(i, kClose.size())).append(kOpen);
            i += kClose.size() - 1;
        } else {
            escaped += text[i];
        }
    }
    escaped.append(kClose);
    return escaped;
}

} // namespace core
