/*
 * Turns messages the server sends unasked into currency updates, session events, popups and calls
 * to the open card table. The Register functions bind each command to a handler, which reads the
 * fields in wire order and then acts. Handlers other than the invitation's check for the loading
 * overlay before they read anything. Pushes that go to several events are copied first, one copy
 * per event, because reading a message uses it up.
 */
#include "lobby/lobby/SessionPushHandlers.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/services/EventDispatcher.h"
#include "core/services/UiEventId.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/GameTextHelper.h"
#include "core/util/MarkupEscape.h"
#include "lobby/lobby/TableBalanceHooks.h"
#include "platform/engine/Component.h"
#include "shell/overlay/InviteCardGameData.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace lobby {
namespace {

using core::IncomingMessage;
using core::SessionState;

// For handlers that need the overlay to exist but do not call it; those that do call it take the
// pointer with Get() instead.
bool OverlayPresent() {
    return static_cast<bool>(shell::LoadingControl::instance);
}

// An independent reader of what `push` has not read yet.
IncomingMessage CopyOf(const IncomingMessage& push) {
    return IncomingMessage(push.CopyUnreadAsFrame());
}

// All copies are made before the first event is raised, so no listener's reads can reach another's.
template <std::size_t N> std::array<IncomingMessage, N> CopiesOf(const IncomingMessage& push) {
    // The index pack only sets how often CopyOf runs: N = 3 expands to three calls, and each index
    // is discarded. Filling the array in its initialiser means IncomingMessage needs no default
    // constructor.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<IncomingMessage, N>{((void)I, CopyOf(push))...};
    }
    (std::make_index_sequence<N>{});
}

} // namespace

void SessionPushHandlers::RegisterPotHandler(core::GameClient& client) {
    client.AddSessionHandler("MINIGAME.POT_CHANGED", OnMiniGamePotChanged);
}

void SessionPushHandlers::RegisterHandlers(core::GameClient& client, engine::Component& lobby) {
    client.AddSessionHandler("BALANCE_CHANGED", OnBalanceChanged);
    client.AddSessionHandler("GAME.EXIT", OnGameExit);
    client.AddSessionHandler("NOTIFY_ALL", OnNotifyAll);
    client.AddSessionHandler("ALERT", OnAlert);
    // Session-wide like the others: invitations reach the table lists and tables long after the lobby is gone.
    client.AddSessionHandler("INVITE", [sender = engine::Ref<engine::Component>(&lobby)](IncomingMessage& push) {
        OnInvite(push, sender.Get());
    });
}

void SessionPushHandlers::RegisterBroadcastHandler(core::GameClient& client) {
    client.AddSessionHandler("BROADCAST", OnBroadcast);
}

void SessionPushHandlers::RegisterChatHandler(core::GameClient& client) {
    client.AddSessionHandler("CHAT.MSG", OnChatMessage);
}

void SessionPushHandlers::OnBalanceChanged(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    const std::int32_t seatSlot = push.ReadByte();
    const std::int64_t chips = push.ReadLong();
    const std::int64_t second = push.ReadLong();
    // Only a negative slot updates the stored currencies: slot -1 with 500 and 20 sets "chip" to
    // 500 and "man" to 20, while slot 2 leaves both as they were. They are stored before the table
    // hook runs, so a hook that reads them sees the new amounts.
    if (seatSlot < 0) {
        SessionState::SetCurrency("chip", chips);
        SessionState::SetCurrency("man", second);
    }
    // The open table of the current game takes every slot, the player's own (negative) one too.
    TableBalanceHooks::Call(SessionState::CurrentGameCode, seatSlot, chips, second);
}

