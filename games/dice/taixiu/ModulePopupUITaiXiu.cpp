#include "games/dice/taixiu/ModulePopupUITaiXiu.h"

#include "core/session/SessionState.h"
#include "games/dice/ChatBoardTiming.h"
#include "games/dice/taixiu/TXControl.h"
#include "lobby/social/ChatControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace games::dice {
namespace {

constexpr std::string_view kCenterCall = "CenterBoard";
constexpr std::string_view kHideChatCall = "HideChat";
constexpr std::string_view kCenterTweenId = "TaiXiuCenterBoard";

} // namespace

void ModulePopupUITaiXiu::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(GetNode());
        return;
    }
    instance = *this;
    FloatingMiniGamePopup::Awake();
    if (!txControl) {
        txControl = GetComponent<TXControl>();
    }
    if (lobby::ChatControl* chat = chatControl.Get()) {
        chat->panelType = kChatPanelType;
    }
}

void ModulePopupUITaiXiu::Open(const shell::BoxedValues& /*args*/) {
    ShowWithBoard(mainBoard.Get());
    AttachDrag(true);
    if (TXControl* controller = txControl.Get()) {
        controller->Show();
    }
    ArrangeChat();
}

// Chat is not for the card-game area: there the board stands alone in the middle.
void ModulePopupUITaiXiu::ArrangeChat() {
    CancelInvoke(kHideChatCall);
    CancelInvoke(kCenterCall);
    if (core::SessionState::InCardGame) {
        float after = mainBoard ? mainBoard->Duration() : 0;
        Invoke(std::string(kCenterCall), after, [this] { CenterBoard(); });
        if (chatPanel) {
            chatPanel->SetActive(false);
        }
        isShowChatPanel = false;
        return;
    }
    if (engine::Node* board = BoardNode()) {
        tween::Tweens::Kill(kCenterTweenId);
        board->Rect().SetAnchoredPosition({boardHomeX, board->Rect().AnchoredPosition().y});
    }
    ShowChat();
    isShowChatPanel = true;
}

void ModulePopupUITaiXiu::CenterBoard() {
    if (engine::Node* board = BoardNode()) {
        tween::DOAnchorPosX(*board, 0, kCenterSeconds).SetId(std::string(kCenterTweenId));
    }
}

void ModulePopupUITaiXiu::ShowChat() {
    CancelInvoke(kHideChatCall);
    if (chatPanel) {
        chatPanel->SetActive(true);
    }
    if (chatBoard) {
        chatBoard->Restart();
    }
    if (lobby::ChatControl* chat = chatControl.Get()) {
        chat->Show();
    }
}

void ModulePopupUITaiXiu::HideChat() {
    if (lobby::ChatControl* chat = chatControl.Get()) {
        chat->CleanChatData();
    }
    float after = 0;
    if (chatBoard) {
        chatBoard->PlayBackwards();
        after = chatBoard->Duration();
    }
    Invoke(std::string(kHideChatCall), after, [this] {
        if (chatPanel) {
            chatPanel->SetActive(false);
        }
    });
}

void ModulePopupUITaiXiu::OnClickChatTaiXiu() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (core::SessionState::InCardGame) {
        if (engine::Ref<shell::PopupManager> popups = shell::PopupManager::Instance()) {
            popups->OpenToast(std::string(kCardGameChatToast), kToastSeconds);
        }
        return;
    }
    if (isShowChatPanel) {
        HideChat();
    } else {
        ShowChat();
    }
    isShowChatPanel = !isShowChatPanel;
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
    CancelInvoke(kHideChatCall);
    if (lobby::ChatControl* chat = chatControl.Get(); chat && isShowChatPanel) {
        chat->CleanChatData();
    }
    float seconds = PlayBoardsBackwards(mainBoard.Get(), chatBoard.Get(), isShowChatPanel) + kHideAfterChatSeconds;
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

engine::Node* ModulePopupUITaiXiu::BoardNode() const {
    return mainBoard ? &mainBoard->GetNode() : nullptr;
}

} // namespace games::dice
