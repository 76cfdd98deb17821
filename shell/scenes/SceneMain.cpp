/*
 * Turns a press of the back key into one step back in the lobby, asking the popup service first
 * and the menu's panel stack second.
 */
#include "shell/scenes/SceneMain.h"

#include "core/services/KeepFirstInstance.h"

#include "platform/engine/Input.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/ui/PanelUGUIControl.h"
#include "shell/ui/PopupManager.h"

namespace shell {

void SceneMain::Awake() {
    core::ClaimInstance(instance, *this); // a later one stays, but the first is the one reached
}

void SceneMain::Update(float /*deltaTime*/) {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        OnBackKey();
    }
}

void SceneMain::OnBackKey() {
    auto popups = PopupManager::Instance();
    if (popups && popups->currentPopup != PopupType::None) {
        popups->CloseAllPopups();
        // One press does one thing: closing popups leaves the panel stack where it was.
        return;
    }
    if (MainMenuCanvas* menu = mainMenuCanvas.Get(); menu && menu->screenControl) {
        menu->screenControl->BackGlobalWindow();
    }
}

} // namespace shell
