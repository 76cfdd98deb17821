#pragma once

#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/CardTableSeats.h"
#include "games/cards/GameStateDef.h"
#include "games/cards/TablePlayerRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lobby {
class TableChatHandover;
}

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

namespace cards {

// What one card table sets in the shared session.
struct CardTableConfig {
    int seatCount = 4;
    // Written into SessionState::CurrentPlace when the table is left ("TLMN"), with "K" after a kick.
    std::string placeCode;
    // The title reads prefix + the bet with thousands separators + " Gold".
    std::string titlePrefix;
    // Put into SessionState::BeautifulHandCommand when the scene starts; empty: left as it is.
    std::string beautifulHandCommand;
    // Begins the overlay's 0.5 s start-up wait when the scene starts.
    bool startsOverlayWait = true;
    // Shows the session's table chat on the seats' widgets (while the chat popup is closed).
    bool followsTableChat = true;
    // The game code under which the lobby's balance changes reach the table; empty: they do not.
    std::string gameCode;
    // A second pre-match countdown stops the running one first; otherwise both run.
    bool newCountdownStopsRunning = true;
};

// The exchange every card table runs with the game server from the moment its scene starts until the player
// leaves: the table data, the seats and their records, the game states and their buttons, the turn ring, the
// pre-match countdown, seat chat, balance changes, and leaving on request, on a kick or after a match. A table
// controller derives from it, names its pushes in registerHandler and fills in the hooks below; everything
// else is here once.
//
// Everything the server sends is checked before it is used: a short frame changes nothing (each handler reads
// its whole frame first), and a seat outside the table, an unknown state or a card id outside 0-51 shows
// nothing. Main thread, like every component.
class CardTableSession : public engine::Component {
public:
    explicit CardTableSession(CardTableConfig config);

    const CardTableConfig& Config() const { return config_; }

    // Calls from outside the table.
    // The lobby's BALANCE_CHANGED: the seat's record and balance text follow (see RecordSeatOf).
    virtual void balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t star);
    // A click on a seat: an empty seat invites players, a taken one opens the player's profile.
    virtual void showPlayerInfo(int viewSeat);
    // The back button.
    virtual void ProcessExitGame();
    // Leaves for the table list unless the player is in a running match without asking to leave.
    void backToTableList();

    // Seat mapping. The formula: server seat minus the own seat, plus the seat count when negative; a watching
    // player sees the server numbering. Outside the table: -1.
    int RotateSlot(int svSlot) const;
    // The view seat of the record that sits at the server seat; 0 (the own seat) when none does.
    virtual int ToViewSlot(int svSlot) const;
    // The view seat of the record at the server seat for balances and results; -1 when there is none. A
    // negative seat is the own one, when the player is seated.
    virtual int RecordSeatOf(int svSlot) const;

    int PlayerCount() const { return players ? static_cast<int>(players->size()) : 0; }
    // The view seat of the seated player of this nick name; empty when nobody of that name sits here.
    std::optional<int> SeatOfNickName(const std::string& nickName) const;
    const TablePlayerRecord* PlayerAt(int viewSeat) const;
    // Whether a leave-for-the-table-list is on its way (the scene change pending or begun).
    bool LeavePending() const { return leavePending_ || leaving; }

    // State of the session; public for the table's views and for tests, written only by the session and
    // the table.
    std::int32_t mySvSlot = -1;
    std::int32_t ownerSvSlot = -1;
    bool matchRunning = false;
    bool registeredToLeave = false;
    bool wasKicked = false;
    bool leaving = false;
    // Absent until the first table data (or seat change) arrives.
    std::optional<std::map<int, TablePlayerRecord>> players;
    std::vector<bool> seatTaken;
    std::vector<std::int64_t> seatChips;

    int turnSlot = -1;
    float turnSeconds = 1;
    float turnElapsed = 0;
    bool turnTimerRunning = false;
    engine::Ref<ui::Image> turnRing;
    engine::RoutineHandle startCountdown;

    std::map<std::int32_t, GameStateDef> statesById;
    std::map<std::string, GameStateDef> statesByName;
    std::int32_t currentStateId = 0;
    std::optional<GameStateDef> currentState;
    std::string currentStateName;
    std::string turnStateName = "turn";
    // Reset on every state entry; no table binds a button into them.
    std::map<std::string, engine::Ref<ui::Button>> buttonsByAction;
    std::map<std::int32_t, engine::Ref<ui::Button>> buttonsByPosition;

    std::vector<std::string> handlerNames;
    // The home local position of each seat's point label, where a result label goes back between matches.
    std::vector<engine::Vec3> pointLabelHome;

    // The toasts of the back button while a match runs.
    static constexpr const char* kRegisteredText = "Bạn đã đăng ký rời bàn.";
    static constexpr const char* kUnregisteredText = "Bạn đã hủy đăng ký rời bàn.";

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

