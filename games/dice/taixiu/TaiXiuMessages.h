#pragma once

#include "games/dice/taixiu/TaiXiuGates.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {
class CommandMessage;
class IncomingMessage;
} // namespace core

// The Tài Xỉu commands' fields, read and written in one place. Each reader takes the whole body before anything
// is shown, so a short frame (which throws core::MessageError) changes nothing on screen. Pushes begin with one
// byte that is skipped unread. Gates are 0 Tài and 1 Xỉu.
namespace games::dice::taixiu {

// The match's recent results, oldest first: 0 Tài, anything else Xỉu. A negative count reads as none.
std::vector<int> ReadRecentResults(core::IncomingMessage& message);

struct PotFigures {
    std::array<std::int32_t, 2> players{};
    std::array<std::int64_t, 2> pots{};
};

// The reply of "TAIXIU.ENTER".
struct EnterReply {
    std::string phase;
    int seconds = 0;
    PotFigures figures;
    std::array<std::int64_t, 2> ownBets{};
    std::vector<int> recentResults;
    std::int32_t matchNumber = 0;
};
EnterReply ReadEnterReply(core::IncomingMessage& reply);

PotFigures ReadUpdatePot(core::IncomingMessage& push);

struct RefundPush {
    std::int64_t value = 0;
    int gate = 0; // as sent; GateOf tells whether it names a gate
};
RefundPush ReadRefund(core::IncomingMessage& push);

// "TAIXIU.DIVIDE_CHIP": the amount won (above 0) or lost.
std::int32_t ReadDivideChip(core::IncomingMessage& push);

struct ShowResultPush {
    std::array<int, 3> dice{};
    int winningGate = 0;
    std::int32_t seconds = 0;
};
ShowResultPush ReadShowResult(core::IncomingMessage& push);

// "TAIXIU.GAMEOVER": the recent results after the match.
std::vector<int> ReadGameOver(core::IncomingMessage& push);

// "TAIXIU.BET": the amount as 64 bits, the gate as a byte.
core::CommandMessage WriteBet(std::int64_t amount, int gate);

// One match of "TAIXIU.REPORT", as the tracking charts and the strip read it.
struct ReportRecord {
    std::int32_t matchNumber = 0;
    std::array<std::int32_t, 3> dice{};
    std::int32_t sum = 0;
};
// The records, oldest first.
std::vector<ReportRecord> ReadReport(core::IncomingMessage& reply);

// The reply of "TAIXIU.MATCH_INFO".
struct MatchInfo {
    std::array<int, 3> dice{};
    int winningGate = 0;
};
MatchInfo ReadMatchInfo(core::IncomingMessage& reply);
core::CommandMessage WriteMatchInfo(std::int32_t matchNumber);

// One row of "TAIXIU.GET_INFO", the texts as the server wrote them.
struct HistoryEntry {
    std::string matchNumber;
    std::string time;
    std::string amountBet;
    std::string gate;
    std::string resultDice;
    std::string resultSum;
    std::string amountReceived;
    std::string amountRefunded;
};
std::vector<HistoryEntry> ReadHistory(core::IncomingMessage& reply);

} // namespace games::dice::taixiu
