/*
 * Connects a card table session to the board's widgets and to the server. registerHandler ties
 * server commands to handlers, which read their fields in order and turn server seats into view
 * seats through ToViewSlot or RotateSlot before they touch a widget. The session reaches the seat
 * widgets through BoardSeats, which refers back to the board that owns it. Entering a table leads
 * to a request for its data, where ReadBoard takes the board's own part and ResumeTable brings
 * back a running turn. The matchRunning and dealing flags and handIds together decide whether the
 * player counts as being in a match.
 */
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardWidgets.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/tienlenboard/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/UiSound.h"

#include <string>
#include <utility>

namespace cards::tienlenboard {

using widgets::At;
using widgets::SetShown;
namespace {

CardTableConfig BoardConfig() {
    CardTableConfig config;
    config.seatCount = BoardManager::kSeats;
    config.placeCode = "TLMN";
    config.titlePrefix = "TLMN - ";
    // No game code: the lobby's balance router serves the other Tiến Lên table of the same game code.
    config.newCountdownStopsRunning = false;
    return config;
}

} // namespace

// The seats as the session sees them: the board's widget arrays, filled by the player manager.
class BoardSeats final : public CardTableSeats {
public:
    explicit BoardSeats(BoardManager& board) : board_(board) {}

    void Fill(int viewSeat, const TablePlayerRecord& record) override {
        // Without a PlayerManager the seat keeps what it showed before. The last argument is true
        // for the player's own seat and compares server seats, not view seats.
        if (PlayerManager* filler = PlayerManager::instance.Get()) {
            filler->setInfo(record, At(board_.playerAvatarList, viewSeat), At(board_.infoObjectList, viewSeat),
                            At(board_.balanceTextList, viewSeat), At(board_.nickNameTextList, viewSeat),
                            At(board_.ownerList, viewSeat), record.SvSlotId() == board_.mySvSlot);
        }
    }
    // The info block is hidden, while the avatar stays and takes addPlayerIcon as its picture.
    void Empty(int viewSeat) override {
        SetShown(At(board_.infoObjectList, viewSeat), false);
        if (ui::Image* avatar = At(board_.playerAvatarList, viewSeat)) {
            avatar->SetSprite(board_.addPlayerIcon);
        }
    }
    ui::Image* TurnRing(int viewSeat) override { return At(board_.timeLeapList, viewSeat); }
    ui::Text* BalanceText(int viewSeat) override { return At(board_.balanceTextList, viewSeat); }
    engine::Node* OwnerMark(int viewSeat) override { return At(board_.ownerList, viewSeat); }
    ui::Text* PointLabel(int viewSeat) override { return At(board_.moneyEarnedText, viewSeat); }
    ui::Text* EarnLabel(int) override { return nullptr; }

private:
    // The board owns this object through seats_, so the reference stays valid for as long as the
    // object lives.
    BoardManager& board_;
};

// BoardSeats receives the board while it is still being constructed, which works because its
// constructor just stores the reference.
BoardManager::BoardManager()
    : CardTableSession(BoardConfig()), resultPrefix(kSeats), seats_(std::make_unique<BoardSeats>(*this)) {}

bool BoardManager::ClaimInstance() {
    return ClaimInstanceOf(instance);
}

CardTableSeats& BoardManager::Seats() {
    return *seats_;
}

void BoardManager::registerHandler() {
    Subscribe("KICK_PLAYER", [this](core::IncomingMessage& m) { OnKickPlayer(m); });
    // ENTER_STATE and SELECT_CARDS are subscribed with empty handlers, so their arrival changes
    // nothing on the board.
    Subscribe("ENTER_STATE", [](core::IncomingMessage&) {});
    Subscribe("SET_TURN", [this](core::IncomingMessage& m) { OnSetTurn(m); });
    Subscribe("SLOT_IN_TABLE_CHANGED", [this](core::IncomingMessage& m) { OnSlotInTableChanged(m); });
    Subscribe("OWNER_CHANGED", [this](core::IncomingMessage& m) { OnOwnerChanged(m); });
    Subscribe("START_MATCH", [this](core::IncomingMessage& m) { OnStartMatch(m); });
    Subscribe("GAMEOVER", [this](core::IncomingMessage& m) { OnGameOver(m); });
    Subscribe("SET_PLAYER_ATTR", [this](core::IncomingMessage& m) { OnSetPlayerAttr(m); });
    Subscribe("SHOW_PLAYER_CARD", [this](core::IncomingMessage& m) { OnShowPlayerCard(m); });
    Subscribe("CLEAR_CARDS", [this](core::IncomingMessage&) { ClearTableCards(false); });
    Subscribe("SET_CARDS", [this](core::IncomingMessage& m) { OnSetCards(m); });
    Subscribe("SELECT_CARDS", [](core::IncomingMessage&) {});
    Subscribe("MOVE", [this](core::IncomingMessage& m) { OnMove(m); });
}

// The table list asks for client mode 1 and the server starts a table in mode 0: the mode goes first, and its
// reply asks for the table data again.
void BoardManager::getTableDataEx() {
    // When the modes differ, two requests for table data follow: one right after the mode command,
    // and one from its reply. The reply sets ClientMode before it calls back here, so the modes
    // then match and the exchange ends.
    if (core::SessionState::RequestedClientMode != core::SessionState::ClientMode) {
        changeClientMode(core::SessionState::RequestedClientMode);
    }
    CardTableSession::getTableDataEx();
}

void BoardManager::changeClientMode(std::int32_t mode) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage request("SET_CLIENT_MODE");
    request.WriteHeader();
    request.WriteByte(mode);
    client->Send(
        std::move(request), *this,
        [this, mode](core::IncomingMessage&) {
            // ClientMode changes when the reply comes, not when the command is sent, so until then
            // it still holds the earlier mode.
            core::SessionState::ClientMode = mode;
            getTableDataEx();
        },
        core::Reply::Awaited, core::Loading::Shown);
}

