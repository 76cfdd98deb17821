/*
 * Plays matches on the table scene by pushing server frames, then checks the calls recorded by the
 * card view, the scene's nodes and texts, and the frames the client sends back. The recorded calls
 * pile up in one list, so a test that compares the whole list after earlier steps clears it first.
 * Timed effects such as the banner, the result slide and the clean-up are reached with
 * driver.Advance, and the checks on them count seconds from the push that began them. Answers from
 * the server are set up before the click that asks for them.
 */
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace tienlentest;
using testing::ElementsAre;

class TienLenMatchTests : public TienLenFixture {
protected:
    // Ids 13 apart are the same rank in another suit, so this is three fours of a kind (0, 1 and 2
    // with their multiples) and a single 5.
    static std::vector<int> Hand() { return {0, 13, 26, 39, 1, 14, 27, 40, 2, 15, 28, 41, 5}; }

    // The deal: the own hand (with a card id no card has), and thirteen face-down cards for each other seat.
    void StartMatch() {
        std::vector<int> hand = Hand();
        // The table has to drop this id: the first test expects the view to be dealt exactly the
        // thirteen cards of Hand().
        hand.push_back(60);
        PushDeal(hand, 13);
        // The card views show the face-down hands and their counts.
        for (int seat = 1; seat < 4; ++seat) {
            // Switching these on first gives the later checks that Hand2 and Hand1's count are
            // hidden something to prove.
            driver.Get("TLMN/Hands/Hand" + std::to_string(seat)).SetActive(true);
            driver.Get("TLMN/Hands/Hand" + std::to_string(seat) + "/CardCount").SetActive(true);
        }
    }

    // The seat is the server's number. The tests that call this sit the player at server seat 0,
    // where server and view seats agree, so the same number also names the scene nodes.
    void Move(int seat, std::vector<int> cards) {
        Push("MOVE", [&](Frame& f) { cardtable::WriteMove(f, cards, seat); });
    }

    std::string Text(const std::string& path) { return driver.Text(path); }
};

