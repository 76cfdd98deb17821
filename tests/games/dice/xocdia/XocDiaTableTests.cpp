/*
 * Drives a table through server messages and button presses and checks its texts, chips, buttons
 * and the requests it sends. The tests cover reading the bet and the board, the phases of a match,
 * and the ways out: a leave at once, a leave registered for later, a refusal and a kick. Replies
 * are scripted before the action that asks for them. Where a test claims that nothing was sent, it
 * usually syncs with the server first, so that a stray request would have been counted.
 */
#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace xocdiatest;
using testing::ElementsAre;

class XocDiaTableTests : public XocDiaFixture {};

TEST_F(XocDiaTableTests, TheTitleAndTheChipsFollowTheTablesBet) {
    auto& table = Enter(Table(0, 1));
    EXPECT_EQ(driver.Text("XocDia/Title"), "XÓC ĐĨA - 1,000 Gold");
    EXPECT_FLOAT_EQ(table.tableBet, 1000);
    std::vector<std::string> chips;
    for (int i = 0; i < 4; ++i) {
        chips.push_back(driver.Text("XocDia/Chips/Chip" + std::to_string(i) + "/Text"));
    }
    // The four chips are 1, 5, 10 and 20 times the table bet.
    EXPECT_THAT(chips, ElementsAre("1000", "5000", "10000", "20000"));
    // The table data asks nothing more: no bet list for a bet that is an amount.
    EXPECT_TRUE(Sent("LIST_BET_AMT").empty());
}

// amounts is the server's list; the other fields are what the table should make of it. biggestChip
// is the text of the fourth chip, 20 times the bet, or empty when no bet was found.
struct BetIndexCase {
    std::vector<int32_t> amounts;
    float tableBet;
    std::string title;
    std::string biggestChip;
};

class XocDiaBetIndexTests : public XocDiaFixture, public testing::WithParamInterface<BetIndexCase> {};

TEST_P(XocDiaBetIndexTests, ABetIndexIsLookedUpInTheServersBetList) {
    const BetIndexCase& c = GetParam();
    // A negative bet is a position in the list with its sign turned, counted from 0. So -1 is
    // entry 1, not the last entry: {500, 2000} gives 2000, and {500} has no entry 1.
    core::SessionState::CurrentBet = "-1";
    // Scripted before entering, because entering is what makes the table ask for the list.
    server.Expect(Code("LIST_BET_AMT")).Reply([amounts = c.amounts](Frame& f) {
        cardtable::WriteBetAmounts(f, amounts);
    });
    auto& table = Enter(Table(0, 1));
    // The title and chips can be read only after the list has come back.
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(table.tableBet, c.tableBet);
    EXPECT_EQ(driver.Text("XocDia/Title"), c.title);
    EXPECT_EQ(driver.Text("XocDia/Chips/Chip3/Text"), c.biggestChip);
}

INSTANTIATE_TEST_SUITE_P(Lists, XocDiaBetIndexTests,
                         testing::Values(BetIndexCase{{500, 2000}, 2000, "XÓC ĐĨA - 2,000 Gold", "40000"},
                                         // Too short a list names no bet: the table bet stays 0.
                                         BetIndexCase{{500}, 0, "", ""}));

TEST_F(XocDiaTableTests, TheBoardShowsEveryStakeAndTheHistory) {
    xocdia::Board board;
    // Mixes good stakes with ones to drop: an amount of 0, gate 9, and an amount that is no
    // number. The trailing semicolon must not yield a stake either.
    board.entries = {{0, "2000-0;0-1;5000-3"}, {1, "1000-1;700-9;abc-2;"}};
    board.results = {0, 1, 2, 9, 3};
    Enter(Table(0, 1), board);
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "2000");
    EXPECT_EQ(driver.Text(Gate(0, "Own")), "2000");
    EXPECT_EQ(driver.Text(Gate(1, "Total")), "1000");
    // The 1000 on gate 1 belongs to seat 1, so it counts in the total and leaves the own text
    // empty.
    EXPECT_EQ(driver.Text(Gate(1, "Own")), "");
    EXPECT_EQ(driver.Text(Gate(3, "Total")), "5000");
    EXPECT_EQ(driver.Text(Gate(3, "Own")), "5000");
    EXPECT_EQ(driver.Text(Gate(2, "Total")), "");
    // One chip per stake; a gate or a result out of the table's range is dropped.
    EXPECT_THAT(ChipFaces(), ElementsAre("xocdia_chip_1", "xocdia_chip_5", "xocdia_chip_1"));
    EXPECT_EQ(driver.Text("XocDia/Even"), "Chẵn 2");
    EXPECT_EQ(driver.Text("XocDia/Odd"), "Lẻ 2");
    // The template, the four valid results and the mark of the match in play. The 9 is missing
    // from the strip and from both counts: 0 and 2 are even, 1 and 3 odd.
    EXPECT_EQ(driver.Get("XocDia/History").ChildCount(), 1u + 5u);
}

