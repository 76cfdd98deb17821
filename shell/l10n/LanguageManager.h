#pragma once

#include "core/services/SingletonMonoDontDestroy.h"
#include "shell/l10n/Language.h"
#include "shell/l10n/LanguageData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Chooses the language once at start-up and holds one table per language. Main thread only.
class LanguageManager : public core::SingletonMonoDontDestroy<LanguageManager> {
public:
    static constexpr std::string_view kSingletonName = "LanguageManager";
    static constexpr std::string_view kSelectedLanguageKey = "SelectedLanguage";
    static constexpr std::string_view kIsSelectedLanguageKey = "IsSelectedLanguage";

    // Vietnamese, English, French, German, Italian, Indonesian, Malaysia, Portuguese, Polish, Korean, Russian,
    // ChineseSimplified, Thai, Korean, Japanese, Spanish (Korean stands twice).
    static const std::vector<Language>& LanguageSupported();

    Language selectedLanguage = Language::English;
    // The languages whose tables LoadAllLanguages builds, paired by position with its text files.
    std::vector<Language> listLanguageName;
    std::vector<LanguageData> languageData;
    // The tokens (markup, placeholders) the consistency report compares across the tables.
    std::vector<std::string> keyDebugs;

    // The start-up step.
    void InitLanguageAtSceneLoadData() { InitLanguage(); }
    // The stored language once the player has been asked, else the system's (English when not supported).
    void InitLanguage();
    bool IsSelectedLanguage() const;
    void LoadSelectedLanguage();
    static bool IsSupported(Language language);
    // Makes it current and stores it under "SelectedLanguage".
    void SetLanguage(Language language);
    void SetLanguageSelected();
    // Until the player has been asked once: shows the SelectLanguage popup and records that they were asked.
    void OpenAskSelectLanguage();
    // The table of the language; null when there is none.
    const LanguageTable* GetLanguage(Language language) const;
    // Rebuilds the tables of `listLanguageName` from the files (a missing file leaves that table empty).
    void LoadAllLanguages(const std::vector<std::optional<std::string>>& files);
    // Logs the keys whose texts disagree with the first table on a token of `keyDebugs`, and the keys a shorter
    // table lacks.
    void LogLanguge() const;
    void Init() {}
};

} // namespace shell
