/*
 * Plays rounds against the open window: a scripted entry sets the first state, pushes move it on,
 * and the tests read texts, sprites and active nodes back. A round goes prepare, start, pot,
 * completed, result, payouts and game over, and the next prepare and start clear what the last one
 * left. Results and payouts number the animals from 1 while cells and sprite arrays count from 0,
 * so a 4 on the wire is cell 3 here. Malformed pushes, the strip's limit, the statistics and
 * closing the window have their own tests.
 */
#include "games/dice/baucua/BauCuaPictures.h"
#include "games/dice/baucua/BauCuaSessionHistoryRow.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "tests/games/dice/baucua/BauCuaWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace baucuatest;
using games::dice::BauCuaController;

// A Bầu Cua round as the open window shows it, push by push, on the scripted server.
class BauCuaRoundTests : public BauCuaWindowFixture {
protected:
    engine::Node& StripContent() { return *Game().contentHistoryGamePos; }
    size_t StripRows() { return StripContent().ChildCount(); }
    // The sprites of a strip row's three icons, newest row first.
    std::vector<std::string> RowIcons(size_t row) {
        auto& strip = StripContent().Child(row)->Get<games::dice::BauCuaSessionHistoryRow>();
        std::vector<std::string> icons;
        for (int die = 0; die < 3; ++die) {
            ui::Image* icon = strip.Icon(die);
            // A missing or disabled icon reads as an empty string, so a test can tell an unknown
            // animal from a wrong one.
            icons.push_back(icon && icon->Enabled() ? icon->SpriteName() : "");
        }
        return icons;
    }
    std::string RowBackground(size_t row) {
        return StripContent().Child(row)->Get<games::dice::BauCuaSessionHistoryRow>().bgArr[0]->SpriteName();
    }
    std::string Dark(int cell) { return games::dice::baucua::DarkAnimalSprite(cell); }
    std::string Die(int die) { return driver.Sprite(Board("Plate/Die" + std::to_string(die) + "/Face")); }
    bool DieShown(int die) { return Game().diceImgArr[static_cast<size_t>(die)]->GetNode().ActiveSelf(); }
    bool Pulsing(int cell) { return driver.IsTweening(Cell(cell, "Icon")); }
    bool Marked(int cell) { return driver.IsActive(Cell(cell, "MultiInfoBar")); }
    std::string Mark(int cell) { return driver.Sprite(Cell(cell, "MultiInfoBar/Mark")); }
    bool Blurred(int cell) { return driver.IsActive(Cell(cell, "Blur")); }
    // Payout texts go back to their pool, away from the cell, when their time is up.
    bool PayoutShown(int cell) {
        // Find comes first, because the path no longer exists once the text has left the cell.
        return driver.Find(Cell(cell, "PayoutText")) && driver.IsActive(Cell(cell, "PayoutText"));
    }
};

TEST_F(BauCuaRoundTests, TheEntryShowsTheMatchAsTheServerHasIt) {
    OpenWindow();

    EXPECT_EQ(BauCuaCommands(), (std::vector<std::string>{"BAUCUA.ENTER"}));
    EXPECT_EQ(Total(0), "1,200,000");
    EXPECT_EQ(Total(2), "54,000");
    EXPECT_EQ(Total(1), "0");
    EXPECT_EQ(OwnBet(2), "5,000");
    EXPECT_EQ(OwnBet(0), "0");
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#5001");
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:30");
    EXPECT_TRUE(driver.IsActive(Board("Strip")));
    EXPECT_FALSE(driver.IsActive(Board("Plate")));
    EXPECT_TRUE(driver.IsInteractable(Cell(0, "ButtonBet")));
    EXPECT_TRUE(driver.IsInteractable(Board("ButtonAccept")));
    // The server's own bets are only shown: the controller counts what this opening confirms.
    EXPECT_EQ(Game().bets.confirmedBets[2], 0);

    // The last entry of the list ends on top, highlighted.
    ASSERT_EQ(StripRows(), 3u);
    // The entry's last row is "Cua-Cá-Bầu", which gives the indices 2, 3 and 0. Its first,
    // "Bầu-Cá-Gà", stands at the bottom as 0, 3 and 4.
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{Dark(2), Dark(3), Dark(0)}));
    EXPECT_EQ(RowIcons(2), (std::vector<std::string>{Dark(0), Dark(3), Dark(4)}));
    EXPECT_EQ(RowBackground(0), Game().bgBtnHistoryArr[1]);
    EXPECT_EQ(RowBackground(1), Game().bgBtnHistoryArr[0]);

    // About 27.5 of the 30 seconds are left and the clock reads 28, so it rounds up.
    driver.Advance(2.5);
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:28");
}

