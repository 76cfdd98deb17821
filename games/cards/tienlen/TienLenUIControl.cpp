#include "games/cards/tienlen/TienLenUIControl.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace cards::tienlen {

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
    ui::Button* back = backBtn.Get();
    if (!back || back->GetNode().ChildCount() < 2) {
        return;
    }
    back->GetNode().Child(0)->SetActive(!registered);
    back->GetNode().Child(1)->SetActive(registered);
}

} // namespace cards::tienlen