TEST_F(TienLenMatchTests, AMatchFromTheDealToTheClearedTable) {
    auto& controller = Enter(FourPlayers(0));
    // Seat -2 is no player but the countdown before the match; the four seconds let it run out
    // before the deal.
    PushTurn(-2, 4);
    driver.Advance(4);

    StartMatch();
    EXPECT_TRUE(controller.matchRunning);
    EXPECT_THAT(view->calls, ElementsAre("ClearForNewMatch", "DealMe " + RecordingCardView::List(Hand()), "Deal 1 x13",
                                         "Deal 2 x13", "Deal 3 x13"));
    view->calls.clear();

    // Another seat plays three cards: they fly, and its count goes down.
    PushTurn(1, 20);
    Move(1, {3, 16, 29});
    // The word after the seat is "show" for a hand laid open and empty for a played move, so the
    // trailing space belongs to the record.
    EXPECT_THAT(view->calls, ElementsAre("moveCard [3,16,29] 1 "));
    // Thirteen dealt, three played: 13 - 3 = 10.
    EXPECT_EQ(Text("TLMN/Hands/Hand1/CardCount/Text"), "10");

    // The own turn: nothing chosen is refused here; the chosen cards go out as a byte list.
    PushTurn(0, 20);
    // PushTurn moves the ring, while the state brings the buttons; 2 is the id of "turn".
    PushState(2);
    EXPECT_TRUE(driver.IsActive(Button("ButtonFire")));
    driver.Click(Button("ButtonFire"));
    EXPECT_EQ(Text(kToast), "Bạn chưa chọn bài");
    view->chosen = {5, 2};
    // The order of the two answers counts: the empty reply comes first, and the MOVE that follows
    // it can then be taken as the player's own.
    server.Expect(Code("FIRE_CARD")).Reply().Push([] {
        Frame move(Code("MOVE"));
        cardtable::WriteMove(move, {5, 2}, 0);
        return move;
    }());
    driver.Click(Button("ButtonFire"));
    // Seat 1's move is still in the list, so the second entry is the sign that the own move has
    // arrived.
    ASSERT_TRUE(Until([&] { return view->calls.size() >= 2; }));
    ASSERT_EQ(Sent("FIRE_CARD").size(), 1u);
    FrameReader fire = Sent("FIRE_CARD")[0];
    // The cards go out in the order they were chosen, 5 before 2, with no sorting on the way.
    EXPECT_EQ(fire.ByteList(), (std::vector<int>{5, 2}));
    EXPECT_EQ(fire.Remaining(), 0u);
    // The reply marked the move as the player's own: it leaves the hand at once.
    EXPECT_EQ(view->calls.back(), "myCard [5,2] remove");

    Push("CLEAR_CARDS");
    EXPECT_EQ(view->calls.back(), "ClearTable");

    PushState(2);
    server.Expect(Code("PASS_TURN")).Reply();
    driver.Click(Button("ButtonPass"));
    ASSERT_TRUE(Until([&] { return Sent("PASS_TURN").size() == 1; }));
    EXPECT_EQ(Sent("PASS_TURN")[0].Remaining(), 0u);

    // The server plays for the player while he drags a card: the move waits for the drag to end.
    view->dragging = true;
    // No FIRE_CARD went before this move, so the table has to handle an own-seat move that it
    // never asked for.
    Move(0, {7});
    EXPECT_EQ(view->calls.back(), "RunWhenHandSettled");
    // Settle stands for the end of the drag and runs the work handed to RunWhenHandSettled; taking
    // the card out earlier would change the hand under the player's finger.
    view->Settle();
    EXPECT_EQ(view->calls.back(), "myCard [7] remove");

    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "quad_pair", "", 0); });
    EXPECT_TRUE(driver.IsActive("TLMN/AttText"));
    EXPECT_EQ(Text("TLMN/AttText"), "Tứ quý");
    // The banner stays for 3 s, so 3.1 s is just past its end.
    driver.Advance(3.1);
    EXPECT_FALSE(driver.IsActive("TLMN/AttText"));

    // The end: the hands are shown, then the results.
    view->calls.clear();
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 2, {8, 21}); });
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 0, {0, 13}); });
    // Another seat's cards fly to the table, while the own hand first drops its pending work and
    // is then laid open in place.
    EXPECT_THAT(view->calls, ElementsAre("moveCard [8,21] 2 show", "ClearPending", "myCard [0,13] show"));
    EXPECT_FALSE(driver.IsActive("TLMN/Hands/Hand2"));

    // Read before the results come, because they slide this node away and the clean-up must bring
    // it back to this spot.
    const engine::Vec3 home = driver.Get(Seat(1, "PointValue")).Rect().LocalPosition();
    view->calls.clear();
    Push("GAMEOVER", [](Frame& f) {
        // The rows read as seat, place and money. Place 1 gives "NHẤT", place 4 "BÉT", and seat 2
        // at place 2 "HÒA". Seat 9 is not at the table, so its 99 shows nowhere, and seat 3, which
        // has no row, keeps an empty money text.
        cardtable::WriteGameOver(f, {{0, 1, 0}, {1, 4, -1500}, {2, 2, 1500}, {9, 3, 99}}, "Kết thúc");
    });
    EXPECT_FALSE(driver.IsActive(Seat(0, "TimeLeap")));
    EXPECT_FALSE(controller.turnTimerRunning);
    EXPECT_EQ(Text(Seat(0, "EarnValue")), "NHẤT");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(0, "EarnValue")).FontSize(), 60);
    EXPECT_EQ(Text(Seat(1, "EarnValue")), "BÉT");
    EXPECT_EQ(Text(Seat(2, "EarnValue")), "HÒA");
    // The place texts are filled at once but stay hidden for about two seconds, which leaves the
    // opened hands in view first.
    EXPECT_FALSE(driver.IsActive(Seat(0, "EarnValue")));
    EXPECT_FALSE(driver.IsActive("TLMN/Hands/Hand1/CardCount"));
    // The hidden count goes from 10 back to a full hand, ready for the next deal.
    EXPECT_EQ(Text("TLMN/Hands/Hand1/CardCount/Text"), "13");
    EXPECT_THAT(controller.resultMoneyText, ElementsAre("+0", "-1,500", "+1,500", ""));
    EXPECT_THAT(view->calls, ElementsAre("RunWhenHandSettled", "ClearPending", "DestroyDealFlights"));

    driver.Advance(2.05);
    EXPECT_TRUE(driver.IsActive(Seat(0, "EarnValue")));
    EXPECT_EQ(Text(Seat(0, "PointValue")), "+0");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(0, "PointValue")).Font(), "DejaVuSans-Bold");
    EXPECT_EQ(Text(Seat(1, "PointValue")), "-1,500");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(1, "PointValue")).Font(), "DejaVuSans");
    EXPECT_FALSE(driver.IsActive(Seat(3, "PointValue")));
    driver.Advance(1);
    // The money has slid 80 units down from its home by about three seconds after the results.
    EXPECT_NEAR(driver.Get(Seat(1, "PointValue")).Rect().LocalPosition().y, home.y - 80, 0.5);
    EXPECT_FALSE(controller.matchRunning);

    // Five seconds after the results the table is cleared.
    driver.Advance(2.1);
    // 2.05 + 1 + 2.1 = 5.15 s since the results, just past the five seconds.
    EXPECT_EQ(view->calls.back(), "ClearAfterGameOver");
    EXPECT_FALSE(driver.IsActive(Seat(1, "PointValue")));
    EXPECT_FALSE(driver.IsActive(Seat(1, "EarnValue")));
    // Without the return to the start, the next match's slide would begin 80 units too low.
    EXPECT_EQ(driver.Get(Seat(1, "PointValue")).Rect().LocalPosition(), home);
    EXPECT_THAT(controller.resultMoneyText, ElementsAre("", "", "", ""));
}

