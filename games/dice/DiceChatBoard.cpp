/*
 * Shows, hides and clears the chat beside a dice window and places the game board to match. Build
 * makes the panel and its unfolding tween, Arrange sets the state for each opening, OnClickChat
 * toggles it and CloseWithWindow folds it away. chatOpen is the state they share. Hiding and
 * centring run as named delayed calls on the host, so each later step can cancel what an earlier
 * one left pending. Those calls capture this object, which must therefore outlive them.
 */
#include "games/dice/DiceChatBoard.h"

#include "core/session/SessionState.h"
#include "games/dice/ChatBoardTiming.h"
#include "lobby/social/ChatControl.h"
#include "lobby/social/ChatControlPrefab.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace games::dice {
namespace {

constexpr std::string_view kCenterCall = "DiceChatCenterBoard";
constexpr std::string_view kHideChatCall = "DiceChatHide";

// One window's centring, not another's.
std::string CenterTweenId(const engine::Component& host) {
    // The host's path keeps two windows' tweens apart, so that killing one leaves the other
    // running.
    return "DiceChatCenterBoard " + host.Path();
}

} // namespace

void DiceChatBoard::Build(engine::Node& root, int panelType, engine::Vec2 centre, engine::Vec2 size, float seconds) {
    engine::Node& node = root.CreateChild("ChatBoard");
    shell::prefab::Place(node, centre, size);
    // Moving the pivot to the left edge makes the scale tween unfold from there. The position
    // shifts by half the width to keep the rectangle in place: centre 460 and width 440 put the
    // pivot at 240.
    node.Rect().SetPivot({0, 0.5f}).SetAnchoredPosition({centre.x - size.x / 2, centre.y});
    chatControl = lobby::BuildChatControl(node, panelType);
    tween::TweenRecipe unfold;
    unfold.property = tween::TweenProperty::Scale;
    unfold.from = engine::Vec3{0.2f, 1, 1};
    unfold.to = {1, 1, 1};
    unfold.duration = seconds;
    unfold.ease = tween::Ease::OutBack;
    // ShowChat starts the tween, so building the window must not.
    unfold.autoPlay = false;
    chatBoardAnim = node.AddComponent<tween::TweenAnimation>(unfold);
    chatPanel = node;
}

void DiceChatBoard::Arrange(engine::Component& host, float boardSeconds) {
    // Calls left from an earlier opening would hide the chat or centre the board after this one
    // has arranged them.
    host.CancelInvoke(kHideChatCall);
    host.CancelInvoke(kCenterCall);
    tween::Tweens::Kill(CenterTweenId(host));
    engine::Node* gameBoard = board.Get();
    if (core::SessionState::InCardGame) {
        if (chatPanel) {
            chatPanel->SetActive(false);
        }
        chatOpen = false;
        host.Invoke(std::string(kCenterCall), boardSeconds, [this, id = CenterTweenId(host)] {
            // The board is looked up again when the call runs, as it may have gone during the
            // delay.
            if (engine::Node* centred = board.Get()) {
                tween::DOAnchorPosX(*centred, 0, kCenterSeconds).SetId(id);
            }
        });
        return;
    }
    if (gameBoard) {
        // An earlier opening in the card-game area may have left the board at x 0, so it goes back
        // beside the chat at its own height.
        gameBoard->Rect().SetAnchoredPosition({boardHomeX, gameBoard->Rect().AnchoredPosition().y});
    }
    ShowChat(host);
    chatOpen = true;
}

void DiceChatBoard::OnClickChat(engine::Component& host) {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (core::SessionState::InCardGame) {
        if (engine::Ref<shell::PopupManager> popups = shell::PopupManager::Instance()) {
            popups->OpenToast(std::string(kCardGameChatToast), kToastSeconds);
        }
        return;
    }
    if (chatOpen) {
        HideChat(host);
    } else {
        ShowChat(host);
    }
    // ShowChat and HideChat leave chatOpen alone; the toggle is made only here.
    chatOpen = !chatOpen;
}

float DiceChatBoard::CloseWithWindow(engine::Component& host, tween::TweenAnimation* boardAnim) {
    host.CancelInvoke(kHideChatCall);
    host.CancelInvoke(kCenterCall);
    // Must come before PlayBoardsBackwards, which turns chatOpen false.
    if (chatOpen && chatControl) {
        chatControl->CleanChatData();
    }
    return PlayBoardsBackwards(boardAnim, chatBoardAnim.Get(), chatOpen);
}

void DiceChatBoard::ShowChat(engine::Component& host) {
    // Reopening while the chat is still folding would otherwise let the pending hide switch the
    // panel off again.
    host.CancelInvoke(kHideChatCall);
    if (chatPanel) {
        chatPanel->SetActive(true);
    }
    if (chatBoardAnim) {
        chatBoardAnim->Restart();
    }
    if (chatControl) {
        chatControl->Show();
    }
}

void DiceChatBoard::HideChat(engine::Component& host) {
    if (chatControl) {
        chatControl->CleanChatData();
    }
    float after = 0;
    if (chatBoardAnim) {
        chatBoardAnim->PlayBackwards();
        after = chatBoardAnim->Duration();
    }
    // The panel stays active until the folding ends; without a tween the delay is 0.
    host.Invoke(std::string(kHideChatCall), after, [this] {
        if (chatPanel) {
            chatPanel->SetActive(false);
        }
    });
}

} // namespace games::dice
