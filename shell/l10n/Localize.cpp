/*
 * Holds the current language and a copy of its texts in one process-wide state, which the static
 * functions read and replace. SetCurrentLanguage fills it from the LanguageManager; lookups then
 * go to the copy and need no manager.
 */
#include "shell/l10n/Localize.h"

#include "shell/l10n/LanguageManager.h"

namespace shell {
namespace {

struct CurrentLanguageState {
    Language language = Language::Unknown;
    LanguageTable strings;
};

CurrentLanguageState& State() {
    static CurrentLanguageState state;
    return state;
}

// Changes a backslash followed by n and skips both characters; any other backslash, also one at
// the very end, is kept.
std::string WithLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

std::string Localize::GetLocalizedString(std::string_view key) {
    const std::string* text = State().strings.Find(key);
    return text ? WithLineBreaks(*text) : std::string();
}

void Localize::SetCurrentLanguage(Language language) {
    State().language = language;
    const LanguageTable* table = nullptr;
    if (engine::Engine::CurrentOrNull()) {
        if (LanguageManager* manager = LanguageManager::Instance().Get()) {
            table = manager->GetLanguage(language);
        }
    }
    // Being a copy, the strings do not follow a later reload of the manager's tables until the
    // language is set again.
    State().strings = table ? *table : LanguageTable{};
}

void Localize::SetCurrentLanguage(Language language, const std::vector<Localize*>* list) {
    if (list) {
        SetCurrentLanguage(language);
    }
}

// Reads the manager's choice, not the state above, so it can name a language before any has been
// made current here.
Language Localize::PlayerLanguage() {
    if (engine::Engine::CurrentOrNull()) {
        if (LanguageManager* manager = LanguageManager::Instance().Get()) {
            return manager->selectedLanguage;
        }
    }
    return Language::English;
}

Language Localize::CurrentLanguage() {
    return State().language;
}

const LanguageTable& Localize::CurrentLanguageStrings() {
    return State().strings;
}

void Localize::ResetForTests() {
    State() = CurrentLanguageState{};
}

} // namespace shell
