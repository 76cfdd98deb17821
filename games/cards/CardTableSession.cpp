/*
 * Runs one card table between the server and the seats on screen. Awake claims the instance, Start
 * registers the handlers and asks for the table data, and the reply sets up the states, then the
 * seats, then the board. Later pushes change the same shared state: the player records by view
 * seat, the taken marks and balances beside them, and the current game state. Server slots are
 * turned into view seats before a seat is touched. A leave passes through backToTableList and ends
 * in CrBackToTableList, which drops the handlers and loads the table list.
 */
#include "games/cards/CardTableSession.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/TableWidgets.h"
#include "lobby/lobby/TableBalanceHooks.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "lobby/social/TableChatHandover.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/BalanceManager.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace cards {
namespace {

// The whole text as a decimal integer; none for anything else.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing a prefix is not enough: "12a" stops before the end and gives none, and a value
    // beyond 64 bits sets the error. A leading minus is accepted, which LoadTitle relies on for
    // "-3".
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

void ShowText(ui::Text& text, std::string value) {
    text.SetText(std::move(value));
    text.GetNode().SetActive(true);
}

} // namespace

// seatTaken and seatChips get one entry for each view seat and are indexed directly by it, so a
// view seat must be checked with IsSeat before it reaches them.
CardTableSession::CardTableSession(CardTableConfig config)
    : seatTaken(static_cast<std::size_t>(config.seatCount), false),
      seatChips(static_cast<std::size_t>(config.seatCount), 0), config_(std::move(config)) {}

void CardTableSession::Awake() {
    if (!ClaimInstance()) {
        // The node may still get its other callbacks after Destroy, so the mark makes Start and
        // OnDestroy skip their work. Handlers are removed by command name alone, so a rejected
        // session must not remove those of the session that holds the instance.
        rejected_ = true;
        engine::Destroy(GetNode());
        return;
    }
    if (!config_.gameCode.empty()) {
        lobby::TableBalanceHooks::Register(config_.gameCode, *this);
    }
    OnCreated();
}

void CardTableSession::Start() {
    if (rejected_) {
        return;
    }
    if (!config_.beautifulHandCommand.empty()) {
        core::SessionState::BeautifulHandCommand = config_.beautifulHandCommand;
    }
    if (config_.startsOverlayWait) {
        if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            overlay->StartRoutine(overlay->_start());
        }
    }
    LoadTitle();
    // The handlers are registered before the table data is requested, so a push that comes right
    // after the reply finds its receiver.
    registerHandler();
    if (!wasKicked) {
        getTableDataEx();
    }
    if (config_.followsTableChat) {
        FollowTableChat();
    }
}

// Counts the time of the turn and shows the share that is left: 5 seconds into a turn of 20 the
// ring is filled to 15 / 20 = 0.75. turnSeconds is the divisor; both callers of StartTurn here
// pass at least 1. The elapsed time also runs on while no turn is shown, and StartTurn sets it
// anew.
void CardTableSession::Update(float deltaTime) {
    turnElapsed += deltaTime;
    if (turnTimerRunning) {
        if (ui::Image* ring = turnRing.Get()) {
            ring->SetFillAmount((turnSeconds - turnElapsed) / turnSeconds);
        }
    }
}

void CardTableSession::OnDestroy() {
    if (!rejected_) {
        UnregisterHandlers();
    }
}

