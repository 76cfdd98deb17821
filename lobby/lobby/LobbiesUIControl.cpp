/*
 * Shows the game groups that match the selected header tab, once on Awake and again at each index
 * change.
 */
#include "lobby/lobby/LobbiesUIControl.h"

#include "platform/engine/Node.h"
#include "shell/ui/DataIndex.h"

namespace lobby {

void LobbiesUIControl::Awake() {
    shell::DataIndex* header = headerGroupDataIndex.Get();
    if (!header) {
        return;
    }
    // This drops listeners that other code has connected too, so theirs must be added after this
    // Awake.
    header->changeIndex().RemoveAllListeners();
    header->changeIndex().Connect(*this, [this] { ShowGroupOfTab(); });
    ShowGroupOfTab();
}

void LobbiesUIControl::ShowGroupOfTab() {
    const shell::DataIndex* header = headerGroupDataIndex.Get();
    // A missing tab bar gives -1, which shows all groups, as 0 or 4 would.
    const int tab = header ? header->Index() : -1;
    if (tab < 1 || tab > 3) {
        SetAllContentActive(true);
        return;
    }
    // Everything is hidden before one group is shown, so an empty group reference leaves the list
    // blank.
    SetAllContentActive(false);
    engine::Node* shown = tab == 1 ? slotGameGroup.Get() : tab == 2 ? cardGameGroup.Get() : miniGameGroup.Get();
    if (shown) {
        shown->SetActive(true);
    }
}

void LobbiesUIControl::SetAllContentActive(bool on) {
    engine::Node* content = contentPos.Get();
    if (!content) {
        return;
    }
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        content->Child(i)->SetActive(on);
    }
}

} // namespace lobby
