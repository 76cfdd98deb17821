/*
 * Picks the player's language, stores the choice in the settings and owns the tables that Localize
 * copies its texts from. InitLanguage takes the stored or the system language and hands it to
 * SetLanguage, which makes it current through Localize. The tables must be loaded by
 * LoadAllLanguages before that, or Localize gets an empty one. Two settings work together: the
 * language itself, and a flag for whether the player has been asked.
 */
#include "shell/l10n/LanguageManager.h"

#include "platform/engine/Log.h"
#include "platform/store/Device.h"
#include "platform/store/Settings.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace shell {

const std::vector<Language>& LanguageManager::LanguageSupported() {
    static const std::vector<Language> supported{
        Language::Vietnamese, Language::English,    Language::French,   Language::German,
        Language::Italian,    Language::Indonesian, Language::Malaysia, Language::Portuguese,
        Language::Polish,     Language::Korean,     Language::Russian,  Language::ChineseSimplified,
        Language::Thai,       Language::Korean,     Language::Japanese, Language::Spanish,
    };
    return supported;
}

bool LanguageManager::IsSupported(Language language) {
    const auto& supported = LanguageSupported();
    return std::find(supported.begin(), supported.end(), language) != supported.end();
}

// A system code "vi_VN" gives Vietnamese; "nl" gives Dutch, which is not in the list, so English
// is used. SetLanguage stores the result but not the asked flag, so until the player is asked the
// system language is read again at each start.
void LanguageManager::InitLanguage() {
    if (IsSelectedLanguage()) {
        LoadSelectedLanguage();
    } else {
        Language system = LanguageOfSystemCode(store::Device::SystemLanguage());
        selectedLanguage = IsSupported(system) ? system : Language::English;
    }
    SetLanguage(selectedLanguage);
}

bool LanguageManager::IsSelectedLanguage() const {
    return store::Settings::Instance().GetInt(kIsSelectedLanguageKey, 0) == 1;
}

// The stored number is checked for range and for support before use. With nothing stored it is 0,
// Afrikaans, which is not supported, so English results.
void LanguageManager::LoadSelectedLanguage() {
    int stored = store::Settings::Instance().GetInt(kSelectedLanguageKey, 0);
    auto language = static_cast<Language>(stored);
    selectedLanguage = IsLanguageValue(stored) && IsSupported(language) ? language : Language::English;
}

// Posts no ChangeLanguage event; labels already showing a text change when that event is posted.
void LanguageManager::SetLanguage(Language language) {
    Localize::SetCurrentLanguage(language);
    selectedLanguage = language;
    store::Settings::Instance().SetInt(kSelectedLanguageKey, static_cast<int>(language));
}

void LanguageManager::SetLanguageSelected() {
    store::Settings::Instance().SetInt(kIsSelectedLanguageKey, 1);
}

void LanguageManager::OpenAskSelectLanguage() {
    if (IsSelectedLanguage()) {
        return;
    }
    PopupManager::Instance()->ShowPopup(PopupType::SelectLanguage, {});
    // Set as soon as the popup is requested, without waiting for a choice. The next start then
    // loads the language SetLanguage last stored.
    SetLanguageSelected();
}

// The pointer leads into languageData, so it must not be kept across LoadAllLanguages, which
// replaces the elements.
const LanguageTable* LanguageManager::GetLanguage(Language language) const {
    for (const LanguageData& data : languageData) {
        if (data.language == language) {
            return &data.GetData();
        }
    }
    return nullptr;
}

void LanguageManager::LoadAllLanguages(const std::vector<std::optional<std::string>>& files) {
    // Starts from fresh elements, because SetData without a file leaves a table as it was and old
    // texts would otherwise remain.
    languageData.assign(listLanguageName.size(), LanguageData{});
    for (size_t i = 0; i < listLanguageName.size(); ++i) {
        languageData[i].language = listLanguageName[i];
        std::optional<std::string_view> file;
        // The file list may be shorter than the language list; the languages beyond its end get
        // empty tables.
        if (i < files.size() && files[i]) {
            file = *files[i];
        }
        languageData[i].SetData(file);
    }
}

void LanguageManager::LogLanguge() const {
    if (languageData.empty()) {
        return;
    }
    // The first table is the yardstick, so the order of listLanguageName decides which language
    // the others are measured against.
    const LanguageTable& reference = languageData.front().GetData();
    std::vector<std::string> disagreeingKeys; // in the order first found
    std::map<std::string, std::set<std::string>> disagreeingTables;

    for (const std::string& token : keyDebugs) {
        for (const auto& [key, referenceText] : reference) {
            bool inReference = referenceText.find(token) != std::string::npos;
            for (size_t t = 1; t < languageData.size(); ++t) {
                const LanguageTable& other = languageData[t].GetData();
                std::string name(LanguageName(languageData[t].language));
                const std::string* text = other.Find(key);
                if (!text) {
                    // A reference of 10 keys warns about a gap in a table of 9, but not in one of
                    // 10 or more.
                    if (other.Size() < reference.Size()) {
                        engine::Log::Warning("Missing key (" + key + ") in languge (" + name + ")");
                    }
                    continue;
                }
                // Compares presence, not number: for token "{0}", "Win {0}" against "Win"
                // disagrees, while "{0}{0}" against "{0}" agrees.
                if ((text->find(token) != std::string::npos) != inReference) {
                    // Must come before the operator[] below, which creates the entry. The set
                    // keeps a table's name once even if several tokens disagree.
                    if (disagreeingTables.count(key) == 0) {
                        disagreeingKeys.push_back(key);
                    }
                    disagreeingTables[key].insert(name);
                }
            }
        }
    }
    if (disagreeingKeys.empty()) {
        return;
    }
    std::string report;
    for (const std::string& key : disagreeingKeys) {
        report += "Key: (" + key + ") \n";
        for (const std::string& name : disagreeingTables[key]) {
            report += "  (" + name + ") \n";
        }
    }
    engine::Log::Error(report);
}

} // namespace shell
