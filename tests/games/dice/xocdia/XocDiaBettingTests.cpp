/*
 * Checks how stakes move through the Xóc Đĩa table in both directions. Clicks and table actions go
 * out as BET, UNBET, SELL_GATE, BUY_GATE and SIDE_BET commands, while gate totals, chips and marks
 * appear when the server pushes player attributes or side bets. Most tests first enter a betting
 * phase against the scripted server, then compare the frames sent with what the scene shows.
 * Commands carry stakes in units of the table bet, whereas the bet attributes carry gold, so 16
 * units at a table bet of 1000 come back as 16000. Replies arrive asynchronously, so a check on
 * sent frames first waits with Until or Sync.
 */
#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace xocdiatest;
using games::dice::xocdia::SplitChips;
using testing::ElementsAre;

// One split: the gold amount, the gold value of one unit, and the chips expected in exactly this
// order, largest first.
struct SplitCase {
    std::int64_t amount;
    float tableBet;
    std::vector<std::int64_t> chips;
};

class XocDiaSplitTests : public testing::TestWithParam<SplitCase> {};

TEST_P(XocDiaSplitTests, ChipsAddUpToTheAmount) {
    EXPECT_EQ(SplitChips(GetParam().amount, GetParam().tableBet), GetParam().chips);
}

// The split is greedy over chips of 20, 10, 5 and 1 units. With a unit of 1000, 16000 takes 10000,
// leaves 6000, takes 5000 and ends with 1000; 12000 has no 2-unit chip to use and ends with two
// single ones.
INSTANTIATE_TEST_SUITE_P(Amounts, XocDiaSplitTests,
                         testing::Values(SplitCase{16000, 1000, {10000, 5000, 1000}},
                                         SplitCase{12000, 1000, {10000, 1000, 1000}}, SplitCase{20000, 1000, {20000}},
                                         SplitCase{10000, 1000, {10000}},
                                         // Beyond 20 units and between units nothing is lost.
                                         SplitCase{45000, 1000, {20000, 20000, 5000}},
                                         SplitCase{1500, 1000, {1000, 500}},
                                         // No table bet: one chip of the whole amount.
                                         SplitCase{7000, 0, {7000}}));

class XocDiaBettingTests : public XocDiaFixture {
protected:
    // The own player at server seat 0, the dealer at 1 (view seat 3), players at 2 and 4, in the betting phase.
    games::dice::xocdia::XocDiaControler& EnterBetting() {
        // The own player sits at server seat 0, so server and view seats agree for seats 2 and 4;
        // only the dealer is moved. Tests built on this helper can therefore use one number for
        // both.
        auto& table = Enter(Table(0, 1, {Seated(2, "binh"), Seated(4, "chi")}));
        // Set up before any stake is made, so that every BET of the test gets a reply however many
        // are sent.
        server.Always(Code("BET")).Reply();
        PushStartMatch();
        PushState(kBet);
        return table;
    }
    // `seat` is a server seat. Stakes travel in `value` as "amount-gate", so "5000-1" is 5000 gold
    // on gate 1.
    void PushAttr(int seat, const char* attribute, const std::string& value) {
        Push("SET_PLAYER_ATTR", [&](Frame& f) { cardtable::WritePlayerAttr(f, seat, attribute, value, 0); });
    }
    // The BETs sent, as (units, gate).
    std::vector<std::pair<int, int>> Bets() {
        std::vector<std::pair<int, int>> bets;
        for (FrameReader& bet : Sent("BET")) {
            // The units are read into a local first because the reader moves forward with each
            // read and C++ leaves the evaluation order of call arguments open. With both reads
            // inside emplace_back the gate could be taken from the bytes of the units.
            const int units = bet.Short();
            bets.emplace_back(units, bet.Byte());
        }
        return bets;
    }
};

