/*
 * Builds the node that carries the LanguageManager, with its tables filled from text resources,
 * and registers that builder. The language list, the files and the tables are matched by position.
 */
#include "shell/l10n/LanguageManagerTemplate.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "shell/l10n/LanguageManager.h"

#include <algorithm>
#include <string>

namespace shell {

std::unique_ptr<engine::Node> BuildLanguageManager() {
    auto node = engine::Node::Create("LanguageManager");
    auto& manager = node->AddComponent<LanguageManager>();
    for (Language language : LanguageManager::LanguageSupported()) {
        // Korean stands twice in the supported list; skipping the repeat gives 15 tables from 16
        // entries.
        if (std::find(manager.listLanguageName.begin(), manager.listLanguageName.end(), language) ==
            manager.listLanguageName.end()) {
            manager.listLanguageName.push_back(language);
        }
    }
    std::vector<std::optional<std::string>> files;
    for (Language language : manager.listLanguageName) {
        std::string path = "Localization/" + std::string(LanguageName(language));
        // A missing file is pushed too, as an empty optional, so that later files stay beside
        // their languages.
        files.push_back(engine::Resources::LoadText(path));
        if (!files.back()) {
            engine::Log::Warning("No language table at " + path);
        }
    }
    manager.LoadAllLanguages(files);
    return node;
}

void RegisterLanguageManagerTemplate() {
    engine::Resources::Register("Managers/LanguageManager", BuildLanguageManager);
}

} // namespace shell
