#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"

namespace games::mini {

// The floating Mini Poker window (PopupType MiniPoker): opened from the lobby menu, the mini-game dock and the
// jackpot board; it opens its help and history popups.
class ModulePopupUIMiniPoker : public FloatingMiniGamePopup {};

} // namespace games::mini