// The bet of the table is its amount, or "-k": the k-th entry of the server's bet list.
void CardTableSession::LoadTitle() {
    const std::string bet = core::SessionState::CurrentBet;
    // A minus anywhere in the text selects the index form, so "5-3" ends in the warning for a bad
    // index and not in a title.
    if (bet.find('-') == std::string::npos) {
        if (WholeNumber(bet)) {
            ShowTitle(config_.titlePrefix + core::NetworkHub::FormatThousands(bet) + " Gold");
        } else {
            engine::Log::Warning("The table's bet is no number: " + bet);
        }
        return;
    }
    const std::optional<std::int64_t> negated = WholeNumber(bet);
    // The count of the bet list is a signed byte, so an index above 127 can't be in it and isn't
    // asked for.
    if (!negated || *negated > 0 || *negated < -127) {
        engine::Log::Warning("The table's bet is no index: " + bet);
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage list("LIST_BET_AMT");
    list.WriteHeader();
    // The index counts from 0: "-3" becomes 3, and ReadBetAmountAt returns the fourth amount of
    // the list.
    const auto index = static_cast<std::int32_t>(-*negated);
    client->Send(
        std::move(list), *this,
        [this, index](core::IncomingMessage& reply) {
            if (std::optional<std::int32_t> amount = frames::ReadBetAmountAt(reply, index)) {
                // The stored bet changes from an index to the amount itself, so the next LoadTitle
                // that reads it shows the title without asking the server. A list that is too
                // short leaves both the bet and the title as they were.
                core::SessionState::CurrentBet = std::to_string(*amount);
                ShowTitle(config_.titlePrefix + core::NetworkHub::FormatThousands(core::SessionState::CurrentBet) +
                          " Gold");
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// The hand-over lets the table chat go while the chat popup is open, which reads the same stored push.
void CardTableSession::FollowTableChat() {
    // A second call keeps the hand-over that is already following.
    if (tableChat_) {
        return;
    }
    auto& chat = GetNode().AddComponent<lobby::TableChatHandover>();
    // The receiver is set before Begin, so no line can arrive while there is none.
    chat.onLine = [this](const std::string& nickName, const std::string& text, std::optional<int> emoji) {
        OnTableChatLine(nickName, text, emoji);
    };
    chat.Begin();
    tableChat_ = chat;
}

// Goes through the records, since players is keyed by view seat and not by name. Gives none before
// the table data has come and for a name that isn't seated.
std::optional<int> CardTableSession::SeatOfNickName(const std::string& nickName) const {
    if (players) {
        for (const auto& [seat, record] : *players) {
            if (record.NickName() == nickName && IsSeat(seat)) {
                return seat;
            }
        }
    }
    return std::nullopt;
}

void CardTableSession::OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji) {
    if (!players) {
        return;
    }
    for (const auto& [seat, record] : *players) {
        if (record.NickName() != nickName) {
            continue;
        }
        if (lobby::PlayerInCardGameEle* widget = Seats().Widget(seat)) {
            // Text wins over an emoji when a line carries both. A seat without the common widget
            // drops the line.
            if (!text.empty()) {
                widget->TurnOnChat(text);
            } else if (emoji) {
                widget->TurnOnEmoji(*emoji);
            }
        }
        return;
    }
}

void CardTableSession::Subscribe(std::string_view command, core::MessageHandler handler) {
    // The name is noted even without a client; UnregisterHandlers goes through this list, so a
    // handler added to the client by another way would not be removed with the table.
    handlerNames.emplace_back(command);
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->AddHandler(core::CommandName(command), *this, std::move(handler));
    }
}

void CardTableSession::UnregisterHandlers() {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    for (const std::string& name : handlerNames) {
        client->RemoveHandler(core::CommandName(name));
    }
}

// Asks for the full table and hands the reply to OnTableDataEx, which rebuilds states, seats and
// board from it. Without a client nothing is sent and the table stays empty.
void CardTableSession::getTableDataEx() {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage request("GET_TABLE_DATA_EX");
    request.WriteHeader();
    request.WriteAsciiString("");
    client->Send(
        std::move(request), *this, [this](core::IncomingMessage& reply) { OnTableDataEx(reply); }, core::Reply::Awaited,
        core::Loading::Shown);
}

void CardTableSession::SendPlay(core::CommandMessage message, core::MessageHandler onReply) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        // An awaited reply needs something to receive it, so a move without its own handler gets
        // one that ignores the reply. The loading screen stays hidden, unlike for the table data,
        // so play isn't covered at each move.
        if (!onReply) {
            onReply = [](core::IncomingMessage&) {};
        }
        client->Send(std::move(message), *this, std::move(onReply), core::Reply::Awaited, core::Loading::Hidden);
    }
}

// Turns the table so that the own seat is view seat 0. With 4 seats and the own slot 2, server
// slot 3 becomes 1, slot 0 becomes -2 + 4 = 2 and slot 1 becomes 3. While there is no own slot the
// server's numbers are used as they are, and a slot outside the table gives -1.
int CardTableSession::RotateSlot(int svSlot) const {
    if (svSlot < 0 || svSlot >= config_.seatCount) {
        return -1;
    }
    if (mySvSlot < 0) {
        return svSlot;
    }
    const int view = svSlot - mySvSlot;
    return view < 0 ? view + config_.seatCount : view;
}

// Looks up where the player was actually placed instead of computing it with RotateSlot. Falls
// back to view seat 0 when no record has the slot; RecordSeatOf gives -1 there, for callers that
// must tell the two apart.
int CardTableSession::ToViewSlot(int svSlot) const {
    if (players) {
        for (const auto& [seat, record] : *players) {
            if (record.SvSlotId() == svSlot) {
                return record.SlotId();
            }
        }
    }
    return 0;
}

int CardTableSession::RecordSeatOf(int svSlot) const {
    // A negative slot stands for the own player, who is found at view seat 0 once he has a slot
    // and a record.
    if (svSlot < 0) {
        return mySvSlot >= 0 && PlayerAt(0) ? 0 : -1;
    }
    if (players) {
        for (const auto& [seat, record] : *players) {
            if (record.SvSlotId() == svSlot) {
                return record.SlotId();
            }
        }
    }
    return -1;
}

// Null means either that no table data has come or that the seat is free. The pointer leads into
// the map, so it must not be kept across a seat change or a new read of the table data, which
// erase or replace records.
const TablePlayerRecord* CardTableSession::PlayerAt(int viewSeat) const {
    if (!players) {
        return nullptr;
    }
    auto found = players->find(viewSeat);
    return found == players->end() ? nullptr : &found->second;
}

// The pointer is good until loadStateData clears the map, so what must last longer is copied, as
// enterState does.
const GameStateDef* CardTableSession::StateOf(std::int32_t id) const {
    auto found = statesById.find(id);
    return found == statesById.end() ? nullptr : &found->second;
}

// The default for a game that has no board to show: it leaves the rest of the message unread and
// returns an empty function, which OnTableDataEx skips. An override reads here and returns the
// work of showing, so that it runs after the seats are set.
std::function<void()> CardTableSession::ReadBoard(core::IncomingMessage& /*message*/, bool /*playing*/,
                                                  bool /*reconnect*/) {
    return {};
}

// A match binds the player only while it runs, at least two players are seated and the own hand
// still holds cards. ProcessExitGame and backToTableList use this to decide whether a leave has to
// wait.
bool CardTableSession::PlayerInMatch() const {
    return matchRunning && PlayerCount() >= 2 && OwnHandHasCards();
}

// The four reads follow the order on the wire and come before the first change, so a message that
// breaks off leaves the old table standing. The states are loaded before the seats because
// loadTableData looks up the current state among them, and the board is shown last, on seats that
// are already filled.
void CardTableSession::OnTableDataEx(core::IncomingMessage& message) {
    frames::StateTable states = frames::ReadStateTable(message);
    const frames::TableSection table = frames::ReadTableSection(message);
    frames::SkipMatchPoints(message);
    std::function<void()> showBoard = ReadBoard(message, table.playing, true);

    loadStateData(std::move(states));
    loadTableData(table);
    if (showBoard) {
        showBoard();
    }
}

void CardTableSession::loadStateData(frames::StateTable table) {
    statesById.clear();
    statesByName.clear();
    const auto add = [this](GameStateDef state) {
        // Either a known id or a known code makes a state a duplicate, so the two maps hold the
        // same set of states.
        if (statesById.count(state.id) || statesByName.count(state.code)) {
            engine::Log::Warning("The table names the game state " + std::to_string(state.id) + " \"" + state.code +
                                 "\" twice; the first one counts");
            return;
        }
        // The groups are built before the state is stored, so both copies have them; enterState
        // reads them to lay out the button positions. The copy by name is made first because the
        // next line moves the state away.
        state.BuildButtonGroups();
        statesByName[state.code] = state;
        statesById[state.id] = std::move(state);
    };
    for (GameStateDef& state : table.states) {
        add(std::move(state));
    }
    currentStateId = table.currentStateId;

    // The client's own two states, which the server's must leave free.
    GameStateDef waitStart;
    waitStart.id = 0;
    waitStart.code = "waitStart";
    waitStart.mode = 1;
    StateButtonDef start;
    start.position = 0;
    start.code = "START";
    start.name = "Bắt đầu";
    start.onClick = [](std::int32_t) {};
    start.fromServer = false;
    waitStart.buttons.push_back(std::move(start));
    // The client's states are added after the server's, so a server state with id 0 or the code
    // "waitStart" would stay and this one would be logged and dropped.
    add(std::move(waitStart));
    GameStateDef viewTable;
    viewTable.id = 1;
    viewTable.code = "viewTable";
    viewTable.mode = 1;
    add(std::move(viewTable));
}

// The table data is the whole seat list: a seat it leaves out is free, however it was taken before (a player
// who left between two reads of the table data, whose seat change this table never saw).
void CardTableSession::loadTableData(const frames::TableSection& table) {
    players.emplace();
    // The old marks are copied before they are cleared, because the last loop compares them with
    // the new ones to find the seats that became free.
    const std::vector<bool> takenBefore = seatTaken;
    std::fill(seatTaken.begin(), seatTaken.end(), false);
    mySvSlot = table.mySvSlot;
    matchRunning = table.playing;
    for (const frames::PlayerEntry& entry : table.players) {
        if (entry.owner == 1) {
            ownerSvSlot = entry.svSlot;
        }
        // An entry without a seat can still name the owner, but it gets no record and no place on
        // screen.
        if (entry.svSlot < 0) {
            continue;
        }
        const int view = SeatFor(entry.svSlot, entry.owner == 1);
        // The check comes before the seat is used, since seatTaken and seatChips are indexed with
        // it unchecked below.
        if (!IsSeat(view)) {
            engine::Log::Warning("The table data seats a player outside the table: " + std::to_string(entry.svSlot));
            continue;
        }
        TablePlayerRecord record = entry.ToRecord(view);
        if (!players->count(view)) {
            players->emplace(view, record);
            seatTaken[view] = true;
            seatChips[view] = record.ChipBalance();
        }
        Seats().Fill(view, record);
    }
    for (int view = 0; view < config_.seatCount; ++view) {
        // If view seats 1 and 3 were taken and the new data fills 1 alone, seat 3 is freed here.
        // Seats that were free already are left out, so OnSeatLeft runs for real departures only.
        if (takenBefore[view] && !seatTaken[view]) {
            FreeSeat(view);
        }
    }
    const GameStateDef* state = StateOf(table.stateId);
    // The state is null when the server names an id that isn't in the state table; enterState then
    // clears the current state and its buttons.
    enterState(state);
    ResumeTable(table, state);
}

// Picks up a turn that is already under way, with the time the server says has passed. A slot
// below 0 or a length of 0 means no turn to resume.
void CardTableSession::ResumeTable(const frames::TableSection& table, const GameStateDef* state) {
    if (table.turnSvSlot >= 0 && table.turnSeconds > 0) {
        StartTurn(ToViewSlot(table.turnSvSlot), table.turnSeconds, table.turnElapsed);
    }
    // Without an own seat the second step of entering a state is skipped. Its argument may be null
    // here, so an implementation of enterState2 has to cope with that, although OnEnterState
    // passes known states.
    if (mySvSlot >= 0) {
        enterState2(state);
    }
}

void CardTableSession::OnSlotInTableChanged(core::IncomingMessage& message) {
    const frames::PlayerEntry entry = frames::ReadSeatChange(message);
    if (entry.svSlot < 0 || entry.svSlot >= config_.seatCount) {
        engine::Log::Warning("A seat change outside the table: " + std::to_string(entry.svSlot));
        return;
    }
    // The own slot is updated before the view seat is worked out, because RotateSlot measures from
    // it.
    if (entry.nickName == core::SessionState::UserName) {
        mySvSlot = entry.svSlot;
    }
    if (entry.owner == 1) {
        ownerSvSlot = entry.svSlot;
    }
    const int view = SeatFor(entry.svSlot, entry.owner == 1);
    if (!IsSeat(view)) {
        return;
    }
    // A seat change may come before the first table data, so the map is created on demand. From
    // then on ProcessExitGame treats the table as loaded.
    if (!players) {
        players.emplace();
    }
    if (!entry.nickName.empty()) {
        shell::PlayUiSound(shell::SoundType::Card_Join_Table);
        TablePlayerRecord record = entry.ToRecord(view);
        seatChips[view] = record.ChipBalance();
        // A player who comes to a seat that still has a record replaces it, so no separate leave
        // message is needed.
        players->insert_or_assign(view, record);
        seatTaken[view] = true;
        Seats().Fill(view, record);
        return;
    }
    shell::PlayUiSound(shell::SoundType::Card_Exit_Table);
    // The record goes first, so OnSeatLeft finds the seat already empty and the player count below
    // no longer includes the one who left.
    players->erase(view);
    FreeSeat(view);
    // A match can't start with one player, so a countdown that is running is stopped and its text
    // hidden.
    if (PlayerCount() <= 1 && IsRunning(startCountdown)) {
        StopCountdown(true);
    }
}

// Clears what the session and the screen hold for the seat, then tells the game through
// OnSeatLeft. Both callers have dropped the player's record before, so PlayerAt gives null for the
// seat in that hook.
void CardTableSession::FreeSeat(int view) {
    seatChips[view] = 0;
    Seats().Empty(view);
    seatTaken[view] = false;
    OnSeatLeft(view);
}

void CardTableSession::OnSetTurn(core::IncomingMessage& message) {
    const frames::Turn turn = frames::ReadTurn(message);
    if (turn.svSlot == -2) {
        // For the pre-match countdown, 0 seconds is the server's way to call it off.
        if (turn.seconds > 0) {
            StartCountdown(turn.seconds);
        } else {
            StopCountdown(true);
        }
        return;
    }
    // Turns shorter than a second are ignored, which also keeps 0 out of the division in Update.
    if (turn.seconds < 1) {
        return;
    }
    StartTurn(ToViewSlot(turn.svSlot), turn.seconds, turn.elapsed);
}

// Hides the ring of the previous turn and shows the new one. The order matters when the same seat
// has two turns in a row: its ring is hidden and then shown again. A seat without a ring still
// gets its time counted.
void CardTableSession::StartTurn(int viewSeat, int seconds, int elapsed) {
    if (turnSlot != -1) {
        if (ui::Image* ring = Seats().TurnRing(turnSlot)) {
            ring->GetNode().SetActive(false);
        }
    }
    turnSlot = viewSeat;
    turnSeconds = static_cast<float>(seconds);
    turnElapsed = static_cast<float>(elapsed);
    turnRing = Seats().TurnRing(viewSeat);
    if (ui::Image* ring = turnRing.Get()) {
        ring->GetNode().SetActive(true);
        // The ring starts full, and the next Update sets the true share, so a turn resumed after 5
        // of 20 seconds drops to 0.75 at once.
        ring->SetFillAmount(1);
    }
    turnTimerRunning = true;
}

// Stops the ring without forgetting the seat: turnSlot keeps its value, and a new turn must go
// through StartTurn to show a ring again.
void CardTableSession::StopTurn() {
    turnTimerRunning = false;
    if (turnSlot != -1) {
        if (ui::Image* ring = Seats().TurnRing(turnSlot)) {
            ring->GetNode().SetActive(false);
        }
    }
}

void CardTableSession::StartCountdown(int seconds) {
    if (config_.newCountdownStopsRunning) {
        // The text is left alone because the new countdown writes its own over it.
        StopCountdown(false);
    }
    startCountdown = StartRoutine(CrStartCountdown(seconds));
}

void CardTableSession::StopCountdown(bool hideText) {
    if (startCountdown) {
        // The handle is emptied as it is passed on, so a second call finds nothing to stop. A
        // routine stopped halfway can leave its text visible, which is why hideText exists.
        StopRoutine(std::exchange(startCountdown, {}));
    }
    if (hideText) {
        if (ui::Text* text = CountdownText()) {
            text->GetNode().SetActive(false);
        }
    }
}

engine::Routine CardTableSession::CrStartCountdown(int timeOut) {
    engine::Ref<ui::Text> text = CountdownText();
    if (!text) {
        co_return;
    }
    // The text can't be seen under an inactive parent, whatever its own flag says.
    if (engine::Node* parent = text->GetNode().Parent(); parent && !parent->ActiveSelf()) {
        parent->SetActive(true);
    }
    constexpr float kStep = 0.5f;
    ShowText(*text, "CHUẨN BỊ");
    co_await engine::Seconds{kStep};
    text->GetNode().SetActive(false);
    co_await engine::Seconds{kStep};
    // Each text takes one second, half shown and half hidden, and the opening and closing texts
    // take two of the total. With timeOut 5 the loop shows 3, 2, 1, which makes 1 + 3 + 1 = 5
    // seconds. With 2 or less it shows no number and the countdown lasts 2 seconds.
    for (int t = timeOut - 2; t > 0; --t) {
        ShowText(*text, std::to_string(t));
        co_await engine::Seconds{kStep};
        text->GetNode().SetActive(false);
        co_await engine::Seconds{kStep};
    }
    ShowText(*text, "BẮT ĐẦU");
    co_await engine::Seconds{kStep};
    text->GetNode().SetActive(false);
    co_await engine::Seconds{kStep};
    // The routine clears its own handle when it is through, so StopCountdown no longer tries to
    // stop a countdown that has ended.
    startCountdown = {};
}

void CardTableSession::OnEnterState(core::IncomingMessage& message) {
    const std::int32_t id = message.ReadByte();
    const GameStateDef* state = StateOf(id);
    // An unknown id leaves the current state and its buttons as they are, unlike the table data,
    // where it clears them.
    if (!state) {
        engine::Log::Warning("The table has no game state " + std::to_string(id));
        return;
    }
    enterState(state);
    enterState2(state);
}

// Makes the state current and resets the button maps. The state is copied, so currentState stays
// valid when the state table is loaded again.
void CardTableSession::enterState(const GameStateDef* state) {
    buttonsByAction.clear();
    buttonsByPosition.clear();
    if (!state) {
        currentState.reset();
        return;
    }
    currentState = *state;
    for (const auto& [position, buttons] : state->buttonGroups) {
        // Each position of the state gets an entry with no button yet, so the keys tell which
        // positions the state uses.
        buttonsByPosition[position] = nullptr;
    }
}

void CardTableSession::OnOwnerChanged(core::IncomingMessage& message) {
    const std::int32_t svSlot = message.ReadByte();
    ownerSvSlot = svSlot;
    for (int seat = 0; seat < config_.seatCount; ++seat) {
        engine::Node* mark = Seats().OwnerMark(seat);
        if (mark && mark->ActiveSelf()) {
            mark->SetActive(false);
            return;
        }
    }
    const int view = RotateSlot(svSlot);
    if (IsSeat(view)) {
        SetShown(Seats().OwnerMark(view), true);
    }
}

void CardTableSession::OnKickPlayer(core::IncomingMessage& message) {
    const frames::Kick kick = frames::ReadKick(message);
    if (kick.code == 2) {
        // The server has taken the player off the table: he leaves, even with cards in hand.
        wasKicked = true;
        // With the match marked as over PlayerInMatch is false, so backToTableList doesn't hold
        // the player back. Both flags must be set before that call.
        matchRunning = false;
        OnKicked(kick.message);
        backToTableList();
    } else if (kick.code == -1) {
        core::NetworkHub::ShowAlert(kick.message, false);
    }
}

void CardTableSession::OnKicked(const std::string& message) {
    // The message is kept in the session state, which outlives this table, because the scene is
    // about to change.
    core::SessionState::KickMessage = message;
}

// Decides what a wish to leave does. Before any table data the disconnect panel is shown, and
// while a leave is waiting for its reply the click is ignored. During a match the click switches
// the registration on or off and the player stays. Otherwise he leaves at once.
void CardTableSession::ProcessExitGame() {
    if (!players) {
        if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            overlay->ShowDisconnectPanel();
        }
        return;
    }
    if (LeavePending()) {
        return;
    }
    if (PlayerInMatch()) {
        registeredToLeave = !registeredToLeave;
        ShowLeaveRegistered(registeredToLeave);
        return;
    }
    // The mark is set even outside a match, so the check in backToTableList can't stop this leave.
    registeredToLeave = true;
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    backToTableList();
}

