/*
 * Turns the bytes and stake texts of the table's messages into plain values. The Read functions
 * take the fields strictly in the order they arrive. Stake texts go through ParseStakes, which
 * splits them and hands the items to ParseStake. Stakes on no gate and history results of no disc
 * count are logged and left out, while ReadDivideChip and ReadSideBet pass their fields on as they
 * come; OnDivideChip tests the result and the gates itself.
 */
#include "games/dice/xocdia/XocDiaFrames.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <string>

namespace games::dice::xocdia::frames {
namespace {

using cards::frames::ReadCount;

// from_chars has to use up the whole text: "12x", "+5", an empty text and a number too large for
// Int all fail.
template <class Int> bool WholeNumber(std::string_view text, Int& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

} // namespace

bool ParseStake(std::string_view text, Stake& stake) {
    // The search starts at 1 so that a leading minus belongs to the amount: "-5-2" reads as -5 on
    // gate 2, which ParseStakes then drops.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) {
        return false;
    }
    // Read into a local value, so a failure leaves the caller's stake as it was.
    Stake read;
    if (!WholeNumber(text.substr(0, dash), read.amount) || !WholeNumber(text.substr(dash + 1), read.gate)) {
        return false;
    }
    stake = read;
    return true;
}

std::vector<Stake> ParseStakes(std::string_view text) {
    std::vector<Stake> stakes;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view item = text.substr(0, end);
        Stake stake;
        if (ParseStake(item, stake) && stake.amount > 0) {
            if (IsGate(stake.gate)) {
                stakes.push_back(stake);
            } else {
                engine::Log::Warning("A stake on no gate of the table: " + std::string(item));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return stakes;
}

Board ReadBoard(core::IncomingMessage& message) {
    Board board;
    board.entries.resize(static_cast<std::size_t>(ReadCount(message)));
    for (Board::Entry& entry : board.entries) {
        entry.svSlot = message.ReadByte();
        entry.stakes = ParseStakes(message.ReadUnicodeString());
        // Not used, but the next entry begins only after this byte.
        message.ReadByte();
    }
    const int results = ReadCount(message);
    for (int i = 0; i < results; ++i) {
        const int result = message.ReadByte();
        if (result >= 0 && result <= kMaxResult) {
            board.results.push_back(result);
        } else {
            engine::Log::Warning("A result of no disc count: " + std::to_string(result));
        }
    }
    return board;
}

DivideChip ReadDivideChip(core::IncomingMessage& message) {
    DivideChip divide;
    divide.result = message.ReadByte();
    divide.gateId = message.ReadByte();
    divide.viId = message.ReadByte();
    divide.payouts.resize(static_cast<std::size_t>(ReadCount(message)));
    for (DivideChip::Payout& payout : divide.payouts) {
        payout.svSlot = message.ReadByte();
        payout.money = message.ReadInt();
    }
    return divide;
}

SideBet ReadSideBet(core::IncomingMessage& message) {
    SideBet bet;
    bet.kind = message.ReadByte();
    bet.svSlot = message.ReadByte();
    bet.units = message.ReadShort();
    bet.gate = message.ReadByte();
    return bet;
}

} // namespace games::dice::xocdia::frames
