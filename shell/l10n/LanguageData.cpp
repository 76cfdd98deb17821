/*
 * Parses a language file's text into a LanguageTable. SetData drops a leading byte order mark, has
 * the text split into lines, cuts each line at its first separator and trims both halves. The
 * helpers pass string_views into the caller's text and copy no characters; strings are made when
 * an entry is added, so the text need only outlive the call.
 */
#include "shell/l10n/LanguageData.h"

#include "core/util/LogText.h"
#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace shell {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the white-space character (ASCII or one of the Unicode spaces) that ends or starts `text`, 0 when
// there is none.
size_t SpaceAtStart(std::string_view text) {
    static constexpr std::string_view kWideSpaces[] = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
        "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    };
    // Guards the front() call below, which needs at least one character.
    if (text.empty()) {
        return 0;
    }
    if (std::string_view(" \t\r\n\v\f").find(text.front()) != std::string_view::npos) {
        return 1;
    }
    for (std::string_view space : kWideSpaces) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

// Tries tails of one to three bytes, three being the longest entry in kWideSpaces. The tail must
// be one whole space character, hence the test for equal length: for "x y" the two-byte tail " y"
// starts with a space of length 1, not 2, so nothing is cut.
size_t SpaceAtEnd(std::string_view text) {
    for (size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        std::string_view tail = text.substr(text.size() - length);
        if (SpaceAtStart(tail) == length) {
            return length;
        }
    }
    return 0;
}

// Both loops stop when the helper returns 0, which it also does for empty text, so a string of
// nothing but spaces ends empty.
std::string_view Trim(std::string_view text) {
    while (size_t n = SpaceAtStart(text)) {
        text.remove_prefix(n);
    }
    while (size_t n = SpaceAtEnd(text)) {
        text.remove_suffix(n);
    }
    return text;
}

// Lines end at "\r\n", "\n\r" or "\n", tried in that order at each position; empty lines are dropped.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    // Stores the line from start up to i, unless it is empty, then moves both past the separator.
    auto cut = [&](size_t separatorLength) {
        if (i > start) {
            lines.push_back(text.substr(start, i - start));
        }
        i += separatorLength;
        start = i;
    };
    while (i < text.size()) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with("\r\n") || rest.starts_with("\n\r")) {
            cut(2);
        } else if (rest.front() == '\n') {
            cut(1);
        } else {
            ++i;
        }
    }
    // The last line may have no line end, so what is left after the loop is added here.
    if (i > start) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

} // namespace

void LanguageData::SetData(std::optional<std::string_view> file) {
    if (!file) {
        return;
    }
    // Cleared after the check for a file: no file keeps the old table, while an empty file empties
    // it.
    table_.Clear();
    std::string_view text = *file;
    // Trim does not count the mark as white space, so left in place it would become part of the
    // first key.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    for (std::string_view line : SplitLines(text)) {
        size_t separator = line.find_first_of("\t=");
        if (separator == std::string_view::npos) {
            continue;
        }
        std::string_view key = Trim(line.substr(0, separator));
        if (key.empty()) {
            continue;
        }
        // A later separator belongs to the text: "a=b=c" stores "b=c" under "a". "a=" stores an
        // empty text.
        if (!table_.Add(std::string(key), std::string(Trim(line.substr(separator + 1))))) {
            engine::Log::Error("Error Key: " + core::ForLog(key));
        }
    }
}

} // namespace shell
