#pragma once

#include "games/cards/CardTableFrames.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

// The frames of the Xóc Đĩa table that the shared card-table frames do not cover, each read whole into a value
// before the table acts on it, so a short frame (core::MessageError) changes nothing. Gates, results and seats
// outside their ranges are dropped here, so no value from the server reaches an index unchecked.
namespace games::dice::xocdia::frames {

inline constexpr int kGates = 6;
// A result counts the discs that show the counted face.
inline constexpr int kMaxResult = 4;

inline bool IsGate(int gate) {
    return gate >= 0 && gate < kGates;
}

// One stake of a player: a Gold amount on a gate.
struct Stake {
    std::int64_t amount = 0;
    int gate = 0;
};

// "2000-0;5000-3": items joined by ";", each the amount, "-" and the gate. Kept are the items whose amount is a
// number above 0 on a gate of the table; empty and unreadable items are skipped.
std::vector<Stake> ParseStakes(std::string_view text);
// "2000-0": one stake; none when either part is missing or no number (the amount may be 0 here).
bool ParseStake(std::string_view text, Stake& stake);

// The board that closes the table data and START_MATCH: [entries] entries x ([seat] [stakes: unicode] [byte]),
// then [results] results x [result]. Results outside 0-4 are dropped.
struct Board {
    struct Entry {
        std::int32_t svSlot = 0;
        std::vector<Stake> stakes;
    };
    std::vector<Entry> entries;
    std::vector<int> results;
};
Board ReadBoard(core::IncomingMessage& message);

// DIVIDE_CHIP: [result] [winning main gate] [winning special gate; 1 or less: none] [count] count x ([seat]
// [money: int32]).
struct DivideChip {
    struct Payout {
        std::int32_t svSlot = 0;
        std::int32_t money = 0;
    };
    int result = 0;
    int gateId = 0;
    int viId = 0;
    std::vector<Payout> payouts;
};
DivideChip ReadDivideChip(core::IncomingMessage& message);

// SIDE_BET, push and answer alike: [kind] [seat] [units: int16] [gate: 0 CHẴN, 1 LẺ].
struct SideBet {
    int kind = 0;
    std::int32_t svSlot = 0;
    std::int32_t units = 0;
    int gate = 0;
};
SideBet ReadSideBet(core::IncomingMessage& message);

// The profile reply is read as every card table reads it.
using cards::frames::ReadProfileFriendFlag;

} // namespace games::dice::xocdia::frames
