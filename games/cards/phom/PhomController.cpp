/*
 * Turns the server's messages for the Phỏm table into calls on the card view, and the player's
 * button presses into commands. The shared session delivers the messages subscribed here, and a
 * handler reads its frame before it changes the table. Frames carry server slots, which become
 * view seats where the view needs them; view seat 0 is the player's own. An own move goes out
 * through stateBtnActions and comes back through OnMove, where DecideMove sorts it and ShowMove
 * starts the matching motion. For an own discard or lay-down, the view's auto-discard flag decides
 * whether that motion starts at once or waits.
 */
#include "games/cards/phom/PhomController.h"

#include "core/net/CommandMessage.h"
#include "core/net/CommandName.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "games/cards/TableWidgets.h"
#include "games/cards/phom/PhomMoveTable.h"
#include "games/cards/phom/PhomUIControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <array>
#include <string>
#include <utility>

namespace cards::phom {
namespace {

CardTableConfig PhomConfig() {
    CardTableConfig config;
    config.seatCount = PhomController::kSeats;
    config.placeCode = "Phom";
    config.titlePrefix = "PHỎM - ";
    config.beautifulHandCommand = "PHOM.BAIDEP";
    config.startsOverlayWait = false;
    config.gameCode = "0";
    return config;
}

// Seats() returns this while `seats` is unset, so its callers get a reference and need no null
// check.
NoSeats noSeats;

// What each state button sends; a body of chosen cards is read from the raised cards of the hand.
struct ActionCommand {
    std::string_view action;
    core::CommandName command;
    bool sendsChosenCards;
};
constexpr std::array<ActionCommand, 6> kActionCommands = {{
    {"take", "TAKE", false},
    {"eat", "EAT", false},
    {"remove", "REMOVE", true},
    {"drop", "DROP_AVAILABLE_BAND", false},
    {"drop2", "DROP_BAND", true},
    {"send", "SEND_CARD", true},
}};

// The buttons each state shows, by index.
struct StateButtons {
    std::string_view state;
    std::array<bool, PhomController::kStateButtons> shown;
};
// The columns follow the button order of `stateBtns`: eat, take, remove, drop, drop2, send.
// kActionCommands lists "take" first and is searched by name, so an index into one table must not
// be used in the other. In the state "drop", for example, buttons 3, 4 and 5 show.
constexpr std::array<StateButtons, 4> kStateButtonsShown = {{
    {"eat", {true, true, false, false, false, false}},
    {"take", {false, true, false, false, false, false}},
    {"remove", {false, false, true, false, false, false}},
    {"drop", {false, false, false, true, true, true}},
}};

// A seat of a move: a seat of the table, or the deck where the move allows it.
bool IsMoveSeat(int svSlot, bool deckAllowed) {
    // Seats 0 to 3 pass. Seat -1 passes just where `deckAllowed` is true, so a card can come from
    // the deck but cannot go to it.
    return (svSlot >= 0 && svSlot < PhomController::kSeats) || (deckAllowed && svSlot == frames::kDeckSeat);
}

} // namespace

PhomController::PhomController() : CardTableSession(PhomConfig()), resultTexts(kSeats) {}

bool PhomController::ClaimInstance() {
    return ClaimInstanceOf(instance);
}

void PhomController::OnCreated() {
    ui = GetNode().GetComponent<PhomUIControl>();
    RememberPointLabelHomes();
}

CardTableSeats& PhomController::Seats() {
    return seats ? *seats : noSeats;
}

// The view is looked up on each call and not cached. When there is none, calls land on
// `noCardView_`, which is mutable because this const method hands out a non-const reference.
PhomCardView& PhomController::CardView() const {
    if (auto* view = GetNode().GetComponentInChildren<PhomCardView>(true)) {
        return *view;
    }
    return noCardView_;
}

// The handlers for kicks, slot changes, turns and states are inherited from the shared session;
// the other six are this class's own.
void PhomController::registerHandler() {
    Subscribe("KICK_PLAYER", [this](core::IncomingMessage& m) { OnKickPlayer(m); });
    Subscribe("SLOT_IN_TABLE_CHANGED", [this](core::IncomingMessage& m) { OnSlotInTableChanged(m); });
    Subscribe("SET_TURN", [this](core::IncomingMessage& m) { OnSetTurn(m); });
    Subscribe("MOVE", [this](core::IncomingMessage& m) { OnMove(m); });
    Subscribe("GAMEOVER", [this](core::IncomingMessage& m) { OnGameOver(m); });
    Subscribe("START_MATCH", [this](core::IncomingMessage& m) { OnStartMatch(m); });
    Subscribe("SHOW_PLAYER_CARD", [this](core::IncomingMessage& m) { OnShowPlayerCard(m); });
    Subscribe("ENTER_STATE", [this](core::IncomingMessage& m) { OnEnterState(m); });
    Subscribe("SET_CARDS", [this](core::IncomingMessage& m) { OnSetCards(m); });
    Subscribe("SET_PLAYER_ATTR", [this](core::IncomingMessage& m) { OnSetPlayerAttr(m); });
}

bool PhomController::OwnHandHasCards() const {
    return CardView().HandSize() > 0;
}

// Once the results show, the back button leaves at once.
bool PhomController::PlayerInMatch() const {
    return CardTableSession::PlayerInMatch() && !gameOverShown;
}

void PhomController::ShowTitle(const std::string& title) {
    if (PhomUIControl* screen = ui.Get()) {
        screen->SetGameNameText(title);
    }
}

ui::Text* PhomController::CountdownText() {
    PhomUIControl* screen = ui.Get();
    return screen ? screen->countDownTxt.Get() : nullptr;
}

void PhomController::ShowLeaveRegistered(bool registered) {
    CardTableSession::ShowLeaveRegistered(registered);
    if (PhomUIControl* screen = ui.Get()) {
        screen->ShowBackRegistered(registered);
    }
}

void PhomController::OnSeatLeft(int viewSeat) {
    if (viewSeat == 0) {
        return;
    }
    SetShown(Seats().OwnerMark(viewSeat), false);
    if (PhomUIControl* screen = ui.Get()) {
        SetShown(screen->FaceDownHand(viewSeat), false);
    }
}

void PhomController::ResumeTable(const cards::frames::TableSection& table, const GameStateDef* state) {
    ShowDeck(table.playing);
    CardTableSession::ResumeTable(table, state);
}

void PhomController::ShowDeck(bool shown) {
    if (PhomUIControl* screen = ui.Get()) {
        SetShown(screen->backCard.Get(), shown);
    }
}

void PhomController::SetButtonShown(std::size_t index, bool shown) {
    // The button list is filled from outside and may be shorter than the six columns of a state
    // row; indexes past its end are ignored.
    if (index < stateBtns.size()) {
        SetShown(stateBtns[index].Get(), shown);
    }
}

// A null state leaves the buttons and `currentStateName` as they were. Otherwise every button is
// hidden before a matching row is applied, so a state without a row ends with no button shown.
void PhomController::enterState2(const GameStateDef* state) {
    if (!state) {
        return;
    }
    currentStateName = state->code;
    for (std::size_t i = 0; i < stateBtns.size(); ++i) {
        SetButtonShown(i, false);
    }
    for (const StateButtons& row : kStateButtonsShown) {
        if (row.state == currentStateName) {
            for (std::size_t i = 0; i < row.shown.size(); ++i) {
                SetButtonShown(i, row.shown[i]);
            }
        }
    }
}

// A second before the turn ends in the state "take", the client draws for the player; no other state acts
// on its own.
void PhomController::Update(float deltaTime) {
    CardTableSession::Update(deltaTime);
    // With a turn of 20 seconds, this holds once more than 19 have elapsed, provided the timer
    // still runs.
    if (turnTimerRunning && turnSeconds - turnElapsed < 1 && currentStateName == "take") {
        // Stopping the timer before sending makes the draw go out once; otherwise the next frames
        // of the last second would each send another TAKE.
        turnTimerRunning = false;
        SetShown(turnRing.Get(), false);
        stateBtnActions("take");
    }
}

// Finds the command by action name, adds the raised cards where the table asks for them, and hands
// the message to SendPlay at the very end. A return from one of the checks before that therefore
// sends nothing.
void PhomController::stateBtnActions(std::string_view action) {
    const ActionCommand* found = nullptr;
    for (const ActionCommand& entry : kActionCommands) {
        if (entry.action == action) {
            found = &entry;
        }
    }
    if (!found) {
        return;
    }
    core::CommandMessage message(found->command);
    message.WriteHeader();
    if (found->sendsChosenCards) {
        const std::vector<int> chosen = CardView().ChosenCards();
        if (chosen.empty()) {
            core::NetworkHub::ShowAlert(kNoCardChosenText, false);
            return;
        }
        if (chosen.size() > 1 && action == "remove") {
            core::NetworkHub::ShowAlert(kTooManyToDiscardText, false);
            return;
        }
        if (chosen.size() > 1 && action == "send") {
            if (auto popups = shell::PopupManager::Instance()) {
                popups->OpenToast(kSendOneText, 2.5f);
            }
            return;
        }
        // In mode 1 the body is a single byte, the first raised card. In other modes, or with no
        // current state, it is a byte list even when one card is raised.
        if (currentState && currentState->mode == 1) {
            message.WriteByte(chosen.front());
        } else {
            message.WriteByteList(chosen);
        }
    }
    // Just "remove" and "drop" clear the flag on reply. myCard sets it again whenever it shows an
    // own move, so a discard or lay-down that arrives without such a reply takes the waiting path
    // of ShowOwnMove.
    core::MessageHandler onReply;
    if (action == "remove" || action == "drop") {
        // The server's MOVE of this discard or lay-down is the player's own: it shows at once.
        onReply = [this](core::IncomingMessage&) { CardView().SetIsAutoDiscard(false); };
    }
    SendPlay(std::move(message), std::move(onReply));
}

void PhomController::OnMove(core::IncomingMessage& message) {
    const frames::Move move = frames::ReadMove(message);
    shell::PlayUiSound(shell::SoundType::Card_Drop);
    // Checked before ShowMove, so that a seat outside 0 to 3 never reaches the conversion to view
    // seats, apart from the deck as a source.
    if (!IsMoveSeat(move.fromSeat, true) || !IsMoveSeat(move.toSeat, false)) {
        engine::Log::Warning("A move between seats outside the table: " + std::to_string(move.fromSeat) + " to " +
                             std::to_string(move.toSeat));
        return;
    }
    ShowMove(move, cards::frames::CardIdsOnly(move.cards, "A move"));
}

// Own moves become named actions of myCard, where -1 fills a view seat or hand index the action
// does not use. For the other moves, moveCard takes the server's seats unconverted and zones
// counted from 0: the hand, meld and discard zones 1, 2 and 4 arrive as 0, 1 and 3.
void PhomController::ShowMove(const frames::Move& move, const std::vector<int>& cards) {
    PhomCardView& view = CardView();
    switch (DecideMove(move, mySvSlot)) {
    case MoveKind::Transfer:
        view.TransferDiscard(ToViewSlot(move.fromSeat), ToViewSlot(move.toSeat));
        break;
    case MoveKind::OwnDraw:
        view.myCard(cards, "take", 0, DrawIndex(move.handIndex, static_cast<int>(view.HandSize())));
        break;
    case MoveKind::OwnLayDown:
        ShowOwnMove(cards, "final");
        break;
    case MoveKind::OwnDiscard:
        // A hand of ten discards first: no draw is awaited.
        if (view.HandSize() > 9) {
            view.SetDrawSettled();
        }
        ShowOwnMove(cards, "remove");
        break;
    case MoveKind::OwnEat:
        view.myCard(cards, "eat", -1, -1);
        break;
    case MoveKind::OwnSend:
        view.myCard(cards, "send", ToViewSlot(move.toSeat), -1);
        break;
    case MoveKind::OtherMove:
        view.moveCard(cards, move.fromSeat, move.toSeat, move.fromZone - 1, move.toZone - 1);
        break;
    }
}

// Both arguments come by value because a held-back move outlives this call: the closure owns them
// and looks the view up again when it runs.
void PhomController::ShowOwnMove(std::vector<int> cards, std::string action) {
    PhomCardView& view = CardView();
    if (!view.IsAutoDiscard()) {
        view.myCard(cards, action, -1, -1);
        return;
    }
    // The server played for the player: the move waits for the hand to settle.
    view.RunWhenHandSettled(
        [this, cards = std::move(cards), action = std::move(action)] { CardView().myCard(cards, action, -1, -1); });
}

void PhomController::OnStartMatch(core::IncomingMessage& message) {
    cards::frames::SkipMatchPoints(message);
    std::vector<cards::frames::BoardEntry> board = cards::frames::ReadBoard(message);

    PhomCardView& view = CardView();
    view.SetDragging(false);
    shell::PlayUiSound(shell::SoundType::Card_Start);
    fullBand = false;
    // Must come before ShowBoard below: it destroys the hand and stops a running deal, so later it
    // would wipe out the new cards.
    view.ClearForNewMatch();
    ShowDeck(true);
    gameOverShown = false;
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    ClearResults();
    for (int seat = 1; seat < kSeats; ++seat) {
        // Seat 0 is left out because the own cards are dealt from the board. The size test covers
        // a `seatTaken` list shorter than the table.
        if (seat < static_cast<int>(seatTaken.size()) && seatTaken[seat]) {
            view.CrDevideCardForOtherPlayer(seat);
        }
    }
    matchRunning = true;
    ShowBoard(board, false);
}

void PhomController::ClearResults() {
    ClearResultLabels(resultTexts);
}

void PhomController::OnSetCards(core::IncomingMessage& message) {
    const frames::SetCards set = frames::ReadSetCards(message);
    if (set.hasCards) {
        // `true` takes the reconnect path: the pushed hand replaces the present one at once,
        // without cards flying from the deck.
        CardView().CrDevideCardForMe(cards::frames::CardIdsOnly(set.cards, "The own hand"), true);
    }
}

void PhomController::OnSetPlayerAttr(core::IncomingMessage& message) {
    const cards::frames::PlayerAttr attr = cards::frames::ReadPlayerAttr(message);
    if (attr.attribute == "full_band") {
        // Stays set until the next START_MATCH resets it; other attributes are ignored.
        fullBand = true;
    }
}

// The board comes with START_MATCH and, for a player who comes back to a running match, with the table data.
std::function<void()> PhomController::ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) {
    // Without a running match nothing is read from the message, and the empty function leaves the
    // caller nothing to run.
    if (!playing) {
        return {};
    }
    std::vector<cards::frames::BoardEntry> board = cards::frames::ReadBoard(message);
    // Reading and showing are split: the entries are taken from the message now and moved into the
    // closure, which can run later without the message.
    return [this, board = std::move(board), reconnect] { ShowBoard(board, reconnect); };
}

