/*
 * Turns message bodies into plain structs and builds the requests. A reader takes its fields
 * strictly one after another, so the order of the statements is the wire format, and moving or
 * dropping a read shifts all that follow. Readers of pushes skip a leading byte first, while
 * readers of replies start at the first field.
 */
#include "games/dice/taixiu/TaiXiuMessages.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"

namespace games::dice::taixiu {
namespace {

void SkipLeadingByte(core::IncomingMessage& push) {
    push.ReadByte();
}

// Both player counts come before both pots, Tài first in each pair. Shared by the enter reply and
// the pot push, so a change here alters both.
PotFigures ReadFigures(core::IncomingMessage& message) {
    PotFigures figures;
    figures.players[kTai] = message.ReadInt();
    figures.players[kXiu] = message.ReadInt();
    figures.pots[kTai] = message.ReadLong();
    figures.pots[kXiu] = message.ReadLong();
    return figures;
}

std::array<int, 3> ReadDice(core::IncomingMessage& message) {
    std::array<int, 3> dice{};
    for (int& die : dice) {
        die = message.ReadByte();
    }
    return dice;
}

} // namespace

std::vector<int> ReadRecentResults(core::IncomingMessage& message) {
    int count = message.ReadByte();
    std::vector<int> results;
    for (int i = 0; i < count; ++i) {
        // Folding other values into Xỉu means the list holds nothing but the two gate numbers.
        results.push_back(message.ReadByte() == kTai ? kTai : kXiu);
    }
    return results;
}

EnterReply ReadEnterReply(core::IncomingMessage& reply) {
    EnterReply entry;
    entry.phase = reply.ReadUnicodeString();
    entry.seconds = reply.ReadByte();
    entry.figures = ReadFigures(reply);
    entry.ownBets[kTai] = reply.ReadLong();
    entry.ownBets[kXiu] = reply.ReadLong();
    // The list has a variable length, so the match number can be found only after the list has
    // been read to its end.
    entry.recentResults = ReadRecentResults(reply);
    entry.matchNumber = reply.ReadInt();
    return entry;
}

PotFigures ReadUpdatePot(core::IncomingMessage& push) {
    SkipLeadingByte(push);
    return ReadFigures(push);
}

RefundPush ReadRefund(core::IncomingMessage& push) {
    SkipLeadingByte(push);
    RefundPush refund;
    refund.value = push.ReadLong();
    // Kept unchecked; pass it through GateOf before using it as an array index.
    refund.gate = push.ReadByte();
    return refund;
}

std::int32_t ReadDivideChip(core::IncomingMessage& push) {
    SkipLeadingByte(push);
    return push.ReadInt();
}

ShowResultPush ReadShowResult(core::IncomingMessage& push) {
    SkipLeadingByte(push);
    ShowResultPush result;
    // The dice are not checked against 1 to 6 here; IsDieValue does that for whoever shows them.
    result.dice = ReadDice(push);
    result.winningGate = push.ReadByte();
    // A full int here, while the enter reply carries its seconds in one byte.
    result.seconds = push.ReadInt();
    return result;
}

std::vector<int> ReadGameOver(core::IncomingMessage& push) {
    SkipLeadingByte(push);
    return ReadRecentResults(push);
}

core::CommandMessage WriteBet(std::int64_t amount, int gate) {
    core::CommandMessage bet("TAIXIU.BET");
    bet.WriteHeader();
    // The amount goes before the gate, the reverse of a refund's order of meaning only in name:
    // both put the 64-bit value first.
    bet.WriteLong(amount);
    bet.WriteByte(gate);
    return bet;
}

std::vector<ReportRecord> ReadReport(core::IncomingMessage& reply) {
    std::int32_t count = reply.ReadInt();
    std::vector<ReportRecord> records;
    // A count the frame cannot hold fails on the first missing record; nothing is reserved from it.
    for (std::int32_t i = 0; i < count; ++i) {
        ReportRecord record;
        record.matchNumber = reply.ReadInt();
        // Report dice are full ints, so ReadDice, which reads bytes, can't be used here.
        for (std::int32_t& die : record.dice) {
            die = reply.ReadInt();
        }
        // The sum is taken as sent, not added up from the dice.
        record.sum = reply.ReadInt();
        records.push_back(record);
    }
    return records;
}

MatchInfo ReadMatchInfo(core::IncomingMessage& reply) {
    MatchInfo info;
    info.dice = ReadDice(reply);
    info.winningGate = reply.ReadByte();
    return info;
}

core::CommandMessage WriteMatchInfo(std::int32_t matchNumber) {
    core::CommandMessage request("TAIXIU.MATCH_INFO");
    request.WriteHeader();
    request.WriteInt(matchNumber);
    return request;
}

// All eight fields are texts, so two swapped reads would still compile and just fill the wrong
// columns. The bet comes before the gate, and the amount received before the amount refunded.
std::vector<HistoryEntry> ReadHistory(core::IncomingMessage& reply) {
    int count = reply.ReadByte();
    std::vector<HistoryEntry> entries;
    for (int i = 0; i < count; ++i) {
        HistoryEntry entry;
        entry.matchNumber = reply.ReadUnicodeString();
        entry.time = reply.ReadUnicodeString();
        entry.amountBet = reply.ReadUnicodeString();
        entry.gate = reply.ReadUnicodeString();
        entry.resultDice = reply.ReadUnicodeString();
        entry.resultSum = reply.ReadUnicodeString();
        entry.amountReceived = reply.ReadUnicodeString();
        entry.amountRefunded = reply.ReadUnicodeString();
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace games::dice::taixiu
