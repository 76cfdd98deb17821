/*
 * Tests the Phỏm controller against a scripted server and a recording card view. Server pushes and
 * button clicks go in; the commands sent, the calls the view received and the controller's fields
 * are compared. Waiting matters throughout: a click's effect is complete only after the server's
 * answer has been handled, so tests use Until() or Sync() before they look. Many tests clear the
 * recorded calls first, so that entering and dealing do not count.
 */
#include "tests/games/cards/phom/PhomFixture.h"

#include "platform/ui/Image.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace phomtest;
using testing::ElementsAre;

class PhomControllerTests : public PhomFixture {
protected:
    // Nine cards, with ids counting 13 per suit: the four aces (0, 13, 26, 39), the four twos (1,
    // 14, 27, 40) and the three of the first suit (2).
    static std::vector<int> Hand() { return {0, 13, 26, 39, 1, 14, 27, 40, 2}; }

    void StartMatch(std::vector<int> hand = Hand()) { PushDeal(hand, 9); }

    // Clicks a state button and returns the body the server received.
    FrameReader Sends(const char* button, const char* command) {
        // Counting first lets a test send the same command more than once: the wait is for one
        // more than before, and back() is then the body of this click.
        const std::size_t before = Sent(command).size();
        server.Expect(Code(command)).Reply();
        driver.Click(Button(button));
        EXPECT_TRUE(Until([&] { return Sent(command).size() == before + 1; }));
        return Sent(command).back();
    }
};

TEST_F(PhomControllerTests, AMatchStartsClearedAndDealsToEverySeat) {
    auto& controller = Enter(FourPlayers(0));
    EXPECT_FALSE(driver.IsActive("Phom/Deck"));
    StartMatch({0, 13, 60});
    EXPECT_TRUE(controller.matchRunning);
    EXPECT_TRUE(driver.IsActive("Phom/Deck"));
    // The card id no card has is dropped; the other seats are dealt face down without a board list.
    EXPECT_THAT(view->calls, ElementsAre("ClearForNewMatch", "Deal 1", "Deal 2", "Deal 3", "DealMe [0,13]"));
    EXPECT_EQ(driver.Text("Phom/Title"), "PHỎM - 1,000 Gold");
}

TEST_F(PhomControllerTests, EachStateShowsItsButtons) {
    cardtable::TableData table = FourPlayers(0);
    Enter(table);
    const char* names[] = {"ButtonEat", "ButtonTake", "ButtonRemove", "ButtonDrop", "ButtonDrop2", "ButtonSend"};
    const auto shown = [&] {
        // One digit per button in the order of names, so "110000" means that only ButtonEat and
        // ButtonTake are shown.
        std::string text;
        for (const char* name : names) {
            text += driver.IsActive(Button(name)) ? "1" : "0";
        }
        return text;
    };
    PushState(kEat);
    EXPECT_EQ(shown(), "110000");
    PushState(kTake);
    EXPECT_EQ(shown(), "010000");
    PushState(kRemove);
    EXPECT_EQ(shown(), "001000");
    PushState(kDrop);
    EXPECT_EQ(shown(), "000111");
    PushState(kWait);
    EXPECT_EQ(shown(), "000000");
}

TEST_F(PhomControllerTests, TheActionsSendTheirCommandsWithBodiesByTheStatesMode) {
    Enter(FourPlayers(0));
    StartMatch();
    PushState(kEat);
    EXPECT_EQ(Sends("ButtonEat", "EAT").Remaining(), 0u);
    EXPECT_EQ(Sends("ButtonTake", "TAKE").Remaining(), 0u);

    // "remove" is a state of mode 1: one byte.
    PushState(kRemove);
    view->chosen = {26};
    FrameReader remove = Sends("ButtonRemove", "REMOVE");
    EXPECT_EQ(remove.Byte(), 26);
    EXPECT_EQ(remove.Remaining(), 0u);
    // The accepted discard turns automatic discarding off, but only when the answer arrives, hence
    // the wait.
    ASSERT_TRUE(Until([&] { return !view->autoDiscard; }));

    // "drop" is a state of mode 2: byte lists, in hand order.
    PushState(kDrop);
    // Set back to true because the discard above left it false; otherwise the wait below would
    // pass without the drop having done anything.
    view->autoDiscard = true;
    EXPECT_EQ(Sends("ButtonDrop", "DROP_AVAILABLE_BAND").Remaining(), 0u);
    ASSERT_TRUE(Until([&] { return !view->autoDiscard; }));
    view->chosen = {1, 14, 27};
    FrameReader drop = Sends("ButtonDrop2", "DROP_BAND");
    EXPECT_EQ(drop.ByteList(), (std::vector<int>{1, 14, 27}));
    EXPECT_EQ(drop.Remaining(), 0u);
    view->chosen = {40};
    FrameReader send = Sends("ButtonSend", "SEND_CARD");
    EXPECT_EQ(send.ByteList(), (std::vector<int>{40}));
}

