/*
 * Checks the betting arithmetic alone, with neither window nor server. Each test starts from
 * Open(), sets cells directly or through AddToCell, and reads which alternative CheckStake
 * returns: a Stake to send, NotEnoughMoney or NothingToSend.
 */
#include "games/dice/baucua/BauCuaBets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>

namespace {

using games::dice::baucua::BauCuaBets;
using games::dice::baucua::NotEnoughMoney;
using games::dice::baucua::NothingToSend;
using games::dice::baucua::Stake;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

BauCuaBets Open() {
    BauCuaBets bets;
    bets.betFlags.bettingOpen = true;
    bets.betFlags.doubleAllowed = true;
    return bets;
}

TEST(BauCuaBetsTests, PendingSumsStopAtTheEndOfSixtyFourBitsInsteadOfWrapping) {
    BauCuaBets bets = Open();
    bets.AddToCell(0, kMost - 5);
    bets.AddToCell(0, 1000);
    EXPECT_EQ(bets.pendingBets[0], kMost);
    // Cells run from 0 to 5, so 6 and -1 are ignored. Cell 5 staying at 0 shows that 6 is not
    // pulled back to the last cell.
    bets.AddToCell(6, 1000);
    bets.AddToCell(-1, 1000);
    EXPECT_EQ(bets.pendingBets[5], 0);

    // This is 2^62; doubled it is 2^63, one more than kMost.
    bets.lastBets[2] = kMost / 2 + 1;
    ASSERT_TRUE(bets.DoubleRebet());
    EXPECT_EQ(bets.pendingBets[2], kMost);
    // Whatever the cells hold, a stake past the wire's total never goes out.
    EXPECT_TRUE(std::holds_alternative<NotEnoughMoney>(bets.CheckStake(kMost)));
}

TEST(BauCuaBetsTests, ACellBelowWhatTheServerHoldsSendsNoNegativeAmount) {
    BauCuaBets bets = Open();
    bets.confirmedBets[1] = 2000;
    // Cell 1 is 1000 short of its confirmed 2000, and that holds back even the 500 new on cell 0.
    bets.pendingBets = {500, 1000, 0, 0, 0, 0};
    EXPECT_TRUE(std::holds_alternative<NothingToSend>(bets.CheckStake(1000000)));

    bets.pendingBets[1] = 2000;
    auto stake = bets.CheckStake(1000000);
    ASSERT_TRUE(std::holds_alternative<Stake>(stake));
    EXPECT_EQ(std::get<Stake>(stake).amounts, "500-0-0-0-0-0");
    EXPECT_EQ(std::get<Stake>(stake).total, 500);
}

TEST(BauCuaBetsTests, TheBalanceIsComparedWithTheWholeStake) {
    BauCuaBets bets = Open();
    bets.pendingBets = {1000, 0, 0, 0, 0, 1500};
    EXPECT_TRUE(std::holds_alternative<NotEnoughMoney>(bets.CheckStake(2499)));
    EXPECT_TRUE(std::holds_alternative<Stake>(bets.CheckStake(2500)));
    bets.betFlags.betInFlight = true;
    EXPECT_TRUE(std::holds_alternative<NothingToSend>(bets.CheckStake(2500)));
}

} // namespace
