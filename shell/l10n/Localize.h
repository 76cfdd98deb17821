#pragma once

#include "platform/engine/Component.h"
#include "shell/l10n/Language.h"
#include "shell/l10n/LanguageTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The current language's texts, for every screen and game. The component carries the key of a layout element
// and leaves the element's text as authored.
class Localize : public engine::Component {
public:
    std::string localizationKey;

    // The current table's text for the key with each "\n" (backslash, n) turned into a line break; empty when
    // the key is absent or no language has been set yet.
    static std::string GetLocalizedString(std::string_view key);

    // Makes the language current with the language service's table of it, or an empty table when it has none.
    static void SetCurrentLanguage(Language language);
    // The same, and nothing at all when there is no list.
    static void SetCurrentLanguage(Language language, const std::vector<Localize*>* list);

    // The language service's selected language; English when there is no service.
    static Language PlayerLanguage();

    // Unknown until the first SetCurrentLanguage.
    static Language CurrentLanguage();
    static const LanguageTable& CurrentLanguageStrings();

    // Test-only: back to the state of a new run.
    static void ResetForTests();
};

} // namespace shell
