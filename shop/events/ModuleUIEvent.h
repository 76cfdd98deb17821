#pragma once

#include "shell/ui/BoardPopup.h"

namespace shop {

// The events (PopupType Event), opened from the lobby menu's notice button. While it is open the overlay's mini-game
// button is hidden.
class ModuleUIEvent : public shell::BoardPopup {
public:
    ModuleUIEvent() { coversMiniGameButton = true; }
};

} // namespace shop
