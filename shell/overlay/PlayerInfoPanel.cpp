#include "shell/overlay/PlayerInfoPanel.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/MarkupEscape.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"

namespace shell {
namespace {

constexpr const char* kRemoveFriend = "Xóa bạn";
constexpr const char* kAddFriend = "Thêm bạn";

// The canned status line of a player id; a negative id still picks a line instead of reaching before the list.
std::string_view StatusLine(std::int64_t playerId) {
    const auto count = static_cast<std::int64_t>(core::SessionState::CannedChatLines.size());
    return core::SessionState::CannedChatLines[static_cast<std::size_t>(((playerId % count) + count) % count)];
}

} // namespace

void PlayerInfoPanel::showPlayerInfo(const std::string& nickname, std::int64_t chip, std::int64_t secondMoney,
                                     std::int64_t playerId, bool isFriend, const std::string& avatar,
                                     const std::string& mode) {
    if (mode == "me") {
        if (auto popups = PopupManager::Instance()) {
            popups->ShowPopup(PopupType::PlayerProfile);
        }
        return;
    }
    smallInfo_btnList[0]->GetNode().SetActive(true);
    smallInfo_btnList[1]->GetNode().SetActive(false);
    smallInfo_btnList[2]->GetNode().SetActive(false);

    // The kick control acts only on the player of a "kick" call: an earlier player's action never stays on it.
    ui::Button& kick = *smallInfo_btnList[kKickControl];
    kick.onClick.RemoveAllListeners();
    if (mode == "kick") {
        kick.onClick.Connect(overlay_, [this, nickname] { Kick(nickname); });
    }
    blackPanel->SetActive(true);

    smallInfoPanel_textList[0]->SetText(core::EscapeMarkup(nickname)); // typed by that player
    smallInfoPanel_textList[1]->SetText(std::string(StatusLine(playerId)));
    smallInfoPanel_textList[2]->SetText(core::NetworkHub::FormatThousands(std::to_string(chip)));
    smallInfoPanel_textList[3]->SetText(core::NetworkHub::FormatThousands(std::to_string(secondMoney)));
    smallInfoPanel_textList[4]->SetText(isFriend ? kRemoveFriend : kAddFriend);

    ui::Button& befriend = *smallInfo_btnList[kFriendControl];
    befriend.onClick.RemoveAllListeners();
    befriend.onClick.Connect(overlay_,
                             [this, nickname, playerId, isFriend] { ToggleFriend(nickname, playerId, isFriend); });

    engine::Node& panel = *smallInfoPanel;
    panel.Rect().SetLocalScale({0, 0, 0});
    panel.SetActive(true);
    tween::DOScale(panel, 1, 0.25f).SetEase(tween::Ease::OutBack);
    smallInfo_imageList[0]->SetSprite(avatar);
}

void PlayerInfoPanel::Kick(const std::string& nickname) {
    core::CommandMessage message("KICK_PLAYER");
    message.WriteHeader();
    message.WriteAsciiString(nickname);
    overlay_.Send(message, {}, core::Reply::None, core::Loading::Shown);
    HidePanel();
}

void PlayerInfoPanel::ToggleFriend(const std::string& nickname, std::int64_t playerId, bool isFriend) {
    HidePanel();
    core::CommandMessage message(isFriend ? core::CommandName("FRIEND.DELETE") : core::CommandName("FRIEND.CREATE"));
    message.WriteHeader();
    message.WriteLong(playerId);
    message.WriteAsciiString(nickname);
    // Any reply flips the label; its content is not read.
    overlay_.Send(
        message,
        [this, isFriend](core::IncomingMessage&) {
            smallInfoPanel_textList[4]->SetText(isFriend ? kAddFriend : kRemoveFriend);
        },
        core::Reply::Awaited, core::Loading::Shown);
}

void PlayerInfoPanel::HidePanel() {
    blackPanel->SetActive(false);
    smallInfoPanel->SetActive(false);
}

void PlayerInfoPanel::closeSmallInfo(bool closeBlackPanel) {
    engine::Node& panel = *smallInfoPanel;
    tween::DOScale(panel, 0, 0.1f).OnComplete([this, closeBlackPanel] {
        smallInfoPanel->SetActive(false);
        if (closeBlackPanel) {
            blackPanel->SetActive(false);
        }
    });
}

} // namespace shell