TEST_F(XocDiaBettingTests, AChipOnAGateCountsWithoutALimitAndRepeatedUnitsKeepTwenty) {
    auto& table = EnterBetting();
    // Chip 3 is worth 20 units, so the two clicks below bring gate 0 to 40.
    table.betTogList[3]->SetIsOn(true);
    ASSERT_EQ(table.selectedChip, 3);
    driver.Click(GateButton(0));
    driver.Click(GateButton(0));
    EXPECT_EQ(table.matchBets.at(0), 40);
    // Unlike the clicks, two direct calls with the same 20 units leave the gate at 20 in
    // matchBets. Both are still sent, which is why four BETs are expected.
    table.doBet(1, 20);
    table.doBet(1, 20);
    EXPECT_EQ(table.matchBets.at(1), 20);
    ASSERT_TRUE(Until([&] { return Sent("BET").size() == 4; }));
    EXPECT_THAT(Bets(), ElementsAre(std::pair{20, 0}, std::pair{20, 0}, std::pair{20, 1}, std::pair{20, 1}));
    // No stake shows before the server announces it.
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "");
}

TEST_F(XocDiaBettingTests, ADoubleSendsOneBetPerGateAndTheServersStakeShowsAsChips) {
    auto& table = EnterBetting();
    // Chips 0, 1 and 2 are worth 1, 5 and 10 units, so gate 0 holds 16 units after three BETs.
    for (int chip : {0, 1, 2}) {
        table.betTogList[chip]->SetIsOn(true);
        driver.Click(GateButton(0));
    }
    // The double sends the 16 units already staked as a single further BET for the gate, not one
    // per chip. The second call sends nothing.
    table.doAction("betx2");
    table.doAction("betx2");
    ASSERT_TRUE(Until([&] { return Sent("BET").size() == 4; }));
    // Until returns as soon as the fourth BET is there, so the count is taken again after Sync,
    // when a fifth one from the second double would show.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Bets().back(), (std::pair{16, 0}));
    EXPECT_EQ(Sent("BET").size(), 4u);

    PushAttr(0, "bet", "16000-0");
    // The faces are named by units, not gold: 16000 at 1000 a unit lies as chips of 10, 5 and 1.
    EXPECT_THAT(ChipFaces(), ElementsAre("xocdia_chip_10", "xocdia_chip_5", "xocdia_chip_1"));
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "16000");
    EXPECT_EQ(driver.Text(Gate(0, "Own")), "16000");
    // The own balance in the betting area (0 when the scene started) falls by the stake.
    EXPECT_EQ(driver.Text("XocDia/OwnBalance"), "-16,000");
    // A stake of another player raises the gate's total but leaves the own amount blank.
    PushAttr(2, "bet", "5000-1");
    PushAttr(2, "bet", "5000");   // one part: ignored
    PushAttr(2, "bet", "5000-7"); // no gate of the table
    EXPECT_EQ(driver.Text(Gate(1, "Total")), "5000");
    EXPECT_EQ(driver.Text(Gate(1, "Own")), "");
    // Three chips from the own 16000 and one from the 5000; the two ignored pushes added none.
    EXPECT_EQ(ChipFaces().size(), 4u);
}

TEST_F(XocDiaBettingTests, WithdrawingStopsAfterThreeUntilARepeatOrADouble) {
    auto& table = EnterBetting();
    server.Always(Code("UNBET")).Reply();
    for (int i = 0; i < 3; ++i) {
        table.doAction("unbet");
        // Each withdrawal has to be counted before the next one starts, so the fourth call below
        // meets a count of exactly 3.
        ASSERT_TRUE(Until([&] { return table.unbetCount == i + 1; }));
    }
    table.doAction("unbet");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Sent("UNBET").size(), 3u);
    // The double lifts the limit even though no gate holds a stake here, and the next withdrawal
    // is sent as the fourth UNBET.
    table.doAction("betx2");
    table.doAction("unbet");
    ASSERT_TRUE(Until([&] { return Sent("UNBET").size() == 4; }));
}

