/*
 * Turns the Bầu Cua message bodies into plain values and builds the bet command. The readers take
 * fields strictly in the order they stand in the body, including the ones nobody needs, because a
 * skipped read would shift all that follow. The parsers work on texts already read and turn a bad
 * part into none, or leave it out, instead of failing.
 */
#include "games/dice/baucua/BauCuaMessages.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"

#include <charconv>

namespace games::dice::baucua {
namespace {

// One 64-bit amount per cell, in cell order.
CellAmounts ReadCellAmounts(core::IncomingMessage& message) {
    CellAmounts amounts{};
    for (std::int64_t& amount : amounts) {
        amount = message.ReadLong();
    }
    return amounts;
}

// The six 32-bit figures that come before the totals; the window shows none of them.
void SkipCellFigures(core::IncomingMessage& message) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        message.ReadInt();
    }
}

// The parts of a text between its separators, the last one included even when empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // At least one part comes back, even for an empty text. "a;b;" gives "a", "b" and an empty
    // part.
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

} // namespace

EnterReply ReadEnterReply(core::IncomingMessage& reply) {
    EnterReply entry;
    entry.phase = reply.ReadUnicodeString();
    entry.seconds = reply.ReadByte();
    // These figures lie between the seconds and the totals, so they have to be read past.
    SkipCellFigures(reply);
    entry.totals = ReadCellAmounts(reply);
    entry.ownBets = ReadCellAmounts(reply);
    const int count = reply.ReadByte();
    for (int i = 0; i < count; ++i) {
        entry.strip.push_back(reply.ReadUnicodeString());
    }
    entry.matchNumber = reply.ReadInt();
    return entry;
}

CellAmounts ReadUpdatePot(core::IncomingMessage& push) {
    push.ReadByte();
    SkipCellFigures(push);
    return ReadCellAmounts(push);
}

std::string ReadShowResult(core::IncomingMessage& push) {
    push.ReadByte();
    // One byte per die is passed over; the text after them is what gets returned.
    for (int die = 0; die < kDiceCount; ++die) {
        push.ReadByte();
    }
    return push.ReadUnicodeString();
}

std::string ReadDivideChip(core::IncomingMessage& push) {
    push.ReadByte();
    return push.ReadUnicodeString();
}

void ReadGameOver(core::IncomingMessage& push) {
    push.ReadByte();
    const int count = push.ReadByte();
    // The texts are read only to take the body to its end.
    for (int i = 0; i < count; ++i) {
        push.ReadUnicodeString();
    }
}

namespace {

// A die's cell from each of the first three parts of a text joined by "-".
std::array<std::optional<int>, kDiceCount> CellsOf(std::string_view text,
                                                   std::optional<int> (*cellOf)(std::string_view)) {
    std::array<std::optional<int>, kDiceCount> cells{};
    std::vector<std::string_view> parts = Split(text, '-');
    // Bounded on both sides: with "1-4" the third die stays none, and a fourth part is ignored.
    for (std::size_t die = 0; die < cells.size() && die < parts.size(); ++die) {
        cells[die] = cellOf(parts[die]);
    }
    return cells;
}

} // namespace

std::array<std::optional<int>, kDiceCount> ParseResult(std::string_view result) {
    return CellsOf(result, CellOfWireId);
}

std::array<std::optional<int>, kDiceCount> ParseStripEntry(std::string_view animals) {
    return CellsOf(animals, CellOfAnimal);
}

std::vector<Payout> ParsePayouts(std::string_view payouts) {
    std::vector<Payout> paid;
    std::vector<std::string_view> pairs = Split(payouts, ';');
    // Removes what follows the last ";". Split returns at least one part, so there is one to
    // remove even for an empty text.
    pairs.pop_back();
    for (std::string_view pair : pairs) {
        std::size_t dash = pair.find('-');
        if (dash == std::string_view::npos) {
            continue;
        }
        // The first dash divides the pair: "4-2000" gives wire id "4" and amount "2000". In
        // "4--20" the amount is "-20", which ParseDecimal refuses, so the pair is dropped.
        std::optional<int> cell = CellOfWireId(pair.substr(0, dash));
        std::optional<std::int64_t> amount = ParseDecimal(pair.substr(dash + 1));
        if (cell && amount) {
            paid.push_back({*cell, *amount});
        }
    }
    return paid;
}

core::CommandMessage WriteBet(std::int32_t total, std::string_view amounts) {
    core::CommandMessage bet("BAUCUA.BET");
    // The header goes in before the fields.
    bet.WriteHeader();
    bet.WriteInt(total);
    bet.WriteUnicodeString(amounts);
    return bet;
}

std::vector<std::int32_t> ReadReport(core::IncomingMessage& reply) {
    std::vector<std::int32_t> values;
    // The count is a 32-bit number here, unlike the one-byte counts of the other lists.
    const std::int32_t count = reply.ReadInt();
    for (std::int32_t i = 0; i < count; ++i) {
        values.push_back(reply.ReadInt());
    }
    return values;
}

std::vector<HistoryRow> ReadHistory(core::IncomingMessage& reply) {
    std::vector<HistoryRow> rows;
    const int count = reply.ReadByte();
    for (int i = 0; i < count; ++i) {
        // The five texts arrive in this order for each row and are kept as they are, with no
        // parsing.
        HistoryRow row;
        row.match = reply.ReadUnicodeString();
        row.time = reply.ReadUnicodeString();
        row.bet = reply.ReadUnicodeString();
        row.result = reply.ReadUnicodeString();
        row.winnings = reply.ReadUnicodeString();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    // from_chars alone would take a leading minus and stop quietly at the first other character,
    // so the digits are checked first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches numbers beyond 64 bits: 9223372036854775807 is accepted, one more is refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace games::dice::baucua
