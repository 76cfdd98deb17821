#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"

namespace games::mini {

// The floating window of the 3x3 slot (PopupType DaoMo): opened from the lobby menu, the mini-game dock and the
// jackpot board.
class ModulePopupUIDaoMo : public FloatingMiniGamePopup {};

} // namespace games::mini
