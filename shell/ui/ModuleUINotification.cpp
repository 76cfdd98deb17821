/*
 * Runs a message dialog from being shown to being hidden. Init picks the buttons for the current
 * mode, a button press goes through Press, and Press starts the timed close and then runs that
 * button's action. The handle closing_ links the two ends: Init and StartClosing both stop the
 * routine it names, so no older close can hide a newer message.
 */
#include "shell/ui/ModuleUINotification.h"

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <utility>

namespace shell {
namespace {

void ShowIf(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(shown);
    }
}

void ClearCurrentPopup() {
    if (engine::Ref<PopupManager> manager = PopupManager::Instance()) {
        manager->currentPopup = PopupType::None;
    }
}

} // namespace

void ModuleUINotification::OnStart() {
    if (ui::Button* ok = okBtn.Get()) {
        ok->onClick.Connect(*this, [this] { ClickBtnYes(); });
    }
}

void ModuleUINotification::Init() {
    // A close begun by an earlier press would hide this new message when it ends.
    if (closing_) {
        StopRoutine(closing_);
        closing_ = {};
    }
    GetNode().SetActive(true);
    PlayUiSound(SoundType::ShowPopUp);
    if (tween::TweenAnimation* board = boardAnim.Get()) {
        board->Restart();
    }
    engine::Node* ok = okBtn ? &okBtn->GetNode() : nullptr;
    switch (typeNotice) {
    case NoticeType::YesNo:
        ShowIf(yesNoBar, true);
        ShowIf(reverseYesNoBar, false);
        ShowIf(ok, false);
        break;
    case NoticeType::Normal:
        ShowIf(ok, true);
        ShowIf(yesNoBar, false);
        ShowIf(reverseYesNoBar, false);
        break;
    }
}

void ModuleUINotification::ClickBtnYes() {
    Press(ClickYes, false);
}

void ModuleUINotification::ClickBtnNo() {
    Press(ClickNo, true);
}

void ModuleUINotification::CloseNoti() {
    if (typeNotice == NoticeType::YesNo) {
        ClickBtnNo();
    } else {
        ClickBtnYes();
    }
}

bool ModuleUINotification::IsClosing() const {
    return closing_ && IsRunning(closing_);
}

void ModuleUINotification::Press(Action& action, bool clearAfter) {
    PlayUiSound(SoundType::ClickButton);
    // With the object hidden there is no closing to play, so the sound and the popup state are
    // settled at once.
    if (GetNode().ActiveInHierarchy()) {
        StartClosing();
    } else {
        PlayUiSound(SoundType::HidePopUp);
        ClearCurrentPopup();
    }
    // The action runs while the dialog closes, and may fill and show it again.
    if (!action) {
        return;
    }
    // The action may refill ClickYes or ClickNo, so a copy is run; otherwise the function would be
    // replaced while it executes.
    Action run = action;
    // Cleared before the run, so a new ClickNo set by the action survives. A second press of No
    // finds nothing to run.
    if (clearAfter) {
        action = nullptr;
    }
    run();
}

void ModuleUINotification::StartClosing() {
    if (closing_) {
        StopRoutine(closing_);
    }
    closing_ = StartRoutine(CloseSequence());
}

engine::Routine ModuleUINotification::CloseSequence() {
    if (tween::TweenAnimation* board = boardAnim.Get()) {
        board->PlayBackwards();
    }
    PlayUiSound(SoundType::HidePopUp);
    co_await engine::RealSeconds{BoardSeconds()};
    // Forgotten before the object is hidden, so a later Init does not try to stop a finished
    // close.
    closing_ = {};
    ClearCurrentPopup();
    GetNode().SetActive(false);
}

float ModuleUINotification::BoardSeconds() const {
    tween::TweenAnimation* board = boardAnim.Get();
    return board ? board->Duration() : 0;
}

} // namespace shell