void CardTableSession::ShowLeaveRegistered(bool registered) {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->OpenToast(registered ? kRegisteredText : kUnregisteredText, 2.5f);
    }
}

void CardTableSession::backToTableList() {
    // A leave that waits for its reply blocks another one, except after a kick, which must get
    // through even then.
    if (leaving || (leavePending_ && !wasKicked)) {
        return;
    }
    // In a match only a registered leave may pass.
    if (PlayerInMatch() && !registeredToLeave) {
        return;
    }
    if (wasKicked) {
        // After a kick the server has already let the player go, so no request is sent and the
        // scene changes directly.
        CrBackToTableList();
        return;
    }
    SendEnterParentPlace();
}

// The table keeps following the server until the reply: a refused leave leaves it as it was.
void CardTableSession::SendEnterParentPlace() {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::SessionState::ClientMode = 0;
    core::SessionState::RequestedClientMode = 0;
    core::CommandMessage leave("ENTER_PARENT_PLACE");
    leave.WriteHeader();
    leave.WriteUnicodeString("");
    leave.WriteByte(0);
    // The mark is set before Send, so a failure reported during the call itself would still clear
    // it. Success doesn't clear it, because by then `leaving` guards the way out.
    leavePending_ = true;
    client->Send(
        std::move(leave), *this, [this](core::IncomingMessage&) { CrBackToTableList(); }, core::Reply::Awaited,
        core::Loading::Shown, [this](int, const std::string&) { leavePending_ = false; });
}

