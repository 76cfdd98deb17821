/*
 * Checks the course of a match on the second board: the deal, card counts at the seats, special
 * hands, results and the ways of leaving. Tests push server messages and read labels, node states
 * and the board's own fields. Some messages only leave a mark for later: a hand's attribute
 * becomes the heading of the result, and a leave asked for during a match waits for the next
 * countdown. The next match has to clear such marks, so the order of the pushes matters.
 */
#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "platform/engine/Node.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace boardtest;
using testing::ElementsAre;

class BoardMatchTests : public BoardFixture {
protected:
    // A match dealt with the own thirteen cards (own server seat 0).
    void StartMatch(std::vector<int> own = {0, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49}) { PushDeal(own, 13); }
    // Counts the leave requests the server received, which tells a leave only registered from one
    // really sent.
    size_t Leaves() { return Sent("ENTER_PARENT_PLACE").size(); }
};

TEST_F(BoardMatchTests, ResultsShowTheirLabelsAndAmountsAndThePulseForFirstPlace) {
    auto& board = Enter(FourPlayers(0));
    StartMatch();
    EXPECT_TRUE(board.matchRunning);
    // Sent before the game over because the board keeps the label per seat and uses it when the
    // results arrive.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "freeze", "", 0); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 3, "white_win", "", 0); });
    EXPECT_FALSE(driver.IsActive(Path("PlayerAtt"))); // these two only label the result
    // Each entry gives seat, place and amount. Seat 2 was frozen, so {2, 4, -39000} reads CÓNG
    // with -39000 below it, and seat 3 gets its own label although its place is 3. Seats 0 and 1
    // have no label and show won or lost.
    Push("GAMEOVER", [](Frame& f) {
        cardtable::WriteGameOver(f, {{0, 1, 25000}, {1, 2, -25000}, {2, 4, -39000}, {3, 3, 52000}}, "hết ván");
    });
    EXPECT_FALSE(board.matchRunning);
    EXPECT_TRUE(board.handIds.empty());
    EXPECT_EQ(driver.Text(Seat(0, "Result")), "Thắng\n+25000");
    EXPECT_EQ(driver.Text(Seat(1, "Result")), "Thua\n-25000");
    EXPECT_EQ(driver.Text(Seat(2, "Result")), "CÓNG\n-39000");
    EXPECT_EQ(driver.Text(Seat(3, "Result")), "THẮNG TRẮNG\n+52000");
    // First place alone is checked for the bold font and the pulse; seat 2, with a label but in
    // last place, keeps the plain font.
    EXPECT_EQ(driver.Component<ui::Text>(Seat(0, "Result")).Font(), "DejaVuSans-Bold");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(2, "Result")).Font(), "DejaVuSans");
    EXPECT_TRUE(driver.IsTweening(Seat(0, "Result")));
    EXPECT_FALSE(driver.IsTweening(Seat(1, "Result")));
    driver.Advance(3.5);
    EXPECT_TRUE(driver.IsTweening(Seat(0, "Result"))); // endlessly
    EXPECT_TRUE(driver.IsActive(Seat(1, "Result")));   // until the next match

    // The next match clears the labels and the special hands.
    StartMatch();
    EXPECT_FALSE(driver.IsActive(Seat(0, "Result")));
    EXPECT_FALSE(driver.IsTweening(Seat(0, "Result")));
    // Left in place, the old labels would head the results of the match that follows.
    EXPECT_THAT(board.resultPrefix, ElementsAre("", "", "", ""));
    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{1, 1, 0}}); });
    // An amount of zero reads as a draw with no sign before it, even though the entry gives place
    // 1.
    EXPECT_EQ(driver.Text(Seat(1, "Result")), "Hòa\n0");
}

TEST_F(BoardMatchTests, ASpecialHandShowsItsBannerForThreeSeconds) {
    Enter(FourPlayers(0));
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "quad_pair", "", 0); });
    EXPECT_TRUE(driver.IsActive(Path("PlayerAtt")));
    EXPECT_EQ(driver.Text(Path("PlayerAtt")), "Tứ quý");
    // Just over the three seconds, to leave room for the banner to go.
    driver.Advance(3.2);
    EXPECT_FALSE(driver.IsActive(Path("PlayerAtt")));
    // Ignored ones.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "pass_turn", "", 0); });
    // The same name that raised the banner above is ignored here, where the last value is -1
    // instead of 0.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "quad_pair", "", -1); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "bet", "", -2); });
    EXPECT_FALSE(driver.IsActive(Path("PlayerAtt")));
}