TEST_F(XocDiaBettingTests, ARepeatWithdrawsFirstAndStakesThePreviousMatchOnce) {
    auto& table = EnterBetting();
    server.Always(Code("UNBET")).Reply();
    table.doAction("rebet"); // no previous match: nothing
    table.doBet(0, 5);
    table.doBet(3, 2);
    Push("GAMEOVER");
    // The end of the match moves the stakes, as (gate, units), from matchBets to lastMatchBets and
    // leaves matchBets empty for the next match. Note that Bets() lists its pairs the other way
    // round.
    EXPECT_THAT(table.lastMatchBets, ElementsAre(std::pair{0, 5}, std::pair{3, 2}));
    EXPECT_TRUE(table.matchBets.empty());
    PushStartMatch();
    PushState(kBet);
    // This stake on gate 1 gives the repeat something to withdraw: the repeat replaces the current
    // stakes instead of adding to them.
    table.doBet(1, 1);
    table.doAction("rebet");
    table.doAction("rebet");
    // Five BETs: two in the first match, one before the repeat and two from it. The second repeat
    // must add none, which the Sync gives time to show.
    ASSERT_TRUE(Until([&] { return Sent("BET").size() == 5; }));
    ASSERT_TRUE(Sync());
    const std::vector<std::string> names = SentNames();
    std::vector<std::string> plays;
    // Sent() returns one command at a time, so the order between BET and UNBET can only be checked
    // on the full list of names with the other commands filtered out.
    for (const std::string& name : names) {
        if (name == "BET" || name == "UNBET") {
            plays.push_back(name);
        }
    }
    EXPECT_THAT(plays, ElementsAre("BET", "BET", "BET", "UNBET", "BET", "BET"));
    EXPECT_THAT(Bets(),
                ElementsAre(std::pair{5, 0}, std::pair{2, 3}, std::pair{1, 1}, std::pair{5, 0}, std::pair{2, 3}));
}

TEST_F(XocDiaBettingTests, AGameOverWithoutStakesLeavesNothingToRepeat) {
    auto& table = EnterBetting();
    Push("GAMEOVER");
    PushStartMatch();
    // The match that ended held no stake, so there is nothing to send, even though a match did
    // precede this one.
    table.doAction("rebet");
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("BET").empty());
}

TEST_F(XocDiaBettingTests, AWithdrawalReturnsOnlyThatPlayersChips) {
    auto& table = EnterBetting();
    PushAttr(0, "bet", "1000-0");
    PushAttr(2, "bet", "5000-0");
    PushAttr(2, "bet", "1000-1");
    ASSERT_EQ(ChipFaces().size(), 3u);
    // One push can withdraw from several gates, separated by semicolons. The empty part and the
    // zero amount on gate 2 are there to show that they do no harm.
    PushAttr(2, "unbet", "5000-0;1000-1;;0-2");
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "1000");
    // A gate without stakes shows an empty text, not "0".
    EXPECT_EQ(driver.Text(Gate(1, "Total")), "");
    EXPECT_EQ(driver.Text(Gate(0, "Own")), "1000");
    // The gate's list drops the chip at once, while its node needs time to leave the board. The
    // faces are therefore counted only after 1.6 s.
    EXPECT_EQ(table.gateChipLists[0].size(), 1u);
    driver.Advance(1.6);
    EXPECT_THAT(ChipFaces(), ElementsAre("xocdia_chip_1"));

    PushAttr(0, "unbet", "1000-0");
    EXPECT_EQ(driver.Text(Gate(0, "Own")), "");
    // With the last own stake withdrawn, the betting area shows the same balance as the own seat.
    EXPECT_EQ(driver.Text("XocDia/OwnBalance"), driver.Text(Seat(0, "Info/Balance")));
    EXPECT_FALSE(table.hasBet);
}

TEST_F(XocDiaBettingTests, ASaleReturnsTheStakesThatGoWithTheSoldGate) {
    auto& table = EnterBetting();
    for (int gate = 0; gate < 6; ++gate) {
        PushAttr(2, "bet", "1000-" + std::to_string(gate));
    }
    // A value of -1 means that the dealer sells no gate.
    PushAttr(1, "sell_gate", "-1");
    EXPECT_EQ(table.soldGate, -1);
    PushAttr(1, "sell_gate", "1");
    EXPECT_EQ(table.soldGate, 1);
    EXPECT_EQ(Status(), "Nhà cái bán lẻ");
    for (int gate = 0; gate < 6; ++gate) {
        // Selling gate 1 gives back the stakes on gates 4 and 5, while the sold gate itself and
        // gates 0, 2 and 3 keep theirs.
        EXPECT_EQ(driver.Text(Gate(gate, "Total")), gate >= 4 ? "" : "1000") << gate;
        EXPECT_EQ(table.gateChipLists[gate].size(), gate >= 4 ? 0u : 1u) << gate;
    }
    PushState(kBuyGate);
    server.Expect(Code("BUY_GATE")).Reply();
    driver.Click(Button("ButtonBuy"));
    ASSERT_TRUE(Until([&] { return Sent("BUY_GATE").size() == 1; }));
    // The purchase names the gate taken from the sale, here 1.
    EXPECT_EQ(Sent("BUY_GATE")[0].Byte(), 1);
    // The push names only the buyer, by the seat; which gate he bought follows from soldGate,
    // hence "MUA LẺ" for gate 1.
    PushAttr(4, "buy_gate", "");
    EXPECT_TRUE(table.gateBought);
    EXPECT_EQ(table.buyerSlot, 4);
    EXPECT_EQ(driver.Text(Seat(4, "Bought")), "MUA LẺ");
    EXPECT_TRUE(driver.IsActive(Seat(4, "Buyer")));
    EXPECT_FALSE(driver.IsActive(Button("ButtonBuy")));
}

