#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace shell {

class PanelUGUIControl;

// The lobby menu canvas: the handler of the lobby's buttons, on the canvas the lobby's panels stand on. The
// shell reaches it through SceneMain for the lobby's panel stack.
class MainMenuCanvas : public engine::Component {
public:
    engine::Ref<PanelUGUIControl> screenControl;
    // Shown exactly while the newbie gift waits for the player (a refreshed profile says so).
    engine::Ref<engine::Node> newbieGiftButton;
};

} // namespace shell