void PhomController::ShowBoard(const std::vector<cards::frames::BoardEntry>& board, bool reconnect) {
    PhomCardView& view = CardView();
    for (const cards::frames::BoardEntry& entry : board) {
        // A seat no player holds shows nothing: its cards are nobody's, least of all the own hand.
        const int seat = RecordSeatOf(entry.svSlot);
        if (entry.svSlot < 0 || !IsSeat(seat)) {
            continue;
        }
        for (const cards::frames::BoardZone& zone : entry.zones) {
            // A negative count marks a zone whose card ids are listed; zones with a count of zero
            // or more are skipped.
            if (zone.count >= 0) {
                continue;
            }
            const std::vector<int> cards = cards::frames::CardIdsOnly(zone.cards, "A board of the table");
            if (seat == 0 && zone.kind == frames::kHandZone) {
                view.CrDevideCardForMe(cards, reconnect);
                continue;
            }
            // Any listed zone of another seat brings up its face-down hand. If the zone is that
            // seat's hand itself, nothing more follows, so the ids stay unseen.
            if (seat != 0) {
                view.ShowFaceDownHand(seat);
            }
            if (zone.kind == frames::kDiscardZone) {
                view.LayDiscards(seat, cards);
            } else if (zone.kind == frames::kMeldZone) {
                view.LayMelds(seat, cards);
            }
        }
    }
}

} // namespace cards::phom
