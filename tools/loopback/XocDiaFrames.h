#pragma once

#include "tools/loopback/CardTableFrames.h"

#include <cstdint>
#include <string>
#include <vector>

// The Xóc Đĩa table's frames as its game server writes them, on top of the card tables' (CardTableFrames.h).
namespace loopback::xocdia {

// One seat's stakes on the board: "2000-0;5000-3" (the amount, "-", the gate).
struct BoardEntry {
    int seat = 0;
    std::string stakes;
};

struct Board {
    std::vector<BoardEntry> entries;
    // Oldest first: the discs that showed the counted face.
    std::vector<int> results;
};

struct Payout {
    int seat = 0;
    int32_t money = 0;
};

// The table data: the card tables' head, then the board.
void WriteTableData(Frame& frame, const cardtable::TableData& table, const Board& board);
// [entries] entries x ([seat] [stakes: unicode] [0]) [results] results x [result].
void WriteBoard(Frame& frame, const Board& board);
// START_MATCH: no match points, then the board.
void WriteStartMatch(Frame& frame, const Board& board);
// DIVIDE_CHIP: [result] [main gate] [special gate] [count] count x ([seat] [money: int32]).
void WriteDivideChip(Frame& frame, int result, int gateId, int viId, const std::vector<Payout>& payouts);
// SIDE_BET, push or reply: [kind] [seat] [units: int16] [gate].
void WriteSideBet(Frame& frame, int kind, int seat, int units, int gate);

// A PLAYER_PROFILE reply as the tables read it, with empty fields and lists and the friend flag last.
void WriteSeatProfile(Frame& frame, bool isFriend);

// The dealer's phases: "shake" 2, "bet" 3, "sellGate" 4, "buyGate" 5 (0 and 1 are the client's own).
std::vector<cardtable::GameState> XocDiaStates();

} // namespace loopback::xocdia
