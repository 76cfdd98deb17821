#include "platform/ui/InputField.h"
#include "tests/games/dice/baucua/BauCuaWindowFixture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace baucuatest;
using games::dice::BauCuaController;
using Bet = std::pair<std::int32_t, std::string>;

// The player's bets on the open window: clicks on the cells, the general buttons and the "BAUCUA.BET" frames,
// against the scripted server in the betting phase.
class BauCuaBetTests : public BauCuaWindowFixture {
protected:
    BauCuaController& OpenBetting() {
        Entry entry;
        entry.ownBets = {0, 0, 0, 0, 0, 0};
        return OpenWindow(entry);
    }
    // Clicks the cells in turn and confirms; the server accepts the bet.
    void BetAndConfirm(const std::vector<int>& cells) {
        server.Expect(Code("BAUCUA.BET")).Reply();
        const size_t before = BauCuaCommands().size();
        for (int cell : cells) {
            ClickCell(cell);
        }
        Confirm();
        ASSERT_TRUE(BauCuaSent(before + 1));
    }
    std::vector<std::string> OwnBets() {
        std::vector<std::string> own;
        for (int cell = 0; cell < 6; ++cell) {
            own.push_back(OwnBet(cell));
        }
        return own;
    }
    void Chip(int index) { driver.Click(Board("Chips/Chip" + std::to_string(index))); }
    void CustomAmount(const std::string& text) {
        driver.Click(Board("ButtonOther"));
        driver.Component<ui::InputField>(Board("AnotherValue/Frame/InputAmount")).SetText(text);
        driver.Click(Board("AnotherValue/Frame/ButtonOk"));
    }
};

TEST_F(BauCuaBetTests, PendingBetsGoOutOnConfirmAndLaterConfirmsSendOnlyWhatIsNew) {
    BauCuaController& game = OpenBetting();
    // Opening chose the first chip.
    EXPECT_EQ(game.currentBet, 1000);

    ClickCell(1);
    ClickCell(1);
    ClickCell(4);
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"0", "2,000", "0", "0", "1,000", "0"}));
    EXPECT_TRUE(Sent("BAUCUA.BET").empty());
    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    EXPECT_EQ(Bets(), (std::vector<Bet>{{3000, "0-2000-0-0-1000-0"}}));
    EXPECT_EQ(Notice(), BauCuaController::kBetAccepted);
    EXPECT_TRUE(game.bets.betFlags.betConfirmed);

    BetAndConfirm({1});
    EXPECT_EQ(Bets().back(), (Bet{1000, "0-1000-0-0-0-0"}));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"0", "3,000", "0", "0", "1,000", "0"}));

    // Nothing new: nothing sent, nothing said.
    driver.Advance(2.5);
    Confirm();
    driver.Frames(2);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Bets().size(), 2u);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(alerts.notices.empty());
}

TEST_F(BauCuaBetTests, TheFirstClickOfAMatchHintsAtTheConfirmUntilGameOver) {
    OpenBetting();
    ClickCell(0);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), BauCuaController::kConfirmHint);
    driver.Advance(2.2);
    EXPECT_FALSE(NoticeShown());
    ClickCell(0);
    EXPECT_FALSE(NoticeShown());

    PushGameOver();
    PushStart(30, 5002);
    ClickCell(3);
    EXPECT_TRUE(NoticeShown());
}

TEST_F(BauCuaBetTests, RebetDoubleAndDeleteWorkFromTheLastAcceptedBet) {
    OpenBetting();
    // Before any accepted bet delete clears the cells.
    ClickCell(0);
    driver.Click(Board("ButtonDelete"));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));

    BetAndConfirm({0, 2, 2});
    // After the match's accepted bet: doubling does nothing, delete goes back to what was accepted.
    driver.Click(Board("ButtonDouble"));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"1,000", "0", "2,000", "0", "0", "0"}));
    ClickCell(5);
    driver.Click(Board("ButtonDelete"));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"1,000", "0", "2,000", "0", "0", "0"}));

    PushGameOver();
    PushPrepare(3);
    PushStart(30, 5002);
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    driver.Click(Board("ButtonRebet"));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"1,000", "0", "2,000", "0", "0", "0"}));
    driver.Click(Board("ButtonDouble"));
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"2,000", "0", "4,000", "0", "0", "0"}));
    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(3));
    EXPECT_EQ(Bets().back(), (Bet{6000, "2000-0-4000-0-0-0"}));
}

TEST_F(BauCuaBetTests, AStakeBeyondTheBalanceIsRefusedHereAndTheCellsKeepIt) {
    OpenBetting();
    core::SessionState::Chip = 2500;
    ClickCell(1);
    ClickCell(1);
    ClickCell(3);
    Confirm();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(alerts.notices, (std::vector<std::string>{std::string(BauCuaController::kNotEnoughMoney)}));
    EXPECT_TRUE(Sent("BAUCUA.BET").empty());
    EXPECT_EQ(OwnBets(), (std::vector<std::string>{"0", "2,000", "0", "1,000", "0", "0"}));

    // With enough money the same cells go out.
    core::SessionState::Chip = 3000;
    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    EXPECT_EQ(Bets(), (std::vector<Bet>{{3000, "0-2000-0-1000-0-0"}}));
}

