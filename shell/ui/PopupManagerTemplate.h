#pragma once

#include "platform/engine/Node.h"

#include <memory>

namespace shell {

// The popup manager as it ships: its canvas over the scenes and the overlay, the two notification dialogs
// ("Notification", "ChildNotification"), the toast ("Toast"), the busy overlay ("Processing"), the mini-game
// drag holder ("DragMiniGame"), and the two template lists as PopupTemplates holds them when it is built.
std::unique_ptr<engine::Node> BuildPopupManager();

// Registers the template at "Managers/PopupManager", where the service's accessor looks for it.
void RegisterPopupManagerTemplate();

} // namespace shell
