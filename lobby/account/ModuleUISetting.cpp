/*
 * Fills the popup's toggle and sliders from the stored values, then connects each one so that
 * later changes are passed straight on. Each control takes its value before its listener is
 * connected, and a control whose reference is empty is skipped. Logging out is handed over to the
 * loading overlay.
 */
#include "lobby/account/ModuleUISetting.h"

#include "core/util/GameTextHelper.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/UiSound.h"

namespace lobby {

void ModuleUISetting::Start() {
    if (ui::Toggle* invite = inviteToggle.Get()) {
        invite->SetIsOnWithoutNotify(core::GameTextHelper::GetCanInviteCardGame());
        invite->onValueChanged.Connect(*this, [](bool on) {
            shell::PlayUiSound(shell::SoundType::ClickButton);
            core::GameTextHelper::SetCanInviteCardGame(on);
        });
    }
    shell::SoundNewManager* sound = shell::SoundNewManager::Instance().Get();
    // The invite toggle is wired above this check because it does not need the sound manager;
    // without a manager both sliders stay unwired.
    if (!sound) {
        return;
    }
    if (ui::Slider* music = bgmSlider.Get()) {
        music->SetValueWithoutNotify(sound->GetValueSliderBGM());
        music->onValueChanged.Connect(*this, [](float value) {
            // Looked up again on each change instead of captured, so a manager that is gone by
            // then is skipped.
            if (shell::SoundNewManager* manager = shell::SoundNewManager::Instance().Get()) {
                manager->SetSoundBGMUI(value);
            }
        });
    }
    if (ui::Slider* effects = sfxSlider.Get()) {
        effects->SetValueWithoutNotify(sound->GetValueSliderSE());
        effects->onValueChanged.Connect(*this, [](float value) {
            if (shell::SoundNewManager* manager = shell::SoundNewManager::Instance().Get()) {
                manager->SetSoundSEUI(value);
            }
        });
    }
}

void ModuleUISetting::OnClickLogout() {
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->ProcessDisconnect();
    }
}

} // namespace lobby