void BoardManager::requestEnterPlace(const std::string& place) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    // The wanted mode is noted before sending, because getTableDataEx compares it with ClientMode
    // once the reply is in.
    core::SessionState::RequestedClientMode = clientMode;
    core::CommandMessage enter("ENTER_PLACE");
    enter.WriteHeader();
    // Place, password and mode are written in the order in which the command carries them, so they
    // must not be rearranged.
    enter.WriteAsciiString(place);
    enter.WriteUnicodeString(tablePassword);
    enter.WriteByte(clientMode);
    client->Send(
        std::move(enter), *this,
        [this](core::IncomingMessage&) {
            getTableDataEx();
            // The old handlers go before registerHandler runs again, so entering another place
            // does not add a second set to the first.
            UnregisterHandlers();
            handlerNames.clear();
            registerHandler();
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// A player record knows the view seat it was given, so the records are searched first, and plain
// rotation serves a server seat without one. The result may lie outside the table, so callers that
// need a real seat test it with IsSeat.
int BoardManager::ToViewSlot(int svSlot) const {
    if (players) {
        for (const auto& [seat, record] : *players) {
            if (record.SvSlotId() == svSlot) {
                return record.SlotId();
            }
        }
    }
    return RotateSlot(svSlot);
}

void BoardManager::ShowTitle(const std::string& title) {
    if (ui::Text* text = tableTitleText.Get()) {
        text->SetText(title);
    }
}

// The board's table data ends with its board section whether a match runs or not; an older server that leaves
// it out between matches loses nothing.
std::function<void()> BoardManager::ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) {
    // An empty function tells the caller that there is no board part to apply. During a match the
    // section is read without this test, since it may be absent only between matches.
    if (!playing && message.Remaining() == 0) {
        return {};
    }
    return ReadBoardSection(message, !reconnect);
}

void BoardManager::ResumeTable(const frames::TableSection& table, const GameStateDef*) {
    // A negative mySvSlot means no own seat. Without the first test, a turn of -1 would equal an
    // own seat of -1 and show the play buttons to someone who has no turn.
    if (mySvSlot >= 0 && table.turnSvSlot == mySvSlot) {
        ShowPlayButtons(true);
    }
    if (table.turnSvSlot >= 0) {
        RunTurnRing(ToViewSlot(table.turnSvSlot), table.turnSeconds, table.turnElapsed, 0);
    }
}

void BoardManager::ShowPlayButtons(bool shown) {
    SetShown(At(playerButtonList, 1), shown);
    SetShown(At(playerButtonList, 2), shown);
}

// A turn of no seconds would divide by nothing, and a seat outside the table has no ring: neither shows one.
void BoardManager::RunTurnRing(int viewSeat, int seconds, int elapsed, float) {
    if (!IsSeat(viewSeat)) {
        engine::Log::Warning("A turn of a seat outside the table");
        return;
    }
    if (seconds <= 0) {
        return;
    }
    StartTurn(viewSeat, seconds, elapsed);
    if (ui::Image* ring = turnRing.Get()) {
        // The fill is the share of the turn still left: 20 seconds with 5 elapsed gives 0.75. A
        // turn resumed midway therefore starts with a partly used ring.
        ring->SetFillAmount((turnSeconds - turnElapsed) / turnSeconds);
    }
}

// SET_TURN: [seat] [seconds: int16], then [elapsed: int16] for any seat but -2 (the pre-match countdown).
void BoardManager::OnSetTurn(core::IncomingMessage& message) {
    const std::int32_t svSlot = message.ReadByte();
    const std::int32_t seconds = message.ReadShort();
    // The countdown has to be told apart before the third field is read, because its message ends
    // after the seconds. A countdown of 0 seconds just hides the ring.
    if (svSlot == -2) {
        if (ui::Image* ring = turnRing.Get()) {
            ring->GetNode().SetActive(false);
        }
        // A player who asked to leave goes as the next countdown would begin, and it shows nothing.
        if (seconds > 0 && registeredToLeave) {
            backToTableList();
        } else if (seconds > 0) {
            StartCountdown(seconds);
        }
        return;
    }
    const std::int32_t elapsed = message.ReadShort();
    // The previous turn is put away before the new one is looked at. A negative seat other than -2
    // therefore ends with no ring, no running timer and no play buttons.
    if (ui::Image* ring = turnRing.Get()) {
        ring->GetNode().SetActive(false);
    }
    turnTimerRunning = false;
    ShowPlayButtons(mySvSlot >= 0 && svSlot == mySvSlot);
    shell::PlayUiSound(shell::SoundType::Card_Set_Turn);
    if (svSlot >= 0) {
        RunTurnRing(ToViewSlot(svSlot), seconds, elapsed, 1);
    }
}

// One step: every owner mark goes, then the new owner's shows (a seat outside the table shows none).
void BoardManager::OnOwnerChanged(core::IncomingMessage& message) {
    const std::int32_t svSlot = message.ReadByte();
    // The server seat is stored even when it has no place in view, and the marks are then worked
    // out by rotation alone, without the player records.
    ownerSvSlot = svSlot;
    for (int seat = 0; seat < kSeats; ++seat) {
        SetShown(Seats().OwnerMark(seat), false);
    }
    const int view = RotateSlot(svSlot);
    if (IsSeat(view)) {
        SetShown(Seats().OwnerMark(view), true);
    }
}

void BoardManager::OnSeatLeft(int viewSeat) {
    // The own seat has no face-down stack: backCards starts with view seat 1 at entry 0, so seat 0
    // would give index -1.
    if (viewSeat == 0) {
        return;
    }
    SetShown(At(backCards, viewSeat - 1), false);
    SetShown(Seats().OwnerMark(viewSeat), false);
}

// The board keeps its kick text to itself: the table list shows no notice of it.
void BoardManager::OnKicked(const std::string&) {}

bool BoardManager::PlayerInMatch() const {
    // At the start of a deal handIds is empty and fills card by card, so dealing stands in for it
    // until the hand is complete. Without it, a player could seem to be outside the match while
    // receiving cards.
    return matchRunning && (dealing || !handIds.empty());
}

// The back button: the session's leave, guarded by the board's own hand.
void BoardManager::showNoti() {
    ProcessExitGame();
}

void BoardManager::ShowLeaveRegistered(bool registered) {
    if (engine::Node* back = btnBackImg.Get()) {
        // A width scale of -1 mirrors the back button for as long as the leave is registered, and
        // 1 turns it back.
        back->Rect().SetLocalScale({registered ? -1.0f : 1.0f, 1, 1});
    }
    engine::Node* notice = notiText.Get();
    if (!notice) {
        return;
    }
    if (auto* text = notice->GetComponentInChildren<ui::Text>(true)) {
        text->SetText(registered ? kRegisteredText : kUnregisteredText);
    }
    notice->SetActive(true);
    // A second press within two seconds would otherwise let the first timer hide the new notice
    // too early, so that timer is stopped and the two seconds start again.
    if (hideNotice_) {
        StopRoutine(hideNotice_);
    }
    hideNotice_ = StartRoutine(CrHideNotice());
}

engine::Routine BoardManager::CrHideNotice() {
    co_await engine::Seconds{2};
    SetShown(notiText.Get(), false);
    // The routine clears its own handle, so the next notice does not stop one that has already
    // ended.
    hideNotice_ = {};
}

void BoardManager::openHelpPanel(bool on) {
    SetShown(helpPanel.Get(), on);
}

void BoardManager::openSettingPanel() {
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->openSettingPanel();
    }
}

void BoardManager::showChatBox() {
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->showChatBox(1);
    }
}

// The text is written from chip alone, and the last number is not used. BalanceText is also told
// whether this is view seat 0, the own seat. A seat without a balance text is passed over.
void BoardManager::balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t) {
    const int view = ToViewSlot(svSlot);
    if (ui::Text* balance = At(balanceTextList, view)) {
        balance->SetText(PlayerManager::BalanceText(chip, view == 0));
    }
}

} // namespace cards::tienlenboard
