#pragma once

#include <string>

namespace engine {
class Node;
}

namespace shell {

class ModuleUINotification;

// Builds a notification dialog under `parent`: the shade, and the board with "Title", "Content", "ButtonOk",
// "YesNoBar" (ButtonYes, ButtonNo) and "ReverseYesNoBar" (ButtonNo, ButtonYes).
ModuleUINotification& BuildNotificationDialog(engine::Node& parent, std::string name);

} // namespace shell
