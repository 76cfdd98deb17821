#pragma once

#include "shell/ui/BoardPopup.h"

namespace games::dice {

// The session charts of Tài Xỉu (PopupType Tracking_TaiXiu), opened from the Tài Xỉu window.
class ModulePopupUITaixiuTracking : public shell::BoardPopup {};

} // namespace games::dice
