#pragma once

#include "shell/ui/BoardPopup.h"

namespace shop {

// The newbie reward (PopupType NewbieReward), opened by the lobby menu's button.
class ModulePopupNewbieReward : public shell::BoardPopup {};

} // namespace shop