// Takes the table down once, whichever of the kick and the reply comes first. The chat, the tweens
// and the handlers are stopped before OnLeaving runs and the next scene loads, so no push or
// animation acts on a table that is being left.
void CardTableSession::CrBackToTableList() {
    if (leaving) {
        return;
    }
    leaving = true;
    if (lobby::TableChatHandover* chat = tableChat_.Get()) {
        chat->End();
        engine::Destroy(*chat);
    }
    tween::Tweens::PauseWithin(GetNode().Root());
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    UnregisterHandlers();
    OnLeaving();
    // The suffix K is added to the place code when the leave came from a kick.
    core::SessionState::CurrentPlace = config_.placeCode + (wasKicked ? "K" : "");
    if (auto scenes = shell::QJSceneManager::SceneManager::Instance()) {
        scenes->LoadScene(shell::SceneId::TableList, true);
    }
}

void CardTableSession::balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t star) {
    const int view = RecordSeatOf(svSlot);
    if (view < 0 || !PlayerAt(view)) {
        // A missing record is logged for a real slot but not for a negative one, which merely
        // means that the own player isn't seated.
        if (svSlot >= 0) {
            engine::Log::Info("Not contain key: " + std::to_string(svSlot));
        }
        return;
    }
    // The old balance is saved before it is overwritten, since OnPotChange needs both values for
    // the label: from 500 to 800 it gets 500 and 800.
    const std::int64_t previous = seatChips[view];
    seatChips[view] = chip;
    TablePlayerRecord& record = players->at(view);
    record.SetChipBalance(chip);
    record.SetStarBalance(star);
    if (ui::Text* balance = Seats().BalanceText(view)) {
        shell::BalanceManager::OnPotChange(*balance, previous, chip);
    }
}

