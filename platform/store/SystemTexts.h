#pragma once

#include <string>
#include <string_view>

namespace store {

// Readers of the texts the system gives about itself. They take the raw text so they can be checked without the
// machine's own files.

// The PRETTY_NAME of an os-release file (NAME and VERSION when it has none); quotes and shell escapes removed.
// Empty when the text names no system.
std::string OsReleaseName(std::string_view osRelease);

// The language of a locale name: "vi_VN.UTF-8" gives "vi", "en" gives "en". "C", "POSIX", an empty name and
// anything that does not start with a language code give "en".
std::string LanguageOfLocale(std::string_view locale);

// A text from the system made safe to send in a request header: control characters become blanks, blanks are
// trimmed and runs of them joined, and the text is cut to at most `maxBytes` without splitting a UTF-8 sequence.
std::string CleanSystemText(std::string_view text, size_t maxBytes = 128);

} // namespace store
