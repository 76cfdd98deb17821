/*
 * Ties a drag handle to the popup manager's shared mini-game node while held, and looks up the
 * holder component on that node at each request, giving null when released or when no manager
 * exists.
 */
#include "games/mini/frame/UIDrag.h"

#include "shell/ui/Draggable.h"
#include "shell/ui/PopupManager.h"

namespace games::mini {

engine::Node* UIDrag::MiniGameHolder() {
    engine::Ref<shell::PopupManager> popups = shell::PopupManager::Instance();
    if (!popups || !popups->dragMiniGame) {
        return nullptr;
    }
    return &popups->dragMiniGame->GetNode();
}

void UIDrag::HoldByMiniGameHolder(bool held) {
    fatherDrag = held ? MiniGameHolder() : nullptr;
}

shell::DragHolder* UIDrag::SwitchedHolder() const {
    engine::Node* holder = fatherDrag.Get();
    return holder ? holder->GetComponent<shell::DragHolder>() : nullptr;
}

} // namespace games::mini
