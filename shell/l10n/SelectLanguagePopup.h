#pragma once

#include "shell/l10n/Language.h"

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

namespace shell {

// The language chooser, a popup of type SelectLanguage without a class of its own: a button per supported
// language, named by its Vietnamese name. A press makes that language current and closes the popup.
inline constexpr const char* kSelectLanguagePopupPath = "Popups/SelectLanguage";

// The Vietnamese name of a language of LanguageManager::LanguageSupported (empty for any other).
std::string_view LanguageDisplayName(Language language);

std::unique_ptr<engine::Node> BuildSelectLanguagePopup();
// Puts the popup into the popup manager's list of popups kept for the whole run.
void RegisterSelectLanguagePopup();

} // namespace shell