    // Hooks of a table.
    // Takes the table's class-wide instance; false when another table holds it (this one then goes).
    virtual bool ClaimInstance() = 0;
    // The usual claim, for a table of class `Table` whose class-wide instance is `instance`.
    template <class Table> bool ClaimInstanceOf(engine::Ref<Table>& instance) {
        if (instance && instance.Get() != this) {
            return false;
        }
        instance = static_cast<Table*>(this);
        return true;
    }
    // After the instance is claimed: fetch the screen, remember what later steps put back.
    virtual void OnCreated() {}
    // The seat filler.
    virtual CardTableSeats& Seats() = 0;
    // Subscribes the table's pushes in its order, through Subscribe.
    virtual void registerHandler() = 0;
    // The board reader: reads the game's board section (only while a match runs, `playing`) and returns what
    // shows it, run once the whole frame has been read. The default reads nothing.
    virtual std::function<void()> ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect);
    // The state-button policy: what the table shows when it enters the state (null: an unknown state).
    virtual void enterState2(const GameStateDef* state) = 0;
    // The leave guard: the player takes part in a running match, so the back button only registers the leave
    // and a leave waits for the match's end.
    virtual bool PlayerInMatch() const;
    // Whether the own hand holds a card; the default guard asks it.
    virtual bool OwnHandHasCards() const { return false; }
    // The title text on the screen.
    virtual void ShowTitle(const std::string& title) = 0;
    // The central countdown text; null when the table has none.
    virtual ui::Text* CountdownText() = 0;
    // The back button registered a leave, or withdrew it: by default the toast that says so.
    virtual void ShowLeaveRegistered(bool registered);
    // What a table adds when a seat is left (its face-down hand, its card count), after the session's part.
    virtual void OnSeatLeft(int /*viewSeat*/) {}
    // After the table data's players: the state entered, the turn it names and, for a seated player, the
    // state's buttons. A table whose turn and buttons come back otherwise replaces it.
    virtual void ResumeTable(const frames::TableSection& table, const GameStateDef* state);
    // What the table stops as the scene change to the table list begins, after the session's part (chat, tweens,
    // coins, pushes).
    virtual void OnLeaving() {}
    // A line of the table chat (text, or an emoji by its index in the chat's emoji list) from the player of
    // this nick name; the session shows it on that player's seat widget.
    virtual void OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji);
    // The view seat a player of the table data or a seat change takes (owner: the record's owner flag).
    virtual int SeatFor(int svSlot, bool /*owner*/) const { return RotateSlot(svSlot); }
    // A kick keeps its text for the table list, which shows it in a notice.
    virtual void OnKicked(const std::string& message);

    // The common pushes; a table subscribes those it uses.
    virtual void OnKickPlayer(core::IncomingMessage& message);
    virtual void OnSlotInTableChanged(core::IncomingMessage& message);
    virtual void OnSetTurn(core::IncomingMessage& message);
    virtual void OnEnterState(core::IncomingMessage& message);
    virtual void OnOwnerChanged(core::IncomingMessage& message);
    void OnTableDataEx(core::IncomingMessage& message);

    // Registration; nothing is subscribed or removed without a client.
    void Subscribe(std::string_view command, core::MessageHandler handler);
    void UnregisterHandlers();
    // Sends GET_TABLE_DATA_EX; the reply goes to OnTableDataEx.
    virtual void getTableDataEx();

    // Steps the table's handlers share.
    void enterState(const GameStateDef* state);
    void StartTurn(int viewSeat, int seconds, int elapsed);
    void StopTurn();
    void StartCountdown(int seconds);
    void StopCountdown(bool hideText);
    // Sends a play of the player (its body written) with its reply awaited, without the loading indicator,
    // bound to this table; nothing without a client.
    void SendPlay(core::CommandMessage message, core::MessageHandler onReply = {});
    // Whether a view seat lies inside the table.
    bool IsSeat(int viewSeat) const { return viewSeat >= 0 && viewSeat < config_.seatCount; }
    const GameStateDef* StateOf(std::int32_t id) const;

    // Notes where each seat's point label stands (pointLabelHome); once, when the table is made.
    void RememberPointLabelHomes();
    // Puts the result labels of every seat with a result text back (hidden, at home, scale 1) and empties its
    // text; `resultTexts` is indexed by view seat.
    void ClearResultLabels(std::vector<std::string>& resultTexts);

    // The pre-match countdown: "CHUẨN BỊ", timeOut - 2 down to 1, "BẮT ĐẦU", each shown 0.5 s and hidden 0.5 s.
    virtual engine::Routine CrStartCountdown(int timeOut);

    // The steps of the scene start, for a table whose Start takes them in another order: the title (through
    // LIST_BET_AMT for a bet index), and the session's table chat on the seats' widgets.
    void LoadTitle();
    void FollowTableChat();

private:
    void loadStateData(frames::StateTable table);
    void loadTableData(const frames::TableSection& table);
    // A seat no player holds any more: its balance, widget and what the table shows in front of it go.
    void FreeSeat(int viewSeat);
    void SendEnterParentPlace();
    // The table stops following the server (chat, tweens, coins, pushes), then the scene changes.
    void CrBackToTableList();

    CardTableConfig config_;
    bool rejected_ = false;
    bool leavePending_ = false;
    engine::Ref<lobby::TableChatHandover> tableChat_;
};

} // namespace cards