TEST_F(XocDiaTableTests, ATableBetOfZeroGivesOneChipOfTheWholeAmount) {
    core::SessionState::CurrentBet = "-3";
    server.Expect(Code("LIST_BET_AMT")).Reply([](Frame& f) { cardtable::WriteBetAmounts(f, {500}); });
    xocdia::Board board;
    board.entries = {{1, "5000-0;20000-1"}};
    auto& table = Enter(Table(0, 1), board);
    EXPECT_FLOAT_EQ(table.tableBet, 0);
    // With a bet of 0 no amount is a multiple of it, so 5000 and 20000 both get the first face,
    // though the gate totals keep the full amounts.
    EXPECT_THAT(ChipFaces(), ElementsAre("xocdia_chip_1", "xocdia_chip_1"));
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "5000");
    EXPECT_EQ(driver.Text(Gate(1, "Total")), "20000");
}

struct HistoryCase {
    int results;
    std::size_t marks; // without the template
};

class XocDiaHistoryTests : public XocDiaFixture, public testing::WithParamInterface<HistoryCase> {};

TEST_P(XocDiaHistoryTests, TheStripKeepsTheNewestResultsAndTheMatchInPlay) {
    xocdia::Board board;
    for (int i = 0; i < GetParam().results; ++i) {
        board.results.push_back(i % 2);
    }
    // 4 is even like the 0 it replaces, so the even and odd counts don't change while the oldest
    // result becomes recognisable.
    board.results.front() = 4; // the oldest: dropped from a strip of 20
    Enter(Table(0, 1), board);
    engine::Node& strip = driver.Get("XocDia/History");
    ASSERT_EQ(strip.ChildCount(), 1 + GetParam().marks);
    // With 20 results the first mark is the second result, a 1, since 19 results and the current
    // mark fill the strip. With 25 they all stay, and the first mark is the 4.
    EXPECT_EQ(strip.Child(1)->Get<ui::Image>().SpriteName(),
              GetParam().results == 20 ? "xocdia_result_1" : "xocdia_result_4");
    EXPECT_EQ(strip.LastChild()->Get<ui::Image>().SpriteName(), "xocdia_result_now");
    // The counts include a result the strip has dropped: 20 results give 10 and 10, 25 give 13 and
    // 12.
    const int even = (GetParam().results + 1) / 2;
    EXPECT_EQ(driver.Text("XocDia/Even"), "Chẵn " + std::to_string(even));
    EXPECT_EQ(driver.Text("XocDia/Odd"), "Lẻ " + std::to_string(GetParam().results - even));
}

INSTANTIATE_TEST_SUITE_P(Lengths, XocDiaHistoryTests, testing::Values(HistoryCase{20, 20}, HistoryCase{25, 26}));

TEST_F(XocDiaTableTests, TheBettingPhaseShowsThePlayerHisGatesAndTheDealerOnlyHisWait) {
    auto& table = Enter(Table(0, 1));
    PushState(kBet);
    EXPECT_EQ(Status(), "Hãy chọn cửa để đặt");
    EXPECT_TRUE(driver.IsInteractable(GateButton(0)));
    EXPECT_TRUE(driver.IsActive("XocDia/Chips/Chip0"));
    EXPECT_TRUE(driver.IsActive(Button("ButtonRebet")));
    EXPECT_FALSE(driver.IsActive(Button("ButtonSellEven")));
    // An unknown state changes nothing.
    PushState(42);
    EXPECT_EQ(Status(), "Hãy chọn cửa để đặt");

    // Makes the own seat the dealer during the match. The phase is pushed again afterwards, so
    // that the dealer's view of it is what gets checked.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(0); });
    ASSERT_TRUE(table.IsDealer());
    PushState(kBet);
    EXPECT_EQ(Status(), "Chờ người chơi đặt cửa");
    EXPECT_FALSE(driver.IsInteractable(GateButton(0)));
    EXPECT_FALSE(driver.IsActive("XocDia/Chips/Chip0"));
    EXPECT_TRUE(driver.IsActive(Button("ButtonSellEven")));
    // The sell buttons are visible while bets are placed but can't be pressed until the selling
    // phase.
    EXPECT_FALSE(driver.IsInteractable(Button("ButtonSellEven")));
    PushState(kSellGate);
    EXPECT_EQ(Status(), "Nhà cái bắt đầu cân cửa");
    EXPECT_TRUE(driver.IsInteractable(Button("ButtonSellOdd")));
}