TEST_F(BauCuaRoundTests, AnEntryWhileTheResultShowsWaitsWithTheCellsClosed) {
    Entry entry;
    entry.phase = "waitTurn";
    entry.seconds = 5;
    OpenWindow(entry);

    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), BauCuaController::kWaitText);
    for (int cell = 0; cell < 6; ++cell) {
        EXPECT_TRUE(Blurred(cell)) << cell;
        EXPECT_FALSE(driver.IsInteractable(Cell(cell, "ButtonBet"))) << cell;
    }
    EXPECT_FALSE(driver.IsInteractable(Board("ButtonRebet")));
    // With 5 seconds at the entry, about 0.8 remain: the notice is already gone while the clock
    // still shows its last second.
    driver.Advance(4.2);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:01");
    // Now 6.2 seconds have passed, more than the 5 given; the clock stops at zero and does not go
    // negative.
    driver.Advance(2.0);
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:00");
}

TEST_F(BauCuaRoundTests, ARoundFromPrepareToGameOver) {
    Entry entry;
    entry.phase = "prepare";
    entry.seconds = 3;
    OpenWindow(entry);

    // The push's 4 seconds replace the entry's 3, and the totals and own bets that came with the
    // entry go back to zero. Bets cannot be accepted until the start push.
    PushPrepare(4);
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:04");
    EXPECT_EQ(Total(0), "0");
    EXPECT_EQ(OwnBet(2), "0");
    EXPECT_FALSE(driver.IsInteractable(Board("ButtonAccept")));

    PushStart(45, 5002);
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#5002");
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), "00:45");
    EXPECT_TRUE(Game().bets.betFlags.bettingOpen);
    EXPECT_TRUE(driver.IsInteractable(Board("ButtonAccept")));
    EXPECT_TRUE(driver.IsInteractable(Cell(4, "ButtonBet")));
    EXPECT_FALSE(Blurred(4));
    EXPECT_TRUE(driver.IsActive(Board("Strip")));
    EXPECT_TRUE(driver.IsActive(Board("ButtonStatistics")));

    // The amounts are listed by cell and replace the totals shown: the third number belongs to
    // cell 2, the fifth to cell 4.
    PushPot({1234567, 0, 20000, 0, 999, 0});
    EXPECT_EQ(Total(0), "1,234,567");
    EXPECT_EQ(Total(4), "999");

    // The answer has to be scripted before Confirm sends the bet.
    server.Expect(Code("BAUCUA.BET")).Reply();
    ClickCell(1);
    Confirm();
    // The two commands are the entry and the bet. Waiting here lets the reply be handled before
    // the completed push, after which the cell shows the accepted amount.
    ASSERT_TRUE(BauCuaSent(2));
    // Completed closes the betting and swaps the views: the strip, the statistics and their button
    // go, and the shaking plate comes.
    PushCompleted(5);
    EXPECT_FALSE(Game().bets.betFlags.bettingOpen);
    EXPECT_TRUE(Blurred(0));
    EXPECT_FALSE(driver.IsInteractable(Cell(0, "ButtonBet")));
    EXPECT_FALSE(driver.IsActive(Board("Strip")));
    EXPECT_FALSE(driver.IsActive(Board("Statistics")));
    EXPECT_FALSE(driver.IsActive(Board("ButtonStatistics")));
    EXPECT_TRUE(driver.IsActive(Board("Plate")));
    EXPECT_TRUE(driver.IsTweening(Board("Plate")));
    driver.Frames(1);
    // The own bets as accepted, in short: 1000 is 1K.
    EXPECT_EQ(OwnBet(1), "1K");
    EXPECT_EQ(OwnBet(0), "0");

    // Die values 1, 4 and 4 become indices 0, 3 and 3. Both cells pulse as winners, but only cell
    // 3, hit twice, gets a mark, the first of multiImgArr. The strip grows from three rows to
    // four, and the highlight moves to the new one.
    PushResult("1-4-4");
    EXPECT_EQ(Die(0), Game().iconBauCuaArr[0]);
    EXPECT_EQ(Die(1), Game().iconBauCuaArr[3]);
    EXPECT_EQ(Die(2), Game().iconBauCuaArr[3]);
    EXPECT_TRUE(Pulsing(0));
    EXPECT_TRUE(Pulsing(3));
    EXPECT_FALSE(Pulsing(1));
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(3));
    EXPECT_EQ(Mark(3), Game().multiImgArr[0]);
    EXPECT_EQ(StripRows(), 4u);
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{Dark(0), Dark(3), Dark(3)}));
    EXPECT_EQ(RowBackground(0), Game().bgBtnHistoryArr[1]);
    EXPECT_EQ(RowBackground(1), Game().bgBtnHistoryArr[0]);
    // The lid slides off the dice.
    driver.Advance(1.2);
    engine::Vec3 lid = Game().bowlRect->Rect().LocalPosition();
    EXPECT_NEAR(lid.x, BauCuaController::kLidX, 0.5);
    EXPECT_NEAR(lid.y, BauCuaController::kLidY, 0.5);

    // Each entry is an animal number and an amount, closed by a semicolon, so 3 pays cell 2 and 5
    // pays cell 4. Payouts are shortened from a thousand up: 12000 reads +12K while 999 stays in
    // full.
    PushPayouts("3-12000;5-999;");
    EXPECT_EQ(driver.Text(Cell(2, "PayoutText")), "+12K");
    EXPECT_EQ(driver.Text(Cell(4, "PayoutText")), "+999");
    // The text is still there after 2.2 seconds and gone by 2.7, so its time ends between these
    // two checks.
    driver.Advance(2.2);
    EXPECT_TRUE(PayoutShown(2));
    EXPECT_EQ(driver.Text(Cell(2, "PayoutText")), "+12K");
    EXPECT_FALSE(driver.IsInteractable(Cell(2, "ButtonBet")));
    driver.Advance(0.5);
    EXPECT_FALSE(PayoutShown(2));
    EXPECT_FALSE(PayoutShown(4));

    PushGameOver();
    // Game over freezes the clock where it stands; the same text 1.5 seconds later proves it no
    // longer counts.
    const std::string stopped = driver.Text(Board("CountdownPill/Countdown"));
    driver.Advance(1.5);
    EXPECT_EQ(driver.Text(Board("CountdownPill/Countdown")), stopped);
    EXPECT_FALSE(Game().bets.betFlags.hintShown);

    // The next match clears the winners' pulses and marks and puts the lid back.
    PushPrepare(3);
    driver.Advance(0.2);
    EXPECT_FALSE(Pulsing(3));
    EXPECT_FALSE(Marked(3));
    // The plate is hidden again by the start push, and by then the lid is back at its anchored
    // origin, ready to cover the next dice.
    PushStart(40, 5003);
    EXPECT_FALSE(driver.IsActive(Board("Plate")));
    EXPECT_EQ(Game().bowlRect->Rect().AnchoredPosition().x, 0);
    EXPECT_EQ(Game().bowlRect->Rect().AnchoredPosition().y, 0);
}

