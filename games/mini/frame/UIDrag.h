#pragma once

#include "platform/engine/Node.h"
#include "shell/ui/DragHolder.h"
#include "shell/ui/WindowDragHandle.h"

namespace games::mini {

// The drag handle of a floating mini-game window: pressed, the window is lifted onto its holder `fatherDrag`
// and carried with the pointer until the release puts it back in front. The window's popup gives it the popup
// manager's shared holder when it opens and takes it away when it closes, so a closed window stays put.
class UIDrag : public shell::WindowDragHandle {
public:
    // The popup manager's shared holder of the floating windows; null when there is no popup manager.
    static engine::Node* MiniGameHolder();

    // Gives the handle the shared holder, or takes its holder away.
    void HoldByMiniGameHolder(bool held);

protected:
    shell::DragHolder* SwitchedHolder() const override;
};

// The handle the floating popups look their drag area up by.
class TOVIUIDrag : public UIDrag {};

} // namespace games::mini
