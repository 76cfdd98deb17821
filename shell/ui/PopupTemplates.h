#pragma once

#include "platform/engine/Resources.h"

#include <string>
#include <vector>

namespace shell {

// The popup manager's two lists of popup templates, named by resource path. A popup that lives for the whole
// run goes in `Kept`; one that is destroyed and made anew after a lost connection (PopupManager::ReInitGame)
// goes in `Destroyable`. A popup class registers its template before the manager is first reached:
//
//     shell::RegisterPopupTemplate(shell::PopupList::Destroyable, "Popups/TaiXiu", BuildTaiXiuPopup);
//
// The manager creates the popups in the order of the lists, `Kept` first. Main thread only.
enum class PopupList { Kept, Destroyable };

class PopupTemplates {
public:
    // Adds a path at the end of a list; a path already in either list stays where it is.
    static void Add(PopupList list, const std::string& path);
    static const std::vector<std::string>& Paths(PopupList list);
    // Empties both lists (tests that build managers with lists of their own).
    static void Clear();
};

// Registers the template's build function under `path` and adds the path to the list. Popup templates live
// under "Popups/", apart from the lobby's panels under "UI/".
void RegisterPopupTemplate(PopupList list, const std::string& path, engine::Prefab::BuildFunction build);

} // namespace shell