TEST_F(BauCuaRoundTests, ThreeOfOneAnimalShowTheTripleMarkOnItsCellAlone) {
    OpenWindow();
    PushResult("2-2-2");
    for (int die = 0; die < 3; ++die) {
        EXPECT_EQ(Die(die), Game().iconBauCuaArr[1]);
    }
    EXPECT_TRUE(Pulsing(1));
    EXPECT_TRUE(Marked(1));
    // A pair takes the first picture of multiImgArr, a triple the second.
    EXPECT_EQ(Mark(1), Game().multiImgArr[1]);
    for (int cell : {0, 2, 3, 4, 5}) {
        EXPECT_FALSE(Pulsing(cell)) << cell;
        EXPECT_FALSE(Marked(cell)) << cell;
    }
}

TEST_F(BauCuaRoundTests, ValuesThatNameNoAnimalShowNothing) {
    OpenWindow();
    // A valid result comes first, so every die holds a face that a wrong handling of the next push
    // would leave visible.
    PushResult("1-4-4");
    // An unknown die shows no face, never the last match's; the others show as they are.
    PushResult("9-0-3");
    EXPECT_FALSE(DieShown(0));
    EXPECT_FALSE(DieShown(1));
    EXPECT_TRUE(DieShown(2));
    EXPECT_EQ(Die(2), Game().iconBauCuaArr[2]);
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{"", "", Dark(2)}));
    // An empty result has no values at all, so the third die, shown until now, is hidden as well.
    PushResult("");
    EXPECT_FALSE(DieShown(2));

    // 7 and 0 name no cell, "abc" is no amount, and the next two entries are empty. 4-300 is well
    // formed, yet its cell 3 stays empty too: behind entries like these it is not shown.
    PushPayouts("7-5000;0-100;2-abc;-;;4-300");
    for (int cell = 0; cell < 6; ++cell) {
        EXPECT_FALSE(PayoutShown(cell)) << cell;
    }
    // A rejected push leaves nothing behind that would stop the next good one.
    PushPayouts("3-5000;");
    EXPECT_EQ(driver.Text(Cell(2, "PayoutText")), "+5K");

    // An entry strip with names of no animal keeps its rows, without their icons.
    CloseWindow();
    Entry entry;
    // The first row has an unknown name and only two parts, so its first and third icons stay
    // empty and Cá keeps the middle. The second has four parts, of which three fill the icons.
    // Being last, it stands on top.
    entry.strip = {"Rồng-Cá", "Bầu-Bầu-Bầu-Bầu"};
    OpenWindow(entry);
    ASSERT_EQ(StripRows(), 2u);
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{Dark(0), Dark(0), Dark(0)}));
    EXPECT_EQ(RowIcons(1), (std::vector<std::string>{"", Dark(3), ""}));
}