TEST_F(BauCuaBetTests, SumsBeyondThirtyTwoBitsAreKeptWholeAndNeverSent) {
    BauCuaController& game = OpenBetting();
    core::SessionState::Chip = std::int64_t{1} << 40;
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    CustomAmount(std::to_string(most));
    ASSERT_EQ(game.currentBet, most);
    ClickCell(2);
    ClickCell(2);
    // Twice the largest 32-bit amount, whole on the cell.
    EXPECT_EQ(OwnBet(2), "4,294,967,294");
    Confirm();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(alerts.notices, (std::vector<std::string>{std::string(BauCuaController::kNotEnoughMoney)}));
    EXPECT_TRUE(Sent("BAUCUA.BET").empty());

    // Two cells whose sum passes the wire's total are refused the same way; one cell of the largest amount goes.
    driver.Click(Board("ButtonDelete"));
    ClickCell(0);
    ClickCell(5);
    Confirm();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(alerts.notices.size(), 2u);
    driver.Click(Board("ButtonDelete"));
    ClickCell(0);
    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    EXPECT_EQ(Bets(), (std::vector<Bet>{{most, std::to_string(most) + "-0-0-0-0-0"}}));
}

TEST_F(BauCuaBetTests, ARefusedBetLetsTheNextConfirmGoOut) {
    BauCuaController& game = OpenBetting();
    server.Expect(Code("BAUCUA.BET")).ReplyError("Phiên đã kết thúc");
    ClickCell(4);
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(alerts.notices, (std::vector<std::string>{"Phiên đã kết thúc"}));
    EXPECT_FALSE(game.bets.betFlags.betInFlight);
    // The refusal kept everything as it was.
    EXPECT_FALSE(game.bets.betFlags.betConfirmed);
    EXPECT_EQ(game.bets.confirmedBets[4], 0);
    EXPECT_EQ(OwnBet(4), "1,000");

    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(3));
    EXPECT_EQ(Bets(), (std::vector<Bet>{{1000, "0-0-0-0-1000-0"}, {1000, "0-0-0-0-1000-0"}}));
    EXPECT_TRUE(game.bets.betFlags.betConfirmed);
}

TEST_F(BauCuaBetTests, WhileABetAwaitsItsReplyNoSecondBetGoesOutNotEvenAfterTheWindowShowsAgain) {
    BauCuaController& game = OpenBetting();
    server.Expect(Code("BAUCUA.BET")).NoAnswer();
    ClickCell(0);
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    ClickCell(1);
    Confirm();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Bets().size(), 1u);

    // Hidden and shown again, the window keeps the flag while the reply is on its way.
    CloseWindow();
    OpenWindow();
    EXPECT_TRUE(game.bets.betFlags.betInFlight);
    ClickCell(2);
    Confirm();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Bets().size(), 1u);

    // Its reply comes: the first cell shows what the server took, and betting goes on with what is new.
    server.Push(Frame(Code("BAUCUA.BET")).Byte(0));
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(game.bets.betFlags.betInFlight);
    EXPECT_EQ(OwnBet(0), "1,000");
    server.Expect(Code("BAUCUA.BET")).Reply();
    const size_t sent = BauCuaCommands().size();
    Confirm();
    ASSERT_TRUE(BauCuaSent(sent + 1));
    EXPECT_EQ(Bets().back(), (Bet{1000, "0-0-1000-0-0-0"}));
}

TEST_F(BauCuaBetTests, ClicksWhileABetIsOnItsWayStayPendingForTheNextConfirm) {
    BauCuaController& game = OpenBetting();
    server.Expect(Code("BAUCUA.BET")).NoAnswer();
    ClickCell(1);
    Confirm();
    ASSERT_TRUE(BauCuaSent(2));
    ClickCell(4);
    server.Push(Frame(Code("BAUCUA.BET")).Byte(0));
    ASSERT_TRUE(Sync());
    // Only what went out counts as accepted.
    EXPECT_EQ(game.bets.confirmedBets[1], 1000);
    EXPECT_EQ(game.bets.confirmedBets[4], 0);
    EXPECT_EQ(game.bets.lastBets[4], 0);
    EXPECT_EQ(OwnBet(4), "1,000");

    server.Expect(Code("BAUCUA.BET")).Reply();
    Confirm();
    ASSERT_TRUE(BauCuaSent(3));
    EXPECT_EQ(Bets(), (std::vector<Bet>{{1000, "0-1000-0-0-0-0"}, {1000, "0-0-0-0-1000-0"}}));
}

TEST_F(BauCuaBetTests, ConfirmingOutsideTheBettingPhaseSendsNothing) {
    OpenBetting();
    ClickCell(0);
    PushCompleted(5);
    Confirm();
    EXPECT_FALSE(driver.IsInteractable(Board("ButtonAccept")));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("BAUCUA.BET").empty());
    Game().DoAction("accept");
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("BAUCUA.BET").empty());
}

TEST_F(BauCuaBetTests, ACustomAmountIsTakenOnlyAsAPlainDecimalWithinThirtyTwoBits) {
    BauCuaController& game = OpenBetting();
    struct Case {
        const char* text;
        std::int32_t bet;
    };
    // The field itself keeps only what an integer may hold: "2a5" is typed as "25".
    const Case cases[] = {{"2500", 2500}, {"-5", 2500}, {"2147483648", 2500}, {"", 2500}, {"2a5", 25}, {"70", 70}};
    for (const Case& c : cases) {
        CustomAmount(c.text);
        EXPECT_EQ(game.currentBet, c.bet) << c.text;
        EXPECT_FALSE(driver.IsActive(Board("AnotherValue"))) << c.text;
    }
    // Its clear button empties the field and the bet per click; the panel stays.
    driver.Click(Board("ButtonOther"));
    driver.Click(Board("AnotherValue/Frame/ButtonClear"));
    EXPECT_EQ(game.currentBet, 0);
    EXPECT_TRUE(driver.IsActive(Board("AnotherValue")));
    // A chip closes the panel and sets its own value.
    Chip(2);
    EXPECT_FALSE(driver.IsActive(Board("AnotherValue")));
    EXPECT_EQ(game.currentBet, 10000);
}

} // namespace
