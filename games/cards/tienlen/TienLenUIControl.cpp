/*
 * Handles the countdown's visibility and the back button; both do nothing further when their
 * target, text entry 0 or the current controller, is missing, though the click sound still plays.
 */
#include "games/cards/tienlen/TienLenUIControl.h"

#include "games/cards/tienlen/TienLenController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shell/ui/UiSound.h"

namespace cards::tienlen {

void TienLenUIControl::TurnOnCountDownText(bool on) {
    if (!countDownTextArr.empty() && countDownTextArr[0]) {
        countDownTextArr[0]->GetNode().SetActive(on);
    }
}

void TienLenUIControl::OnClickBack() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (TienLenController* controller = TienLenController::instance.Get()) {
        controller->ProcessExitGame();
    }
}

} // namespace cards::tienlen
