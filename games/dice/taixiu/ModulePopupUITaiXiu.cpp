#include "games/dice/taixiu/ModulePopupUITaiXiu.h"

#include "games/dice/ChatBoardTiming.h"
#include "games/dice/taixiu/TXControl.h"
#include "platform/tween/TweenAnimation.h"

namespace games::dice {

void ModulePopupUITaiXiu::Awake() {
    FloatingMiniGamePopup::Awake();
    if (!txControl) {
        txControl = GetComponent<TXControl>();
    }
}

void ModulePopupUITaiXiu::Open(const shell::BoxedValues& /*args*/) {
    ShowWithBoard(boardAnim.Get());
    AttachDrag(true);
    if (TXControl* controller = txControl.Get()) {
        controller->Show();
    }
}

void ModulePopupUITaiXiu::Close() {
    AttachDrag(false);
    float seconds = PlayBoardsBackwards(boardAnim.Get(), chatBoard.Get(), chatOpen) + kHideAfterChatSeconds;
    CloseWithBoard(
        nullptr,
        [this] {
            StopAllRoutines();
            // Hidden first, the controller leaves the game; only then is the game handed back to the dock.
            HideOwnObject();
            if (TXControl* controller = txControl.Get()) {
                controller->Close();
            }
        },
        seconds);
}

} // namespace games::dice
