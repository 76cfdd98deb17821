#include "games/cards/tienlen/TienLenUIControl.h"

#include "games/cards/TableBackButton.h"
#include "games/cards/tienlen/HelpTienLenPanel.h"
#include "games/cards/tienlen/TienLenController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

namespace cards::tienlen {
namespace {

void ClickSound() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
}

void ShowPopup(shell::PopupType type) {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(type);
    }
}

} // namespace

void TienLenUIControl::Start() {
    ShowBackRegistered(false);
}

void TienLenUIControl::SetGameNameText(const std::string& title) {
    if (ui::Text* text = gameNameTxt.Get()) {
        text->SetText(title);
    }
}

void TienLenUIControl::TurnOnCountDownText(bool on) {
    if (!countDownTextArr.empty() && countDownTextArr[0]) {
        countDownTextArr[0]->GetNode().SetActive(on);
    }
}

void TienLenUIControl::ShowBackRegistered(bool registered) {
    ShowBackLook(backBtn.Get(), registered);
}

void TienLenUIControl::OnClickChat() {
    ClickSound();
    ShowPopup(shell::PopupType::ChatPopup);
}

void TienLenUIControl::OnClickBack() {
    ClickSound();
    if (TienLenController* controller = TienLenController::instance.Get()) {
        controller->ProcessExitGame();
    }
}

void TienLenUIControl::OnClickShowMyInfo() {
    ClickSound();
    ShowPopup(shell::PopupType::PlayerProfile);
}

void TienLenUIControl::OnClickSetting() {
    ClickSound();
    ShowPopup(shell::PopupType::Setting);
}

void TienLenUIControl::OnClickGuide() {
    ClickSound();
    if (HelpTienLenPanel* panel = guidePanel.Get()) {
        panel->Open();
    }
}

} // namespace cards::tienlen
