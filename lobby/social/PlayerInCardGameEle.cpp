/*
 * Writes a player's data into the parts of a card-table seat and runs its timed chat and emoji
 * bubbles. Both bubbles use the one coroutine ShowBubble, which learns through a member pointer
 * which handle it must empty at the end; a filled handle therefore means that bubble's timer is
 * running. TurnOnChat and TurnOnEmoji call HideBubbles before starting a timer, so a new bubble
 * replaces the one on show.
 */
#include "lobby/social/PlayerInCardGameEle.h"

#include "core/session/NetworkHub.h"
#include "lobby/social/ChatLine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"

#include <optional>
#include <utility>

namespace lobby {
namespace {

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void SetText(const engine::Ref<ui::Text>& text, std::string value, std::string_view font) {
    if (!text) {
        return;
    }
    if (!font.empty()) {
        text->SetFont(std::string(font));
    }
    text->SetText(std::move(value));
}

} // namespace

void PlayerInCardGameEle::Start() {
    if (avatarImg) {
        if (const shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            // Id 0 supplies the picture for a seat not yet filled. It goes in as the sprite, while
            // SetPlayerInfo sets the override sprite, so the two calls do not write the same
            // property.
            avatarImg->SetSprite(overlay->GetAvatarImage(0));
        }
    }
}

void PlayerInCardGameEle::TurnOnAvatar(bool on) {
    if (avatarImg) {
        avatarImg->GetNode().SetActive(on);
    }
    SetActive(emptySlot, !on);
}

void PlayerInCardGameEle::SetPlayerInfo(std::int64_t playerId, std::string_view nickName, std::int64_t chipBalance,
                                        bool isOwner) {
    TurnOnAvatar(true);
    if (avatarImg) {
        if (const shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            avatarImg->SetOverrideSprite(overlay->GetAvatarImage(playerId));
        }
    }
    SetActive(infoObj, true);
    SetText(userNameTxt, core::NetworkHub::Ellipsize(nickName, kNameLength), {});
    SetText(balanceTxt, core::NetworkHub::FormatThousands(std::to_string(chipBalance)), {});
    // Set for both outcomes, so a seat that changes hands loses the mark of the previous owner.
    SetActive(ownerObj, isOwner);
}

void PlayerInCardGameEle::SetEarnText(std::string text, std::string_view font) {
    SetText(earnValueTxt, std::move(text), font);
}

void PlayerInCardGameEle::SetPointText(std::string text, std::string_view font) {
    SetText(pointValueTxt, std::move(text), font);
}

void PlayerInCardGameEle::TurnOnChat(std::string text) {
    if (!chatBoard) {
        return;
    }
    if (engine::Node* first = chatBoard->FirstChild()) {
        if (auto* line = first->GetComponent<ui::Text>()) {
            line->SetText(std::move(text));
        }
    }
    // The old timer has to stop before the new one starts. With lines at 0 s and 3 s, the first
    // timer would otherwise hide the second line at 5 s, after 2 s; this way it stays until 8 s.
    HideBubbles();
    chatRoutine = StartRoutine(ShowBubble(chatBoard, &PlayerInCardGameEle::chatRoutine));
}

void PlayerInCardGameEle::TurnOnEmoji(int index) {
    std::optional<std::string> sprite = chat::EmojiSprite(index);
    if (!sprite || !emojiImg) {
        return;
    }
    emojiImg->SetOverrideSprite(*sprite);
    HideBubbles();
    emojiRoutine = StartRoutine(ShowBubble(&emojiImg->GetNode(), &PlayerInCardGameEle::emojiRoutine));
}

void PlayerInCardGameEle::HideBubbles() {
    if (chatRoutine) {
        // A stopped routine never reaches the end of ShowBubble, so its two closing steps are done
        // here instead: the handle is emptied and the bubble hidden.
        StopRoutine(std::exchange(chatRoutine, {}));
        SetActive(chatBoard, false);
    }
    if (emojiRoutine) {
        StopRoutine(std::exchange(emojiRoutine, {}));
        if (emojiImg) {
            emojiImg->GetNode().SetActive(false);
        }
    }
}

// The bubble is taken by value so that the coroutine keeps its own reference across the wait; the
// caller's argument is gone by then.
engine::Routine PlayerInCardGameEle::ShowBubble(engine::Ref<engine::Node> bubble,
                                                engine::RoutineHandle PlayerInCardGameEle::*timer) {
    SetActive(bubble, true);
    co_await engine::RealSeconds{kBubbleSeconds};
    SetActive(bubble, false);
    // Emptied on normal completion, so that a later HideBubbles does not stop a routine that has
    // already ended.
    this->*timer = {};
}

} // namespace lobby