TEST_F(PhomControllerTests, ChosenCardsAreRefusedLocallyWhenNoneOrTooMany) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    PushState(kRemove);
    // Nothing is chosen yet, as the view starts with an empty list, so the click brings up the
    // notice and sends no command.
    driver.Click(Button("ButtonRemove"));
    EXPECT_TRUE(Until([&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == "Bạn chưa chọn bài"; }));
    // The notice covers the buttons from here on.
    view->chosen = {0, 13};
    // The action is called directly, since a click would land on the notice that now lies over the
    // button.
    controller.stateBtnActions("remove");
    EXPECT_TRUE(Until(
        [&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == "Bạn không được chọn quá 2 quân bài"; }));
    PushState(kDrop);
    // The two cards chosen above are still set, and sending takes one at a time, so this is
    // refused with a toast.
    controller.stateBtnActions("send");
    EXPECT_EQ(driver.Text(kToast), "Chỉ được gửi lần lượt từng lá");
    view->chosen = {};
    controller.stateBtnActions("drop2");
    controller.stateBtnActions("sort");
    // Sync() lets anything that was sent reach the server first; without it the empty lists below
    // would prove nothing.
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(server.ReceivedWithCode(Code("REMOVE")).empty());
    EXPECT_TRUE(server.ReceivedWithCode(Code("SEND_CARD")).empty());
    EXPECT_TRUE(server.ReceivedWithCode(Code("DROP_BAND")).empty());
    EXPECT_TRUE(view->autoDiscard);
}

TEST_F(PhomControllerTests, ARefusedDiscardKeepsTheServersMoveHeldBack) {
    Enter(FourPlayers(0));
    StartMatch();
    PushState(kRemove);
    view->chosen = {26};
    server.Expect(Code("REMOVE")).ReplyError("Không được đánh lá này");
    driver.Click(Button("ButtonRemove"));
    ASSERT_TRUE(Until([&] { return Sent("REMOVE").size() == 1; }));
    // The request has arrived, but its error answer may still be under way. Sync() has it handled
    // before the flag is read.
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(view->autoDiscard);
}

// One case per row of the move table, as the card views are asked to show it. The own seat is server seat 1.
struct RowCase {
    // A move as the server pushes it, in server seats, followed by the view calls it should cause.
    // The name also becomes part of the test's name.
    const char* name;
    std::vector<int> cards;
    int fromSeat, fromZone, toSeat, toZone, index;
    std::vector<std::string> calls;

