/*
 * Null-tolerant access to the table's widgets; the back button plays its click sound and leaves
 * the exit to the controller instance.
 */
#include "games/cards/phom/PhomUIControl.h"

#include "games/cards/phom/PhomController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/UiSound.h"

namespace cards::phom {

engine::Node* PhomUIControl::FaceDownHand(int viewSeat) const {
    // Entry 0 is the own card template, so seat 0 is refused; with four entries, seat 4 gives null
    // too.
    if (viewSeat < 1 || viewSeat >= static_cast<int>(playerHandCardArr.size())) {
        return nullptr;
    }
    return playerHandCardArr[static_cast<std::size_t>(viewSeat)].Get();
}

void PhomUIControl::TurnOnCountDownText(bool on) {
    if (ui::Text* text = countDownTxt.Get()) {
        text->GetNode().SetActive(on);
    }
}

void PhomUIControl::OnClickBack() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (PhomController* controller = PhomController::instance.Get()) {
        controller->ProcessExitGame();
    }
}

} // namespace cards::phom