TEST_F(XocDiaBettingTests, TheDealerSellsAGateOrNone) {
    // The dealer's seat equals the own seat, so the own player is the one who may sell.
    Enter(Table(0, 0, {Seated(2, "binh")}));
    PushStartMatch();
    PushState(kSellGate);
    EXPECT_EQ(Status(), "Nhà cái bắt đầu cân cửa");
    driver.Click(Button("ButtonSellOdd"));
    driver.Click(Button("ButtonSellNone"));
    ASSERT_TRUE(Until([&] { return Sent("SELL_GATE").size() == 2; }));
    EXPECT_EQ(Sent("SELL_GATE")[0].Byte(), 1);
    EXPECT_EQ(Sent("SELL_GATE")[1].Byte(), -1); // 0xFF: no gate
}

// View seats count from the own one: (4 - 2) mod 7 = 2. Server and view numbers differ here on
// purpose, as a lookup that took 4 for a view seat would leave the mark at view seat 2 on.
TEST_F(XocDiaBettingTests, AGameOverFindsTheBuyersMarkByHisServerSeat) {
    // The own player at server seat 2: the buyer at server seat 4 sits at view seat 2.
    auto& table = Enter(Table(2, 1, {Seated(4, "binh")}));
    PushStartMatch();
    PushAttr(1, "sell_gate", "0");
    PushAttr(4, "buy_gate", "");
    ASSERT_TRUE(driver.IsActive(Seat(2, "Buyer")));
    EXPECT_EQ(driver.Text(Seat(2, "Bought")), "MUA CHẴN");
    Push("GAMEOVER");
    EXPECT_FALSE(driver.IsActive(Seat(2, "Buyer")));
    // Only the buyer's mark and buyerSlot are reset at this point; the text saying what he bought
    // stays visible.
    EXPECT_TRUE(driver.IsActive(Seat(2, "Bought")));
    EXPECT_EQ(table.buyerSlot, -1);
}

