#pragma once

#include "games/dice/baucua/BauCuaCells.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandMessage;
class IncomingMessage;
} // namespace core

// The Bầu Cua commands' fields, read and written in one place. Each reader takes the whole body before anything
// is shown, so a short frame (which throws core::MessageError) changes nothing on screen. Every push begins with
// one byte that is skipped unread; replies begin after their status byte.
namespace games::dice::baucua {

using CellAmounts = std::array<std::int64_t, kCellCount>;

// The reply of "BAUCUA.ENTER".
struct EnterReply {
    std::string phase;
    int seconds = 0;
    CellAmounts totals{};
    CellAmounts ownBets{};
    // Three animal names joined by "-" ("Bầu-Cá-Gà"), oldest first. A negative count reads as none.
    std::vector<std::string> strip;
    std::int32_t matchNumber = 0;
};
EnterReply ReadEnterReply(core::IncomingMessage& reply);

// "BAUCUA.UPDATE_POT": every cell's total.
CellAmounts ReadUpdatePot(core::IncomingMessage& push);
// "BAUCUA.SHOW_RESULT": three wire ids joined by "-" ("1-4-4").
std::string ReadShowResult(core::IncomingMessage& push);
// "BAUCUA.DIVIDE_CHIP": per paid cell its wire id, "-" and the amount, each pair followed by ";".
std::string ReadDivideChip(core::IncomingMessage& push);
// "BAUCUA.GAMEOVER": its texts are read and not used.
void ReadGameOver(core::IncomingMessage& push);

// The cells of a result, die by die: the first three parts of the text; a part that names no cell, and a die the
// text leaves out, is none.
std::array<std::optional<int>, kDiceCount> ParseResult(std::string_view result);

// The cells of an entry of the entry's strip ("Bầu-Cá-Gà"), by the animals' names, as ParseResult does.
std::array<std::optional<int>, kDiceCount> ParseStripEntry(std::string_view animals);

struct Payout {
    int cell = 0;
    std::int64_t amount = 0;
};
// The pairs of a payouts text, in order; the part after the final ";" is no pair. A pair whose wire id names no
// cell or whose amount is not a decimal number of 64 bits is skipped.
std::vector<Payout> ParsePayouts(std::string_view payouts);

// "BAUCUA.BET": the total as 32 bits and the six amounts joined by "-" ("0-2000-0-0-1000-0").
core::CommandMessage WriteBet(std::int32_t total, std::string_view amounts);

// "BAUCUA.REPORT": the statistics values. A negative count reads as none.
std::vector<std::int32_t> ReadReport(core::IncomingMessage& reply);

// One row of "BAUCUA.GET_INFO", the personal history, as the server writes its texts.
struct HistoryRow {
    std::string match;
    std::string time;
    std::string bet;
    std::string result;
    std::string winnings;
};
std::vector<HistoryRow> ReadHistory(core::IncomingMessage& reply);

// Digits only, within 64 bits; none for anything else (a sign, a blank, an empty text).
std::optional<std::int64_t> ParseDecimal(std::string_view text);

} // namespace games::dice::baucua
