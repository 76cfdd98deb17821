/*
 * Drives the opening and closing of the window and leaves the round itself to TXControl. Open
 * shows the board before the controller enters the game, since the controller starts its timers
 * only on a live object. Close puts away the side panels at once, then waits for the chat before
 * FinishClose hides the window and hands the game back.
 */
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"

#include "games/dice/taixiu/TXControl.h"
#include "lobby/social/ChatControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

namespace games::dice {

void ModulePopupUITaiXiu::Awake() {
    // A duplicate returns before the base Awake, so it neither takes over the instance nor sets up
    // the chat.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetNode());
        return;
    }
    instance = *this;
    FloatingMiniGamePopup::Awake();
    if (!txControl) {
        txControl = GetComponent<TXControl>();
    }
    if (lobby::ChatControl* chatControl = chat.chatControl.Get()) {
        chatControl->panelType = kChatPanelType;
    }
}

void ModulePopupUITaiXiu::Open(const shell::BoxedValues& /*args*/) {
    ShowWithBoard(mainBoard.Get());
    AttachDrag(true);
    if (TXControl* controller = txControl.Get()) {
        controller->Show();
    }
    chat.Arrange(*this, mainBoard ? mainBoard->Duration() : 0);
}

void ModulePopupUITaiXiu::OnClickChatTaiXiu() {
    chat.OnClickChat(*this);
}

void ModulePopupUITaiXiu::OnClickShowTracking() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (engine::Ref<shell::PopupManager> popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::Tracking_TaiXiu);
    }
}

void ModulePopupUITaiXiu::Close() {
    AttachDrag(false);
    if (TXControl* controller = txControl.Get()) {
        controller->CloseAllChildPanel();
    }
    // The chat's closing time plus 0.1 s: 0.3 s from the chat gives a wait of 0.4 s before
    // FinishClose.
    const float seconds = chat.CloseWithWindow(*this, mainBoard.Get()) + kHideAfterChatSeconds;
    CloseWithBoard(
        nullptr, [this] { FinishClose(); }, seconds);
}

void ModulePopupUITaiXiu::FinishClose() {
    StopAllRoutines();
    // Hidden first, the controller leaves the game; only then is the game handed back to the dock.
    HideOwnObject();
    if (TXControl* controller = txControl.Get()) {
        controller->Close();
    }
}

} // namespace games::dice