TEST_F(XocDiaBettingTests, TheServerAnswersASideBetOfferBeforeItPushesTheOthersAnswer) {
    // The table bet is held as text. At 100 gold a unit, the 700 set on the slider below is sent
    // as 7 units.
    core::SessionState::CurrentBet = "100";
    auto& table = Enter(Table(0, 1, {Seated(2, "binh"), Seated(4, "chi")}));
    PushStartMatch();
    PushState(kBet);
    // Panels open beside the two ordinary players, but not at view seat 3, where the dealer sits.
    EXPECT_TRUE(driver.IsActive("XocDia/SideBets/Panel4"));
    EXPECT_TRUE(driver.IsActive("XocDia/SideBets/Panel2"));
    EXPECT_FALSE(driver.IsActive("XocDia/SideBets/Panel3"));
    EXPECT_EQ(driver.Text("XocDia/SideBets/Panel4/Value"), "100");
    driver.Component<ui::Slider>("XocDia/SideBets/Panel4/Slider").SetValue(700);
    EXPECT_EQ(table.sideBetAmount, 700);

    Frame answer(Code("SIDE_BET"));
    // The fields are kind, server seat, units and gate. Kind 1 is an offer and kind 2 an
    // acceptance, so this is seat 4 accepting 7 units on gate 1.
    xocdia::WriteSideBet(answer, 2, 4, 7, 1);
    // The reply is queued ahead of the push because the step that follows the reply closes the
    // panel, and the mark has to show after it.
    server.Expect(Code("SIDE_BET")).Reply().Push(answer);
    driver.Click("XocDia/SideBets/Panel4/ButtonOdd");
    ASSERT_TRUE(Until([&] { return driver.Text("XocDia/SideBets/Mark4/Text") == "Nhận LẺ\n700 Gold"; }));
    FrameReader offer = Sent("SIDE_BET").at(0);
    // Each read advances the frame, so these checks must stay in the order kind, seat, units,
    // gate.
    EXPECT_EQ(offer.Byte(), 1);
    EXPECT_EQ(offer.Byte(), 4);
    EXPECT_EQ(offer.Short(), 7);
    EXPECT_EQ(offer.Byte(), 1);
    // The reply's step ran before the push: the panel closed and the mark shows.
    EXPECT_FALSE(driver.IsActive("XocDia/SideBets/Panel4"));
    EXPECT_TRUE(driver.IsActive("XocDia/SideBets/Mark4"));

    // An offer made with no slider moved since is for one unit.
    server.Expect(Code("SIDE_BET")).Reply();
    table.sendSideBet(2);
    ASSERT_TRUE(Until([&] { return Sent("SIDE_BET").size() == 2; }));
    FrameReader second = Sent("SIDE_BET")[1];
    // Skips the kind to reach the seat.
    second.Byte();
    EXPECT_EQ(second.Byte(), 2);
    EXPECT_EQ(second.Short(), 1);
    // Without a button to name the gate, the offer goes to gate 0, even.
    EXPECT_EQ(second.Byte(), 0);
}

TEST_F(XocDiaBettingTests, AnOfferFromAnotherPlayerIsAcceptedWithItsOwnTerms) {
    auto& table = EnterBetting();
    // Seat 2 offers 3 units on gate 0, which the text shows as 3000 gold.
    Push("SIDE_BET", [](Frame& f) { xocdia::WriteSideBet(f, 1, 2, 3, 0); });
    EXPECT_TRUE(driver.IsActive("XocDia/SideBetOffer"));
    EXPECT_EQ(driver.Text("XocDia/SideBetOffer/Text"), "binh cược biên CHẴN 3000 Gold");
    server.Expect(Code("SIDE_BET")).Reply();
    driver.Click("XocDia/SideBetOffer/ButtonAccept");
    ASSERT_TRUE(Until([&] { return driver.IsActive("XocDia/SideBets/Mark2"); }));
    FrameReader sent = Sent("SIDE_BET").at(0);
    // The acceptance repeats seat, units and gate of the offer and changes only the kind, from 1
    // to 2.
    EXPECT_EQ(sent.Byte(), 2);
    EXPECT_EQ(sent.Byte(), 2);
    EXPECT_EQ(sent.Short(), 3);
    EXPECT_EQ(sent.Byte(), 0);
    // The mark tells what the player at that seat did: "Cược" for one who made the offer, "Nhận"
    // for one who accepted the own offer.
    EXPECT_EQ(driver.Text("XocDia/SideBets/Mark2/Text"), "Cược CHẴN\n3000 Gold");
    EXPECT_FALSE(driver.IsActive("XocDia/SideBetOffer"));
    EXPECT_FALSE(driver.IsActive("XocDia/SideBets/Panel4"));

    // A side bet for a seat no player holds marks no seat.
    Push("SIDE_BET", [](Frame& f) { xocdia::WriteSideBet(f, 2, 6, 3, 0); });
    EXPECT_FALSE(driver.IsActive("XocDia/SideBetOffer"));
    (void)table;
}

TEST_F(XocDiaBettingTests, WithoutATableBetNoSideBetIsOffered) {
    core::SessionState::CurrentBet = "-3";
    server.Expect(Code("LIST_BET_AMT")).Reply([](Frame& f) { cardtable::WriteBetAmounts(f, {500}); });
    auto& table = Enter(Table(0, 1, {Seated(2, "binh")}));
    PushStartMatch();
    PushState(kBet);
    EXPECT_FALSE(driver.IsActive("XocDia/SideBets/Panel2"));
    // Calling the method directly goes past the hidden panel, so the method itself has to refuse
    // when the table bet is not positive.
    table.sendSideBet(2);
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("SIDE_BET").empty());
}

} // namespace
