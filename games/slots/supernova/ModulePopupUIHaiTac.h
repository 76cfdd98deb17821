#pragma once

#include "games/mini/frame/FloatingMiniGamePopup.h"

namespace games::slots {

// The floating window of the supernova slot (PopupType HaiTac): opened from the lobby menu, the mini-game dock
// and the jackpot board.
class ModulePopupUIHaiTac : public mini::FloatingMiniGamePopup {};

} // namespace games::slots