TEST_F(TienLenMatchTests, AStateOfModeOneFiresOnlyTheFirstChosenCard) {
    cardtable::TableData table = FourPlayers(0);
    // This replaces the table's state list, so state 2 is still "turn" but now has mode 1.
    table.states = {{2, "turn", 1, {}}};
    table.state = 2;
    Enter(table);
    view->chosen = {9, 22, 35};
    server.Expect(Code("FIRE_CARD")).Reply();
    driver.Click(Button("ButtonFire"));
    ASSERT_TRUE(Until([&] { return Sent("FIRE_CARD").size() == 1; }));
    FrameReader fire = Sent("FIRE_CARD")[0];
    // The body is a bare card byte, not the byte list of the other mode; cards 22 and 35 are left
    // out.
    EXPECT_EQ(fire.Byte(), 9);
    EXPECT_EQ(fire.Remaining(), 0u);
    ASSERT_TRUE(Until([&] { return !view->autoDiscard; }));
}

TEST_F(TienLenMatchTests, UnselectLowersTheChosenCardsAndHidesItsButton) {
    cardtable::TableData table = FourPlayers(0);
    table.state = 2;
    Enter(table);
    view->prepared = 2;
    // The unselect button is decided on entering a state. Enter already applied state 2 with no
    // card prepared, so the state is pushed again after prepared is set.
    PushState(2);
    ASSERT_TRUE(driver.IsActive(Button("ButtonUnselect")));
    // With a card chosen, a click that fired by mistake would send FIRE_CARD, which the last check
    // would catch.
    view->chosen = {4};
    driver.Click(Button("ButtonUnselect"));
    EXPECT_EQ(view->calls.back(), "LowerChosenCards");
    EXPECT_FALSE(driver.IsActive(Button("ButtonUnselect")));
    EXPECT_TRUE(server.ReceivedWithCode(Code("FIRE_CARD")).empty());
}

TEST_F(TienLenMatchTests, AnInstantWinShowsOnTheSeatAndCrownsItsFirstPlace) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "white_win", "SameType", 2); });
    EXPECT_TRUE(controller.whiteWin);
    EXPECT_TRUE(driver.IsActive("TLMN/WhiteWins/WhiteWin1"));
    EXPECT_EQ(Text("TLMN/WhiteWins/WhiteWin1"), "Có 12 lá đồng chất");
    // A hand name the table does not know leaves the seat's label hidden.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "white_win", "NoSuchHand", 0); });
    EXPECT_FALSE(driver.IsActive("TLMN/WhiteWins/WhiteWin2"));

    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{1, 1, 52000}, {0, 2, -52000}}); });
    // First place would read "NHẤT" in size 60; the instant win replaces it with a longer text in
    // size 30.
    EXPECT_EQ(Text(Seat(1, "EarnValue")), "THẮNG TRẮNG");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(1, "EarnValue")).FontSize(), 30);
    driver.Advance(5.2);
    EXPECT_FALSE(driver.IsActive("TLMN/WhiteWins/WhiteWin1"));

    // The next match starts without it.
    StartMatch();
    // A flag left over from the last match would crown the next ordinary winner with an instant
    // win.
    EXPECT_FALSE(controller.whiteWin);
}

