#include "lobby/tables/TableList.h"

#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/GameTextHelper.h"
#include "core/util/MarkupEscape.h"
#include "lobby/tables/CardGames.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"

#include <string>
#include <utility>

namespace lobby {
namespace {

using core::SessionState;

constexpr const char* kBadBetText = "Lời mời có mức cược không hợp lệ.";
constexpr const char* kUnknownGameText = "Lời mời vào trò chơi này không được hỗ trợ.";

void Refuse(const char* text) {
    core::NetworkHub::ShowAlert(text, false);
}

} // namespace

std::string TableList::FormattedAmount(std::int32_t betIndex) const {
    return core::NetworkHub::FormatThousands(std::to_string(AmountAt(betIndex)));
}

void TableList::ProcessAcceptInvite() {
    if (transPanel && transPanel->ActiveSelf()) {
        return; // a quick play began before the bets came: the invitation is dropped
    }
    auto* overlay = shell::LoadingControl::instance.Get();
    if (!overlay || !overlay->GetInviteData()) {
        return;
    }
    const shell::InviteCardGameData invite = *overlay->GetInviteData();
    if (!HasBetIndex(invite.betAmountID)) {
        Refuse(kBadBetText);
        return;
    }
    AskToJoin("Xác nhận tham gia chơi với mức cược " + FormattedAmount(invite.betAmountID) + "?",
              shell::NoticeType::Normal, invite);
}

void TableList::OnInviteReceived(const shell::InviteCardGameData& invite) {
    if (!FindCardGame(invite.gameName)) {
        Refuse(kUnknownGameText);
        return;
    }
    // The nickname is the inviter's own choice: it shows as typed and styles nothing.
    const std::string inviter = core::EscapeMarkup(invite.playerInvited);
    std::string question;
    if (invite.gameName == SessionState::CurrentGameCode) {
        if (!HasBetIndex(invite.betAmountID)) {
            Refuse(kBadBetText);
            return;
        }
        question = "Bạn nhận được lời mời chơi từ người chơi " + inviter + " ở mức cược " +
                   FormattedAmount(invite.betAmountID) + ". Bạn có muốn tham gia không?";
    } else {
        // The amount belongs to the other game's bets, which come only once the session has moved to it: the
        // question names the game, as the lobby's does, and the amount is confirmed when the bets are in.
        question = "Bạn nhận được lời mời chơi " + core::GameTextHelper::GameDisplayName(invite.gameName) +
                   " từ người chơi " + inviter + ". Bạn có muốn tham gia không?";
    }
    AskToJoin(std::move(question), shell::NoticeType::YesNo, invite);
}

void TableList::AskToJoin(std::string question, shell::NoticeType type, const shell::InviteCardGameData& invite) {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->OpenNotification(
            std::move(question),
            [self = engine::Ref<TableList>(this), invite] {
                if (self) {
                    self->AcceptInviteChecked(invite);
                }
            },
            type);
    }
}

void TableList::AcceptInviteChecked(const shell::InviteCardGameData& invite) {
    if (!FindCardGame(invite.gameName)) {
        Refuse(kUnknownGameText);
        return;
    }
    if (invite.gameName != SessionState::CurrentGameCode) {
        SwitchToInvitedGame(invite);
        return;
    }
    if (!HasBetIndex(invite.betAmountID)) {
        Refuse(kBadBetText);
        return;
    }
    AcceptInvite(invite);
}

void TableList::AcceptInvite(const shell::InviteCardGameData& invite) {
    const std::int32_t amount = AmountAt(invite.betAmountID);
    SessionState::CurrentBet = std::to_string(amount);
    SessionState::CurrentZone = invite.roomID;
    // The table's path carries its zone, so no ENTER_SIBLING_PLACE goes first.
    getTableData(TableListEntry{invite.tableID, "", 0, amount, 0, true, 0}, invite.pass);
}

void TableList::SwitchToInvitedGame(const shell::InviteCardGameData& invite) {
    // Up from this game's zone to the lobby level, then down into the invited game as from the lobby menu; its
    // bets arrive with the invitation pending and the amount is confirmed from them.
    EnterParentPlace();
    EnterParentPlace();
    SessionState::CurrentGameCode = invite.gameName;
    SessionState::CurrentGameTitle = core::GameTextHelper::GameDisplayName(invite.gameName);
    SessionState::CurrentPlace = shell::SceneName(shell::SceneId::Lobby);
    if (gameNameFull) {
        gameNameFull->SetText(SessionState::CurrentGameTitle);
    }
    if (auto* overlay = shell::LoadingControl::instance.Get()) {
        overlay->invitations.acceptedInvite = invite;
        SessionState::InvitePending = true;
    }
    betAmounts.clear();
    ShowBetButtons({}); // the old game's bets are gone
    getBetAmtList();
}

} // namespace lobby
