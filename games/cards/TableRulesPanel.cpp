/*
 * Opens and closes the rules panel, with the hiding put off by a named delayed call until the
 * closing animation has played.
 */
#include "games/cards/TableRulesPanel.h"

#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/UiSound.h"

namespace cards {

void TableRulesPanel::Open() {
    // Reopening during the closing animation must drop the pending call, or it would hide the
    // panel just opened.
    CancelInvoke(kCloseCall);
    GetNode().SetActive(true);
    ShowMiniGameButton(false);
    if (tween::TweenAnimation* board = boardAnim.Get()) {
        board->Restart();
    }
}

void TableRulesPanel::Close() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    // Stays 0 when there is no animation, so the closing call is then scheduled without a delay.
    float seconds = 0;
    if (tween::TweenAnimation* board = boardAnim.Get()) {
        board->PlayBackwards();
        seconds = board->Duration();
    }
    Invoke(kCloseCall, seconds, [this] {
        ShowMiniGameButton(true);
        GetNode().SetActive(false);
    });
}

void TableRulesPanel::ShowMiniGameButton(bool shown) {
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (overlay && overlay->miniGameButton) {
        overlay->miniGameButton->SetActive(shown);
    }
}

} // namespace cards
