#pragma once

#include "tools/loopback/Frame.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The layouts of the card tables' commands and pushes as a game server writes them, so a test or a scenario can
// script a whole match: the table data (GET_TABLE_DATA_EX), the seats (SLOT_IN_TABLE_CHANGED), turns, states,
// kicks, attributes, the results, and the Tiến Lên board, moves and shown hands. Each writer appends its fields
// to a frame whose code (and, for a reply, status byte) the caller has written.
//
//     Frame reply = Frame::Reply(code("GET_TABLE_DATA_EX"));
//     cardtable::WriteTableData(reply, table);
namespace loopback::cardtable {

struct StateButton {
    int position = 0;
    std::string action;
    std::string label;
    int flagA = 0;
    int flagB = 0;
};

struct GameState {
    int id = 0;
    std::string code;
    int mode = 0;
    std::vector<StateButton> buttons;
};

struct Player {
    int seat = 0;
    int64_t id = 0;
    std::string nickName;
    int avatarId = 0;
    std::string avatar;
    int male = 1;
    int64_t gold = 0;
    int64_t second = 0;
    int64_t score = 0;
    int level = 1;
    int owner = 0;
};

// One zone of a seat on the Tiến Lên board: a face-down count, or (count < 0) the cards themselves.
struct BoardZone {
    int kind = 1;
    int count = 0;
    std::vector<int> cards;

    static BoardZone FaceDown(int count) { return {1, count, {}}; }
    static BoardZone Cards(std::vector<int> cards, int kind = 1) { return {kind, -1, std::move(cards)}; }
};

struct BoardEntry {
    int seat = 0; // -1: the table
    std::vector<BoardZone> zones;
};

struct TableData {
    std::vector<GameState> states;
    int currentState = 0;
    int mySeat = 0; // negative: watching
    bool playing = false;
    std::vector<Player> players;
    int turnSeat = -1;
    int turnSeconds = 0;
    int turnElapsed = 0;
    int state = 0;
    std::vector<std::pair<int, int32_t>> matchPoints;
    // Written only while `playing`, as the client reads it.
    std::vector<BoardEntry> board;
};

struct Result {
    int seat = 0;
    int place = 0;
    int64_t money = 0;
};

// The state table, the table, the match points and (while playing) the board.
void WriteTableData(Frame& frame, const TableData& table);
// The same without the board, for a table that closes the table data with a board of its own.
void WriteTableHead(Frame& frame, const TableData& table);
// [count] count x ([seat] [points: int32]).
void WriteMatchPoints(Frame& frame, const std::vector<std::pair<int, int32_t>>& points);
// [entries] entries x ([seat] [zones] zones x ([kind] [count] and the cards for a negative count)).
void WriteBoard(Frame& frame, const std::vector<BoardEntry>& board);
// START_MATCH: no match points, then the board.
void WriteStartMatch(Frame& frame, const std::vector<BoardEntry>& board);
// SLOT_IN_TABLE_CHANGED for a player who sits down, or (LeftSeat) for a seat that was left.
void WriteSeatChange(Frame& frame, const Player& player);
Player LeftSeat(int seat);
// SET_TURN: [seat] [seconds: int16] [elapsed: int16]; seat -2 is the pre-match countdown.
void WriteTurn(Frame& frame, int seat, int seconds, int elapsed = 0);
// KICK_PLAYER: [code] [message: unicode].
void WriteKick(Frame& frame, int code, const std::string& message);
// SET_PLAYER_ATTR: [seat] [attribute: ascii] [value: ascii] [kind].
void WritePlayerAttr(Frame& frame, int seat, const std::string& attribute, const std::string& value, int kind);
// GAMEOVER: [count] count x ([seat] [place] [money: int64]) [text: unicode].
void WriteGameOver(Frame& frame, const std::vector<Result>& results, const std::string& text = "");
// MOVE: [cards: byte list] [seat] and the four bytes the Tiến Lên table skips.
void WriteMove(Frame& frame, const std::vector<int>& cards, int seat);
// SHOW_PLAYER_CARD: [seat] [cards: byte list].
void WriteShownCards(Frame& frame, int seat, const std::vector<int>& cards);
// The LIST_BET_AMT reply: [count] count x [amount: int32], then count x [enabled: int32].
void WriteBetAmounts(Frame& frame, const std::vector<int32_t>& amounts);
// The BAIDEP.THELE reply: [count: int32] count x [line: unicode].
void WriteRuleLines(Frame& frame, const std::vector<std::string>& lines);

// The Phỏm MOVE: [cards: byte list] [from seat; -1 the deck] [from zone] [to seat] [to zone] [hand index]; zones
// 1 the hand, 2 the meld row, 4 the discard row.
void WritePhomMove(Frame& frame, const std::vector<int>& cards, int fromSeat, int fromZone, int toSeat, int toZone,
                   int handIndex = 0);
// The Phỏm SET_CARDS with the own hand: two bytes the client does not read, a negative count, the cards.
void WriteSetCards(Frame& frame, const std::vector<int>& cards);

// The Phỏm table's states: ids 2 "eat", 3 "take", 4 "remove" (one card, mode 1), 5 "drop", 6 "wait".
std::vector<GameState> PhomStates();

// The Tiến Lên table's states: "waitStart" and "viewTable" are the client's; the server names the turn.
std::vector<GameState> TienLenStates();

} // namespace loopback::cardtable