    // GoogleTest finds this by its name and prints the row's name in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class PhomMoveRowTests : public PhomFixture, public testing::WithParamInterface<RowCase> {};

TEST_P(PhomMoveRowTests, TheRowsClientActionRuns) {
    const RowCase& c = GetParam();
    // With the own player at server seat 1, server seats 1, 2, 3 and 0 become views 0, 1, 2 and 3.
    // That is why the move from seat 2 to seat 3 is expected as "Transfer 1 2".
    Enter(FourPlayers(1));
    // Nine cards in the hand make 9 the position for appending. Indexes 12 and -1 both end there,
    // while 3 is used as it is.
    view->handSize = 9;
    // Without a settled draw the own discard would add another call to the list.
    view->drawSettled = true;
    view->calls.clear();
    PushMove(c.cards, c.fromSeat, c.fromZone, c.toSeat, c.toZone, c.index);
    EXPECT_EQ(view->calls, c.calls);
}

// Seat -1 is the deck. Zone 1 is a seat's hand, zone 2 its melds and zone 4 its discards. Own
// cards laid down or discarded are expected through RunWhenHandSettled; eating, drawing and
// sending go straight to the view. Card 60 lies outside the deck of 52 and is dropped, and a seat
// outside the table causes no call.
const RowCase kRowCases[] = {
    {"Transfer", {5}, 2, 4, 3, 4, 0, {"Transfer 1 2"}},
    {"DrawAtItsIndex", {7}, -1, 0, 1, 1, 3, {"myCard [7] take 0 3"}},
    {"DrawBeyondTheHandAppends", {7}, -1, 0, 1, 1, 12, {"myCard [7] take 0 9"}},
    {"DrawWithANegativeIndexAppends", {7}, -1, 0, 1, 1, -1, {"myCard [7] take 0 9"}},
    {"LayDownHeldBack", {1, 14, 27}, 1, 1, 1, 2, 0, {"RunWhenHandSettled", "myCard [1,14,27] final -1 -1"}},
    {"DiscardHeldBack", {9}, 1, 1, 1, 4, 0, {"RunWhenHandSettled", "myCard [9] remove -1 -1"}},
    {"Eat", {9}, 0, 4, 1, 2, 0, {"myCard [9] eat -1 -1"}},
    {"SendToTheSeatsMeld", {9}, 1, 1, 3, 2, 0, {"myCard [9] send 2 -1"}},
    {"AnotherSeatsDraw", {}, -1, 0, 2, 1, 0, {"moveCard [] -1 2 -1 0"}},
    {"AnotherSeatsDiscard", {9, 60}, 2, 1, 2, 4, 0, {"moveCard [9] 2 2 0 3"}},
    {"ASeatOutsideTheTableShowsNothing", {9}, 7, 1, 7, 4, 0, {}},
    {"TheDeckAsATargetShowsNothing", {9}, 2, 1, -1, 1, 0, {}},
};

// The suffix becomes part of the test name, so the row names have to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, PhomMoveRowTests, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(PhomControllerTests, AnOwnDiscardWaitsForTheDragAndIsShownAtOnceAfterAnAcceptedRemove) {
    Enter(FourPlayers(0));
    StartMatch();
    view->drawSettled = true;
    view->dragging = true;
    view->calls.clear();
    PushMove({26}, 0, 1, 0, 4);
    // The player has not sent this discard, so it is held while a card is dragged, and the view is
    // asked to move the card only after Settle().
    EXPECT_THAT(view->calls, ElementsAre("RunWhenHandSettled"));
    view->Settle();
    EXPECT_EQ(view->calls.back(), "myCard [26] remove -1 -1");

    PushState(kRemove);
    view->chosen = {13};
    server.Expect(Code("REMOVE")).Reply();
    driver.Click(Button("ButtonRemove"));
    // Only an accepted REMOVE turns autoDiscard off, and the move pushed below is shown without
    // waiting because of it. Pushing earlier would test the held path again.
    ASSERT_TRUE(Until([&] { return !view->autoDiscard; }));
    // The drag is set again to show that the player's own discard no longer waits for it:
    // RunWhenHandSettled is missing from the calls.
    view->dragging = true;
    view->calls.clear();
    PushMove({13}, 0, 1, 0, 4);
    EXPECT_THAT(view->calls, ElementsAre("myCard [13] remove -1 -1"));
}

TEST_F(PhomControllerTests, TheFirstDiscardOfTenCardsDoesNotWaitForADraw) {
    Enter(FourPlayers(0));
    StartMatch({0, 13, 26, 39, 1, 14, 27, 40, 2, 15});
    view->calls.clear();
    PushMove({15}, 0, 1, 0, 4);
    // With ten cards dealt there is no draw to wait for, so the controller marks it as settled
    // itself. The view is not dragging, and the held discard therefore runs at once.
    EXPECT_THAT(view->calls, ElementsAre("DrawSettled", "RunWhenHandSettled", "myCard [15] remove -1 -1"));
}