TEST_F(XocDiaTableTests, ThePauseBeforeAMatchCountsDownAndTheShakeHoldsTheTurnsCountdown) {
    auto& table = Enter(Table(0, 1));
    // Seat -2 is no player's turn but the pause before a match.
    PushTurn(-2, 10);
    EXPECT_EQ(Status(), "Nhà cái chuẩn bị xóc");
    EXPECT_EQ(driver.Text("XocDia/Countdown"), "10");
    driver.Advance(9.2);
    // 0.8 seconds are left and the text shows 1, so the remaining time is rounded up.
    EXPECT_EQ(driver.Text("XocDia/Countdown"), "1");
    driver.Advance(2);
    // Past the end the countdown stays at 1 and visible; it doesn't reach 0 or hide itself.
    EXPECT_EQ(driver.Text("XocDia/Countdown"), "1");
    EXPECT_TRUE(driver.IsActive("XocDia/Countdown"));

    PushStartMatch();
    PushState(kShake);
    EXPECT_TRUE(table.isShaking);
    EXPECT_FALSE(driver.IsActive("XocDia/Countdown"));
    // A turn that arrives during the shake must not bring the countdown back over it.
    PushTurn(3, 15);
    EXPECT_FALSE(driver.IsActive("XocDia/Countdown"));
    // The bowl settles after its jitters: then a turn counts down again.
    driver.Advance(5);
    EXPECT_FALSE(table.isShaking);
    EXPECT_EQ(table.shakeJitters, 59);
    PushTurn(3, 15);
    EXPECT_EQ(driver.Text("XocDia/Countdown"), "15");
    // A turn of no seconds hides the countdown instead of showing 0.
    PushTurn(3, 0);
    EXPECT_FALSE(driver.IsActive("XocDia/Countdown"));
}

TEST_F(XocDiaTableTests, TheBackButtonBetweenMatchesLeavesOnceTheServerHasLetTheTableGo) {
    auto& table = Enter(Table(0, 1));
    // The delay keeps the leave pending long enough for the second press to fall inside it.
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(300)).Reply();
    driver.Click("XocDia/BackButton");
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    // Until the reply the table still follows the server; a second press sends nothing more.
    PushState(kBet);
    EXPECT_EQ(Status(), "Hãy chọn cửa để đặt");
    driver.Click("XocDia/BackButton");
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(core::SessionState::CurrentPlace, "XocDia");
    EXPECT_EQ(Leaves(), 1u);
    (void)table;
}

TEST_F(XocDiaTableTests, ARefusedLeaveKeepsThePlayerAtAFollowingTable) {
    auto& table = Enter(Table(0, 1));
    server.Expect(Code("ENTER_PARENT_PLACE")).ReplyError("Không thể rời bàn lúc này");
    driver.Click("XocDia/BackButton");
    // The request being counted only shows that it was sent; the pending flag dropping shows that
    // the refusal has been handled.
    ASSERT_TRUE(Until([&] { return Leaves() == 1 && !table.LeavePending(); }));
    ASSERT_TRUE(Sync());
    PushState(kBet);
    EXPECT_EQ(Status(), "Hãy chọn cửa để đặt");
    // A refused leave registers nothing for the next pause.
    PushTurn(-2, 10);
    // Gives a wrongly sent second leave time to reach the server before the count is read.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leaves(), 1u);
    EXPECT_EQ(Status(), "Nhà cái chuẩn bị xóc");
}

TEST_F(XocDiaTableTests, TheBackButtonDuringAMatchRegistersTheLeaveForTheNextPause) {
    auto& table = Enter(Table(0, 1));
    PushStartMatch();
    driver.Click("XocDia/BackButton");
    EXPECT_TRUE(table.registeredToLeave);
    EXPECT_EQ(driver.Text("XocDia/Notice/Text"), "Bạn đã đăng ký rời bàn.");
    // The mirrored arrow is the lasting sign of a registered leave; the notice fades after two
    // seconds.
    EXPECT_FLOAT_EQ(driver.Get("XocDia/BackButton/Image").Rect().LocalScale().x, -1);
    driver.Click("XocDia/BackButton");
    EXPECT_FALSE(table.registeredToLeave);
    EXPECT_EQ(driver.Text("XocDia/Notice/Text"), "Bạn đã hủy đăng ký rời bàn.");
    EXPECT_FLOAT_EQ(driver.Get("XocDia/BackButton/Image").Rect().LocalScale().x, 1);
    driver.Advance(2.1);
    EXPECT_FALSE(driver.IsActive("XocDia/Notice"));
    // The third press registers again, so the rest of the test runs with a leave waiting.
    driver.Click("XocDia/BackButton");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leaves(), 0u);
    // A pause inside the match does not take the player away.
    PushTurn(-2, 10);
    EXPECT_EQ(Leaves(), 0u);

    // The pause after the match leaves, once, however many pauses come while the leave waits.
    Push("GAMEOVER");
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(300)).Reply();
    PushTurn(-2, 10);
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    // A second pause within the 300 milliseconds, while the first leave is unanswered, must not
    // send another.
    PushTurn(-2, 10);
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 1u);
    EXPECT_EQ(core::SessionState::CurrentPlace, "XocDia");
}