void SessionPushHandlers::OnGameExit(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    // The byte is not used, but it must be read to bring the reader to the long behind it.
    push.ReadByte();
    const std::int64_t value = push.ReadLong();
    std::string text = push.ReadUnicodeString();
    // Keeps the low 32 bits of the long: 4294967301, which is 2^32 + 5, arrives as 5.
    SessionState::GameExitReceived.Raise(text, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

void SessionPushHandlers::OnNotifyAll(IncomingMessage& push) {
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (!overlay) {
        return;
    }
    push.ReadByte();
    std::string playerName = push.ReadUnicodeString();
    std::string betLevel = push.ReadUnicodeString();
    std::string amount = push.ReadUnicodeString();
    std::string gameName = push.ReadUnicodeString();
    // The banner takes the game name, last on the wire, second.
    overlay->showNotifyAll(playerName, gameName, betLevel, amount);
}

void SessionPushHandlers::OnAlert(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    std::string text = push.ReadUnicodeString();
    push.ReadByte();
    core::NetworkHub::ShowAlert(text, false);
}

// Reads the whole invitation, then routes it by the overlay's current path: in the lobby it
// becomes a yes/no popup, elsewhere a UI event for the open screen. It is dropped when
// GetCanInviteCardGame says no, or when there is no overlay.
void SessionPushHandlers::OnInvite(IncomingMessage& push, engine::Component* sender) {
    shell::InviteCardGameData invite;
    invite.playerInvited = push.ReadAsciiString();
    invite.roomID = push.ReadByte();
    invite.tableID = push.ReadShort();
    invite.pass = push.ReadUnicodeString();
    // The type is a number on the wire but text in the invitation, so 7 becomes "7".
    invite.gameType = std::to_string(push.ReadByte());
    invite.betAmountID = push.ReadByte();
    invite.gameName = push.ReadUnicodeString();
    if (!core::GameTextHelper::GetCanInviteCardGame()) {
        return;
    }
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (!overlay) {
        return;
    }
    if (overlay->_CurrentPath != "Lobby") {
        // A table list (or a table) acts on it itself.
        if (auto dispatcher = core::EventDispatcher::Instance()) {
            // The payload travels as std::any, so a listener must cast it to exactly
            // shell::InviteCardGameData. The sender may be null, since the lobby that registered
            // the handler may be gone.
            dispatcher->PostEvent(core::UiEventId::AcceptInviteAtCardGame, sender, std::any(std::move(invite)));
        }
        return;
    }
    auto popups = shell::PopupManager::Instance();
    if (!popups) {
        return;
    }
    // The nickname is the inviter's own choice: it shows as typed and styles nothing.
    std::string question = "Bạn nhận được lời mời chơi " + core::GameTextHelper::GameDisplayName(invite.gameName) +
                           " từ người chơi " + core::EscapeMarkup(invite.playerInvited) +
                           ". Bạn có muốn tham gia không?";
    // The question is finished before this call because it reads fields of the invitation that the
    // callback's capture moves away.
    popups->OpenNotification(
        std::move(question),
        [invite = std::move(invite)] {
            // The answer can come long after the question, so the overlay is looked up again then
            // instead of being captured.
            if (shell::LoadingControl* live = shell::LoadingControl::instance.Get()) {
                live->CatchInviteCardgame(invite);
            }
        },
        shell::NoticeType::YesNo);
}

void SessionPushHandlers::OnBroadcast(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    // The push itself is not read here, so every copy starts at the first field of the body.
    auto copies = CopiesOf<3>(push);
    SessionState::Broadcast1.Raise(std::move(copies[0]));
    SessionState::Broadcast2.Raise(std::move(copies[1]));
    SessionState::TableChat.Raise(std::move(copies[2]));
}

void SessionPushHandlers::OnChatMessage(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    // The count must match the raises below, as each one moves out its own element.
    auto copies = CopiesOf<2>(push);
    SessionState::ChatMessage1.Raise(std::move(copies[0]));
    SessionState::ChatMessage2.Raise(std::move(copies[1]));
}

void SessionPushHandlers::OnMiniGamePotChanged(IncomingMessage& push) {
    if (!OverlayPresent()) {
        return;
    }
    // Read before the copies are made, so all five start just behind this byte; copied earlier,
    // each listener would meet it first.
    push.ReadByte();
    auto copies = CopiesOf<5>(push);
    SessionState::SlotPotChanged.Raise(std::move(copies[0]));
    SessionState::TopPotChanged.Raise(std::move(copies[1]));
    SessionState::MiniPokerPotChanged.Raise(std::move(copies[2]));
    SessionState::SupernovaPotChanged.Raise(std::move(copies[3]));
    SessionState::Slot3x3PotChanged.Raise(std::move(copies[4]));
}

} // namespace lobby
