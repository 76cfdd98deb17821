#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

namespace ui {
class Slider;
class Toggle;
} // namespace ui

namespace lobby {

// The settings popup (PopupType Setting): whether table invitations reach the player, the music and effect
// levels, and the logout button.
class ModuleUISetting : public shell::BoardPopup {
public:
    engine::Ref<ui::Toggle> inviteToggle;
    engine::Ref<ui::Slider> bgmSlider;
    engine::Ref<ui::Slider> sfxSlider;

    // Ends the session through the overlay's disconnect routine, back to the first scene.
    void OnClickLogout();

protected:
    // The first frame: the switches and sliders take the stored values and from then on change them.
    void Start() override;
};

} // namespace lobby