TEST_F(XocDiaTableTests, AKickDuringAMatchLeavesForTheTableListWithItsNotice) {
    Enter(Table(0, 1));
    PushStartMatch();
    // The table goes at once: from here on only the session and the scenes are looked at.
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bạn đã bị chủ bàn mời ra"); });
    // The place changes as soon as the kick is handled, before the table list has loaded. It
    // differs from the XocDia of an ordinary leave.
    EXPECT_EQ(core::SessionState::CurrentPlace, "XocDiaK");
    ASSERT_TRUE(ArrivedInTableList());
    ASSERT_TRUE(Until([&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == "Bạn đã bị chủ bàn mời ra"; }));
    // The server has already removed the player, so a kick sends no leave request.
    EXPECT_EQ(Leaves(), 0u);
}

TEST_F(XocDiaTableTests, AKickWhileALeaveWaitsChangesTheSceneOnce) {
    auto& table = Enter(Table(0, 1));
    server.Expect(Code("ENTER_PARENT_PLACE")).Delay(std::chrono::milliseconds(400)).Reply();
    // Called directly instead of through the back button; between matches it sends the leave
    // request.
    table.showNoti();
    ASSERT_TRUE(Until([&] { return Leaves() == 1; }));
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bàn đã giải tán"); });
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 1u);
    // The kick wins over the waiting leave: its place stays, and the late reply must not overwrite
    // it or load the list again.
    EXPECT_EQ(core::SessionState::CurrentPlace, "XocDiaK");
}

TEST_F(XocDiaTableTests, AWatcherSeesTheMatchWithoutButtonsAndAMatchStartClearsTheLastOne) {
    xocdia::Board stakes;
    stakes.entries = {{1, "1000-0;5000-1"}};
    // An own seat of -1 makes the player a watcher; seats 0 and 1 are taken by others.
    auto& table = Enter(Table(-1, 1, {Seated(0, "binh")}));
    PushStartMatch(stakes);
    EXPECT_TRUE(table.matchRunning);
    EXPECT_EQ(ChipFaces().size(), 2u);
    // ENTER_STATE pushes reach a watcher, and a watcher stakes nothing.
    PushState(kBet);
    EXPECT_EQ(Status(), "Hãy chọn cửa để đặt");
    Push("GAMEOVER");
    // This start carries no stakes, so chips still lying there could only be left from the match
    // before.
    PushStartMatch();
    EXPECT_TRUE(ChipFaces().empty());
    EXPECT_TRUE(table.gateChipLists.empty());
    for (const char* button : {"ButtonRebet", "ButtonBuy", "ButtonSellEven", "ButtonReady"}) {
        EXPECT_FALSE(driver.IsActive(Button(button))) << button;
    }
}

TEST_F(XocDiaTableTests, TheClientModeDialogLeavesThroughTheLeaveButton) {
    auto& table = Enter(Table(0, 1));
    table.changeClientMode(true);
    EXPECT_TRUE(table.clientModePending);
    EXPECT_TRUE(driver.IsActive("XocDia/ConfirmDialog"));
    driver.Click("XocDia/ConfirmDialog/Board/ButtonClose");
    EXPECT_FALSE(driver.IsActive("XocDia/ConfirmDialog"));
    // Closing the dialog only hides it. The mode change stays pending until a match starts or the
    // player confirms.
    EXPECT_TRUE(table.clientModePending);
    table.changeClientMode(true);
    PushStartMatch();
    EXPECT_FALSE(table.clientModePending);
    // During a match the dialog's OK only registers the leave.
    table.changeClientMode(true);
    driver.Click("XocDia/ConfirmDialog/Board/ButtonOk");
    EXPECT_FALSE(table.clientModePending);
    EXPECT_TRUE(table.registeredToLeave);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leaves(), 0u);
}

TEST_F(XocDiaTableTests, PushesOutOfRangeOrShortChangeNothing) {
    auto& table = Enter(Table(0, 1));
    // Seats 9 and -3 lie outside the table on either side, so neither name may take a seat.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(9, "xa")); });
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(-3, "am")); });
    Push("START_MATCH", [](Frame& f) { f.Byte(0).Byte(1).Byte(0); }); // cut in the board
    // The seat is there but the seconds are missing. The push must be dropped whole, not read as a
    // pause of some length.
    Push("SET_TURN", [](Frame& f) { f.Byte(-2); });
    EXPECT_EQ(table.PlayerCount(), 2);
    // The match may count as running only once its board has been read to the end.
    EXPECT_FALSE(table.matchRunning);
    EXPECT_EQ(driver.Text("XocDia/Countdown"), "");
}

} // namespace
