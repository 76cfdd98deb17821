#pragma once

#include "shell/ui/BoardPopup.h"

namespace shop {

// The special-day event (PopupType SpecialEvent), opened from the lobby menu. While it is open the overlay's mini-game
// button is hidden.
class ModuleSpecialDayEvent : public shell::BoardPopup {
public:
    ModuleSpecialDayEvent() { coversMiniGameButton = true; }
};

} // namespace shop