TEST_F(BauCuaRoundTests, TheStripKeepsTheTwentyNewestResults) {
    Entry entry;
    entry.strip.clear();
    for (int i = 0; i < 20; ++i) {
        // Only the last entry differs, so the top row can be told from the nineteen others.
        entry.strip.push_back(i == 19 ? "Hươu-Hươu-Gà" : "Bầu-Tôm-Cua");
    }
    OpenWindow(entry);
    ASSERT_EQ(StripRows(), 20u);
    // Kept as a node, since after the next result index 19 means a different row.
    engine::Node* oldest = StripContent().Child(19);

    PushResult("3-3-1");
    EXPECT_EQ(StripRows(), 20u);
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{Dark(2), Dark(2), Dark(0)}));
    EXPECT_EQ(RowIcons(1), (std::vector<std::string>{Dark(5), Dark(5), Dark(4)}));
    EXPECT_EQ(RowBackground(0), Game().bgBtnHistoryArr[1]);
    EXPECT_EQ(RowBackground(1), Game().bgBtnHistoryArr[0]);
    // Either way out counts: the old row may have left the strip, or stay there switched off.
    EXPECT_FALSE(oldest->Parent() == &StripContent() && oldest->ActiveSelf());

    // An entry of more than twenty rows shows twenty as well.
    CloseWindow();
    // With 21 entries it is the newest that must survive, so the added row has to be on top.
    entry.strip.push_back("Gà-Gà-Gà");
    OpenWindow(entry);
    EXPECT_EQ(StripRows(), 20u);
    EXPECT_EQ(RowIcons(0), (std::vector<std::string>{Dark(4), Dark(4), Dark(4)}));
}

TEST_F(BauCuaRoundTests, AShortPushChangesNothingAndTheNextOneShows) {
    OpenWindow();
    // This push ends before its match number, and the next one carries one id and one total where
    // six of each belong. Neither may be applied in part: match and totals keep the entry's
    // values.
    Push(RoundPush("BAUCUA.START").Byte(30));
    Push(RoundPush("BAUCUA.UPDATE_POT").Int(1).Long(5));
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#5001");
    EXPECT_EQ(Total(0), "1,200,000");
    PushStart(30, 5002);
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#5002");
}

TEST_F(BauCuaRoundTests, TheStatisticsButtonAsksForTheReportAndTurnsBackToTheStrip) {
    OpenWindow();
    server.Expect(Code("BAUCUA.REPORT")).Reply([](Frame& f) {
        // The reply gives a count of 7 and then 10 to 16. The six animals take the values in order
        // from the first, so Animal0 reads 10 and Animal5 reads 15.
        f.Int(7);
        for (int i = 0; i < 7; ++i) {
            f.Int(10 + i);
        }
    });
    driver.Click(Board("ButtonStatistics"));
    EXPECT_TRUE(driver.IsActive(Board("Statistics")));
    EXPECT_FALSE(driver.IsActive(Board("Strip")));
    ASSERT_TRUE(BauCuaSent(2));
    EXPECT_EQ(driver.Text(Board("Statistics/Animal0/Count")), "10");
    EXPECT_EQ(driver.Text(Board("Statistics/Animal5/Count")), "15");

    driver.Click(Board("ButtonStatistics"));
    EXPECT_TRUE(driver.IsActive(Board("Strip")));
    EXPECT_FALSE(driver.IsActive(Board("Statistics")));
    // The frames give a second request time to go out; the count stays at the entry and one
    // report, so turning back asks nothing.
    driver.Frames(2);
    EXPECT_EQ(BauCuaCommands().size(), 2u);
}

TEST_F(BauCuaRoundTests, ClosingLeavesTheGameAndLaterPushesShowNothing) {
    OpenWindow();
    CloseWindow();
    EXPECT_FALSE(driver.IsActive(kWindow));
    ASSERT_TRUE(BauCuaSent(2));
    EXPECT_EQ(BauCuaCommands(), (std::vector<std::string>{"BAUCUA.ENTER", "BAUCUA.EXIT"}));
    // The push still reaches the client, but the closed window has stopped listening, so its text
    // keeps the old match number.
    PushStart(30, 6000);
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#5001");

    // Opened again, it enters afresh and follows the pushes once more.
    OpenWindow();
    EXPECT_EQ(BauCuaCommands(), (std::vector<std::string>{"BAUCUA.ENTER", "BAUCUA.EXIT", "BAUCUA.ENTER"}));
    PushStart(30, 6001);
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#6001");
}

} // namespace