TEST_F(TienLenMatchTests, AttributesOfOtherKindsAndTurnsAreIgnoredAndAFreezeMarksTheSeat) {
    Enter(FourPlayers(0));
    // The same attribute raises the banner when its last number is 0, as in the full match above;
    // with 1 it must stay silent.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "quad_pair", "", 1); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "pass_turn", "", 0); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "bet", "", 2); });
    EXPECT_FALSE(driver.IsActive("TLMN/AttText"));
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 3, "freeze", "", 0); });
    EXPECT_TRUE(driver.IsActive(Seat(3, "PointValue")));
    EXPECT_EQ(Text(Seat(3, "PointValue")), "CÓNG");
    EXPECT_FALSE(driver.IsActive("TLMN/AttText"));
    // A seat that no player holds marks no seat, the own one least of all.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 6, "freeze", "", 0); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 6, "white_win", "SameType", 0); });
    // ToViewSlot answers 0 for a seat without a record, so using its answer unchecked would mark
    // the player's own seat here.
    EXPECT_FALSE(driver.IsActive(Seat(0, "PointValue")));
    EXPECT_FALSE(driver.IsActive("TLMN/WhiteWins/WhiteWin0"));
    // A name the table does not know shows an empty banner; a newer banner keeps its 3 s.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "3_sequence_pair", "", 0); });
    driver.Advance(2);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "odd", "", 0); });
    EXPECT_EQ(Text("TLMN/AttText"), "");
    // Four seconds after the first banner but two after the second: the first one's 3 s timer must
    // not hide its successor.
    driver.Advance(2);
    EXPECT_TRUE(driver.IsActive("TLMN/AttText"));
}

TEST_F(TienLenMatchTests, ACountThatIsNoNumberCountsFromZeroAndNoCountGoesBelowIt) {
    Enter(FourPlayers(0));
    StartMatch();
    driver.Component<ui::Text>("TLMN/Hands/Hand2/CardCount/Text").SetText("?");
    Move(2, {3, 4});
    // "?" counts as 0, and 0 - 2 is held at 0.
    EXPECT_EQ(Text("TLMN/Hands/Hand2/CardCount/Text"), "0");
}

TEST_F(TienLenMatchTests, APlayerWhoComesBackGetsHisHandTheOtherHandsAndTheSetOnTheTable) {
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    table.turnSeat = 2;
    table.turnSeconds = 20;
    table.turnElapsed = 12;
    // The keys are server seats, and -1 is the table itself. The view gets the first zone of a
    // seat, so cards 4 and 9 do not reach it, and 99 is dropped from the table's set because no
    // card has that id.
    table.board = {{0, {cardtable::BoardZone::Cards({1, 2, 3}), cardtable::BoardZone::Cards({4}, 2)}},
                   {2, {cardtable::BoardZone::FaceDown(7), cardtable::BoardZone::Cards({9})}},
                   {7, {cardtable::BoardZone::FaceDown(5)}}, // no one sits there
                   {-1, {cardtable::BoardZone::Cards({30, 31, 99})}}};
    auto& controller = Enter(table);
    EXPECT_TRUE(controller.matchRunning);
    EXPECT_THAT(view->calls, ElementsAre("DealMe [1,2,3] reconnect", "Deal 2 x7 reconnect", "TableSet [30,31]"));
    // 12 of 20 seconds are gone, so at most 8 / 20 = 0.4 of the ring is left, and less once frames
    // have run.
    EXPECT_LE(RingFill(2), 0.4f);
}

TEST_F(TienLenMatchTests, TheOwnHandShownWhileDraggingWaitsForTheDragToEnd) {
    Enter(FourPlayers(0));
    StartMatch();
    view->calls.clear();
    view->dragging = true;
    view->prepared = 1;
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 0, {1, 2}); });
    // Pending work is dropped at once, but laying the hand open waits, because it would replace
    // the cards being dragged.
    EXPECT_THAT(view->calls, ElementsAre("ClearPending", "RunWhenHandSettled"));
    view->Settle();
    EXPECT_EQ(view->calls.back(), "myCard [1,2] show");
}

} // namespace
