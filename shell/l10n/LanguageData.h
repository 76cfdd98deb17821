#pragma once

#include "shell/l10n/Language.h"
#include "shell/l10n/LanguageTable.h"

#include <optional>
#include <string_view>

namespace shell {

// One language's table, read from its text file.
class LanguageData {
public:
    LanguageData() = default;
    explicit LanguageData(Language lang) : language(lang) {}

    Language language = Language::Unknown;

    // Reads a language file in place of the current table; without a file nothing changes. One entry a line,
    // "key=text" or "key<TAB>text", cut at the first separator; both sides trimmed of white space. Lines without
    // a separator or with an empty key are skipped. A key that comes again is logged ("Error Key: " + key) and
    // skipped, and the rest of the file is still read. "\n" written as two characters stays so in the table.
    void SetData(std::optional<std::string_view> file);
    const LanguageTable& GetData() const { return table_; }

private:
    LanguageTable table_;
};

} // namespace shell
