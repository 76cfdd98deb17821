// The board's seats as the player reaches them: a profile or an invitation, the invite panel, seat chat.
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardWidgets.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/CardTableFrames.h"
#include "lobby/social/ChatLine.h"
#include "lobby/social/PlayerProfileMessages.h"
#include "lobby/social/SeatChatBubble.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"

#include <optional>
#include <string>
#include <utility>

namespace cards::tienlenboard {

using widgets::At;
using widgets::SetShown;
// A tap on an avatar ends in one of three ways. A seat without a record sends an invitation, the
// own seat opens the profile from session data, and another player's seat asks the server first
// and opens the panel when the reply comes. The record test comes before the own-seat test, so
// view seat 0 with nobody recorded there also leads to the invitation.
void BoardManager::showPlayerInfo(int viewSeat) {
    if (!IsSeat(viewSeat)) {
        return;
    }
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    // The seat counts as occupied only if seatTaken says so and a record exists; the index is
    // valid because IsSeat has passed.
    const TablePlayerRecord* record = seatTaken[static_cast<std::size_t>(viewSeat)] ? PlayerAt(viewSeat) : nullptr;
    const ui::Image* avatarImage = At(playerAvatarList, viewSeat);
    const std::string avatar = avatarImage ? avatarImage->SpriteName() : std::string();
    if (!record) {
        if (overlay) {
            overlay->sendInvite();
        }
        return;
    }
    if (viewSeat == 0) {
        if (overlay) {
            overlay->showPlayerInfo(core::SessionState::UserName, core::SessionState::Chip, core::SessionState::Man,
                                    core::SessionState::UserId, true, avatar, "me");
        }
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    // The reply comes later, when the player may have left the seat, so the lambda holds copies of
    // the record and the sprite name instead of pointers. The mode is fixed at the tap too: "kick"
    // if the own server seat is the owner's at that moment, otherwise empty.
    client->Send(
        lobby::profile::ProfileRequest(record->PlayerId()), *this,
        [player = *record, avatar,
         mode = std::string(mySvSlot == ownerSvSlot ? "kick" : "")](core::IncomingMessage& reply) {
            // Only the friend flag is taken from the reply here; name and balances come from the
            // copied record. The overlay is looked up again because the pointer from the tap may
            // be stale by now.
            const bool isFriend = cards::frames::ReadProfileFriendFlag(reply);
            if (shell::LoadingControl* panel = shell::LoadingControl::instance.Get()) {
                panel->showPlayerInfo(player.NickName(), player.ChipBalance(), player.StarBalance(), player.PlayerId(),
                                      isFriend, avatar, mode);
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// The panel keeps its own content: the player list is read past.
void BoardManager::openInvitePanel(bool open) {
    if (open) {
        core::GameClient* client = core::NetworkHub::Client();
        if (!client) {
            return;
        }
        core::CommandMessage list("LIST_ZONE_PLAYER");
        list.WriteHeader();
        client->Send(
            std::move(list), *this,
            [](core::IncomingMessage& reply) {
                // The reads advance through the message, so their order and widths must match an
                // entry's eight fields. A count of 2 makes sixteen reads, a count of 0 none.
                const int count = reply.ReadByte();
                for (int i = 0; i < count; ++i) {
                    reply.ReadLong();
                    reply.ReadAsciiString();
                    reply.ReadByte();
                    reply.ReadLong();
                    reply.ReadShort();
                    reply.ReadByte();
                    reply.ReadByte();
                    reply.ReadAsciiString();
                }
            },
            core::Reply::Awaited, core::Loading::Shown);
        return;
    }
    engine::Node* panel = invitePanel.Get();
    if (!panel) {
        return;
    }
    // The slide ends at y -960, the place where the scene first puts the panel. It is switched off
    // only on completion, otherwise the slide would not be seen, and the Ref is tested because the
    // node may be gone after 0.35 seconds.
    tween::DOAnchorPos(*panel, {0, -960}, 0.35f).OnComplete([ref = engine::Ref<engine::Node>(panel)] {
        if (ref) {
            ref->SetActive(false);
        }
    });
}

// The session's table chat (while the chat popup is closed): a line as a bubble, an emoji by its picture.
void BoardManager::OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji) {
    lobby::ForSeatChat(text, emoji, [&](const std::string& line, const std::string& index, const std::string& sprite) {
        showChatPanels(nickName, line, index, sprite);
    });
}

// The emoji index is not needed: text and sprite decide what appears. The seat found by nickname
// indexes both chat lists, and a sender without a seat at the table shows nothing.
void BoardManager::showChatPanels(const std::string& nickName, const std::string& text, const std::string&,
                                  const std::string& sprite) {
    const std::optional<int> seat = SeatOfNickName(nickName);
    if (!seat) {
        return;
    }
    lobby::ShowSeatChat(*this, At(chatPanels, *seat), At(chatImoIco, *seat), text, sprite);
}

} // namespace cards::tienlenboard
