/*
 * Turns raw system text into short strings: a system name from os-release content, a language code
 * from a locale name, and a one-line, length-limited form of other text. The caller passes the
 * text in, and the functions share no mutable state. For os-release, lines are trimmed, split and
 * unquoted into a map, from which the name is then picked.
 */
#include "platform/store/SystemTexts.h"

#include "platform/text/Utf8.h"

#include <map>

namespace store {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// os-release values follow shell quoting: "..." with backslash escapes, '...' taken as written, or bare words
// with backslash escapes.
std::string UnquoteValue(std::string_view value) {
    value = Trim(value);
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        return std::string(value.substr(1, value.size() - 2));
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    std::string result;
    for (size_t i = 0; i < value.size(); ++i) {
        // The character after a backslash is taken as it stands, so \n gives n; a backslash at the
        // very end is kept.
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        result += value[i];
    }
    return result;
}

std::map<std::string, std::string, std::less<>> ParseOsRelease(std::string_view text) {
    std::map<std::string, std::string, std::less<>> fields;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        // Only the first '=' splits the line, and a repeated key keeps its last value.
        fields[std::string(Trim(line.substr(0, equals)))] = UnquoteValue(line.substr(equals + 1));
    }
    return fields;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string OsReleaseName(std::string_view osRelease) {
    auto fields = ParseOsRelease(osRelease);
    auto pretty = fields.find("PRETTY_NAME");
    if (pretty != fields.end() && !pretty->second.empty()) {
        return pretty->second;
    }
    auto name = fields.find("NAME");
    auto version = fields.find("VERSION");
    std::string result = name != fields.end() ? name->second : std::string();
    if (version != fields.end() && !version->second.empty()) {
        result += result.empty() ? "" : " ";
        result += version->second;
    }
    return result;
}

std::string LanguageOfLocale(std::string_view locale) {
    // "de_AT.UTF-8" gives "de"; "C", "POSIX" and an empty locale fail the length check and give
    // "en".
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code.size() < 2 || code.size() > 3) {
        return "en";
    }
    std::string language;
    for (char c : code) {
        if (!IsAsciiLetter(c)) {
            return "en";
        }
        // Setting this bit lowers an ASCII letter, which the check above guarantees.
        language += static_cast<char>(c | 0x20);
    }
    return language;
}

std::string CleanSystemText(std::string_view text, size_t maxBytes) {
    std::string result;
    bool pendingBlank = false;
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == ' ') {
            // A blank is only written before a later visible character, so runs shrink to one
            // space and both ends stay bare.
            pendingBlank = !result.empty();
            continue;
        }
        if (pendingBlank) {
            result += ' ';
            pendingBlank = false;
        }
        result += c;
    }
    if (result.size() > maxBytes) {
        result.resize(text::CutPoint(result, maxBytes));
        // The cut may fall right after a space.
        while (!result.empty() && result.back() == ' ') {
            result.pop_back();
        }
    }
    return result;
}

} // namespace store