TEST_F(BoardMatchTests, TheDealShowsTheOtherHandsAndAPlayLowersTheirCount) {
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    table.board = {{0, {cardtable::BoardZone::Cards({4, 8, 12})}},
                   {1, {cardtable::BoardZone::FaceDown(7)}},
                   {2, {cardtable::BoardZone::FaceDown(13)}}};
    auto& board = Enter(table);
    EXPECT_THAT(board.handIds, ElementsAre(4, 8, 12));
    EXPECT_TRUE(driver.IsActive(Path("BackCards/Back1")));
    EXPECT_EQ(driver.Text(Path("BackCards/Back1/Count")), "7");
    EXPECT_FALSE(driver.IsActive(Path("BackCards/Back3")));
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {20, 21, 22}, 1); });
    // Three cards were played from seven, so 7 - 3 = 4 remain. The count falls by the number of
    // cards, as the ids of a face-down hand are not known.
    EXPECT_EQ(driver.Text(Path("BackCards/Back1/Count")), "4");
    // A seat the board never counted keeps its text.
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {30}, 3); });
    // Seat 3 was not in the table data, so there is no number to lower; an empty text must not
    // turn into a negative count.
    EXPECT_EQ(driver.Text(Path("BackCards/Back3/Count")), "");
}

TEST_F(BoardMatchTests, AWatchingPlayerSeesTheBottomHandFaceDownAndLosesCardsAsTheyArePlayed) {
    cardtable::TableData table = FourPlayers(-1);
    // The first player is taken out so that the bottom seat is free of an own player; the watcher
    // has no seat, which the board stores as -1.
    table.players.erase(table.players.begin());
    auto& board = Enter(table);
    EXPECT_EQ(board.mySvSlot, -1);
    Push("START_MATCH", [](Frame& f) { cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::FaceDown(13)}}}); });
    EXPECT_TRUE(driver.IsActive(Path("Player0Cards/Card0")));
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {1, 2}, 0); });
    // The backs go from the first one on, by count: a play of two hides Card0 and Card1, whatever
    // its ids are.
    EXPECT_FALSE(driver.IsActive(Path("Player0Cards/Card0")));
    EXPECT_FALSE(driver.IsActive(Path("Player0Cards/Card1")));
    EXPECT_TRUE(driver.IsActive(Path("Player0Cards/Card2")));
}

TEST_F(BoardMatchTests, ALeaveAskedForDuringTheMatchGoesAtTheNextCountdownWithoutShowingIt) {
    auto& board = Enter(FourPlayers(0));
    StartMatch();
    driver.Click(Path("BackButton"));
    EXPECT_TRUE(board.registeredToLeave);
    EXPECT_TRUE(driver.IsActive(Path("Notice")));
    EXPECT_EQ(driver.Text(Path("Notice/Text")), "Bạn đã đăng ký rời bàn.");
    // The arrow is mirrored while a leave is registered and turns back when it is cancelled.
    EXPECT_EQ(driver.Get(Path("BackButton/Arrow")).Rect().LocalScale().x, -1);
    driver.Click(Path("BackButton"));
    EXPECT_EQ(driver.Text(Path("Notice/Text")), "Bạn đã hủy đăng ký rời bàn.");
    EXPECT_EQ(driver.Get(Path("BackButton/Arrow")).Rect().LocalScale().x, 1);
    // The third click registers again, so a leave is waiting when the match ends.
    driver.Click(Path("BackButton"));
    driver.Advance(2.2);
    EXPECT_FALSE(driver.IsActive(Path("Notice")));
    EXPECT_EQ(Leaves(), 0u);

    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{0, 1, 25000}, {1, 2, -25000}}); });
    EXPECT_EQ(Leaves(), 0u); // the results stay
    // The reply is scripted before the countdown, as the countdown itself sends the request.
    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    // Seat -2 stands for the countdown to the next match instead of a player's turn. With a leave
    // waiting, the board goes rather than showing it.
    PushTurn(-2, 10);
    EXPECT_FALSE(driver.IsActive(Path("CountDown")));
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 1u);
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMN");
}

TEST_F(BoardMatchTests, TheBackButtonBetweenMatchesLeavesAtOnce) {
    Enter(FourPlayers(0));
    // No match has been started, so the click sends the request straight away instead of
    // registering it.
    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    driver.Click(Path("BackButton"));
    ASSERT_TRUE(ArrivedInTableList());
    EXPECT_EQ(Leaves(), 1u);
}

TEST_F(BoardMatchTests, AKickDuringAMatchLeavesAtOnceAndLeavesTheKickTextAlone) {
    Enter(FourPlayers(0));
    StartMatch();
    // Emptied first, so that the check at the end can tell whether the table wrote the kick's text
    // here.
    core::SessionState::KickMessage = "";
    // The kick may change the scene while the push is still being synced, so only what the table leaves behind
    // is read afterwards.
    Push("KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bạn bị mời ra khỏi bàn"); });
    ASSERT_TRUE(ArrivedInTableList());
    // A kick leaves another place name behind than the ordinary leave, which sets TLMN.
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMNK");
    EXPECT_EQ(core::SessionState::KickMessage, "");
    // The server has already removed the player, so the table must change the scene without
    // sending a leave request.
    EXPECT_EQ(Leaves(), 0u);
}

} // namespace
