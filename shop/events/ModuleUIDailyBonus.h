#pragma once

#include "shell/ui/BoardPopup.h"

namespace shop {

// The daily bonus (PopupType Attendance), opened from the lobby menu's daily-bonus button. While it is open the
// overlay's mini-game button is hidden.
class ModuleUIDailyBonus : public shell::BoardPopup {
public:
    ModuleUIDailyBonus() { coversMiniGameButton = true; }
};

} // namespace shop
