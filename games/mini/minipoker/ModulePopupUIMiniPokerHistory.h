#pragma once

#include "shell/ui/BoardPopup.h"

namespace games::mini {

// The player's Mini Poker history (PopupType History_MiniPoker), opened from its window; each opening starts
// at the top.
class ModulePopupUIMiniPokerHistory : public shell::BoardPopup {};

} // namespace games::mini
