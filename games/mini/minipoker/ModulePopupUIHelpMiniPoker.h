#pragma once

#include "shell/ui/BoardPopup.h"

namespace games::mini {

// The rules of Mini Poker (PopupType Help_MiniPoker), opened from its window; each opening starts at the top.
class ModulePopupUIHelpMiniPoker : public shell::BoardPopup {};

} // namespace games::mini