TEST_F(PhomControllerTests, TheClientDrawsASecondBeforeTheEndOnlyInTheStateTake) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    PushState(kEat);
    PushTurn(0, 5);
    // 4.5 of 5 s puts the turn inside its last second, where the client would draw if the state
    // were "take".
    driver.Advance(4.5);
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(server.ReceivedWithCode(Code("TAKE")).empty());

    server.Expect(Code("TAKE")).Reply();
    PushTurn(0, 30);
    PushState(kTake);
    // Up to 1.1 s before the end nothing is sent.
    driver.Advance(controller.turnSeconds - controller.turnElapsed - 1.1f);
    EXPECT_TRUE(server.ReceivedWithCode(Code("TAKE")).empty());
    driver.Advance(0.2);
    ASSERT_TRUE(Until([&] { return Sent("TAKE").size() == 1; }));
    EXPECT_FALSE(controller.turnTimerRunning);
    EXPECT_FALSE(driver.IsActive(Seat(0, "TimeLeap")));
    // Two more seconds run past the end of the turn, to show that the draw is not sent again.
    driver.Advance(2);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Sent("TAKE").size(), 1u);
}

TEST_F(PhomControllerTests, ABoardOfARunningMatchLaysTheRowsOfSeatsThatHoldPlayers) {
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    table.players.pop_back(); // server seat 3 is empty
    // Zone 4 rows become discards and zone 2 rows melds. Seat 3 has cards here but no player, so
    // nothing is laid for it.
    table.board = {
        {0, {cardtable::BoardZone::Cards({0, 13, 26}), cardtable::BoardZone::Cards({5, 6}, 4)}},
        {1, {cardtable::BoardZone::FaceDown(9)}},
        {2, {cardtable::BoardZone::Cards({7, 8, 9}, 2), cardtable::BoardZone::Cards({10}, 4)}},
        {3, {cardtable::BoardZone::Cards({11, 12})}},
    };
    Enter(table);
    EXPECT_TRUE(driver.IsActive("Phom/Deck"));
    // Seat 2 is expected to show its face-down hand before each of its two rows, which is why that
    // call appears twice. The hidden cards of seat 1 cause no call in the view.
    EXPECT_THAT(view->calls, ElementsAre("DealMe [0,13,26] reconnect", "Discards 0 [5,6]", "FaceDown 2",
                                         "Melds 2 [7,8,9]", "FaceDown 2", "Discards 2 [10]"));

    view->calls.clear();
    Push("SET_CARDS", [](Frame& f) { cardtable::WriteSetCards(f, {3, 4, 99}); });
    // The second push lists no cards of the own hand and leaves no call. In the first, 99 is no
    // card and is dropped from the list.
    Push("SET_CARDS", [](Frame& f) { f.Byte(0).Byte(0).Byte(9); });
    EXPECT_THAT(view->calls, ElementsAre("DealMe [3,4] reconnect"));
}

TEST_F(PhomControllerTests, ALeftSeatHidesItsFaceDownHandAndOwnerMark) {
    Enter(FourPlayers(0));
    // The recording view shows no hand nodes, so the hand is switched on here to give the leaving
    // player something to hide.
    driver.Get("Phom/Hands/Hand2").SetActive(true);
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(2)); });
    EXPECT_FALSE(driver.IsActive("Phom/Hands/Hand2"));
}

TEST_F(PhomControllerTests, TheBackButtonRegistersDuringAMatchAndLeavesOnceTheResultsShow) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    driver.Click("Phom/BackButton");
    EXPECT_TRUE(controller.registeredToLeave);
    EXPECT_EQ(driver.Text(kToast), "Bạn đã đăng ký rời bàn.");
    // A second press during the match takes the registration back.
    driver.Click("Phom/BackButton");
    EXPECT_FALSE(controller.registeredToLeave);

    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{0, 1, 1200}, {1, 4, -1200}}); });
    // The results appear some time after GAMEOVER. Only once gameOverShown is set does the button
    // leave the table rather than register.
    driver.Advance(3.6);
    ASSERT_TRUE(controller.gameOverShown);
    EXPECT_TRUE(controller.matchRunning == false);
    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    driver.Click("Phom/BackButton");
    ASSERT_TRUE(Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; }));
    EXPECT_EQ(core::SessionState::CurrentPlace, "Phom");
}

TEST_F(PhomControllerTests, AFullBandAttributeIsKeptUntilTheNextMatch) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    // Another attribute must not touch fullBand. Only "full_band" sets it, and the next
    // START_MATCH clears it again.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "no_band", "", 0); });
    EXPECT_FALSE(controller.fullBand);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "full_band", "1", 0); });
    EXPECT_TRUE(controller.fullBand);
    StartMatch();
    EXPECT_FALSE(controller.fullBand);
}

} // namespace