void CardTableSession::showPlayerInfo(int viewSeat) {
    if (!IsSeat(viewSeat)) {
        return;
    }
    // The seat must be marked taken and have a record; otherwise it counts as free and the click
    // sends an invitation instead.
    const TablePlayerRecord* record = seatTaken[viewSeat] ? PlayerAt(viewSeat) : nullptr;
    if (!record) {
        if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            overlay->sendInvite();
        }
        return;
    }
    if (auto popups = shell::PopupManager::Instance()) {
        // The id travels in a std::any, so the popup has to read it with exactly the type PlayerId
        // returns.
        popups->ShowPopup(shell::PopupType::AnotherPlayerInfo, {std::any(record->PlayerId())});
    }
}

// Notes where each point label rests, for ClearResultLabels to put it back. It has to run before
// anything moves the labels, or the moved place would be taken for the home. A seat without a
// label keeps a default entry.
void CardTableSession::RememberPointLabelHomes() {
    pointLabelHome.assign(static_cast<std::size_t>(config_.seatCount), {});
    for (int seat = 0; seat < config_.seatCount; ++seat) {
        if (ui::Text* label = Seats().PointLabel(seat)) {
            pointLabelHome[static_cast<std::size_t>(seat)] = label->Rect().LocalPosition();
        }
    }
}

void CardTableSession::ClearResultLabels(std::vector<std::string>& resultTexts) {
    // The shorter of the list and the seat count ends the loop, so a list of another length does
    // no harm.
    for (int seat = 0; seat < static_cast<int>(resultTexts.size()) && seat < config_.seatCount; ++seat) {
        std::string& text = resultTexts[static_cast<std::size_t>(seat)];
        // A non-empty text marks a seat whose labels were written; the others are left untouched.
        // The text is cleared at the end, so a second call does nothing.
        if (text.empty()) {
            continue;
        }
        if (ui::Text* point = Seats().PointLabel(seat)) {
            point->GetNode().SetActive(false);
            point->Rect().SetLocalScale({1, 1, 1});
            // If the homes were never noted the list is too short, and the label is hidden and
            // rescaled but stays where it is.
            if (static_cast<std::size_t>(seat) < pointLabelHome.size()) {
                point->Rect().SetLocalPosition(pointLabelHome[static_cast<std::size_t>(seat)]);
            }
        }
        if (ui::Text* earn = Seats().EarnLabel(seat)) {
            earn->GetNode().SetActive(false);
        }
        text.clear();
    }
}

} // namespace cards
