/*
 * Checks what moves on the second board: plays flying to the middle, revealed hands, the deal and
 * the coins. Each test enters the table, pushes server messages or calls the board, then advances
 * the clock by fixed steps and looks at child counts, positions and sprites. A play travels on
 * Flight/Carrier, becomes LastPlay when it lands, and is moved to OlderPlays by the next one. The
 * steps are tied to the length of the animations, so changing a duration can break the checks on
 * either side of it.
 */
#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace boardtest;
using testing::ElementsAreArray;

// Thirteen different ids in rising order, so a wrong order or a missing card shows up in a
// comparison.
const std::vector<int> kHand = {0, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};

class BoardFlightTests : public BoardFixture {
protected:
    engine::Node& Table(const char* child) { return driver.Get(Path(std::string("Table/") + child)); }
    engine::Vec2 Anchored(engine::Node& node) { return node.Rect().AnchoredPosition(); }
    void Play(std::vector<int> cards, int seat) {
        Push("MOVE", [&](Frame& f) { cardtable::WriteMove(f, cards, seat); });
    }
};

TEST_F(BoardFlightTests, APlayFliesFromItsSeatAndLiftsThePreviousOneOntoTheOlderPlays) {
    // A fixed seed makes the random numbers the same on each run; the landing point below is still
    // checked as a range, not as one exact position.
    engine::Random::Seed(7);
    Enter(FourPlayers(0));
    engine::Node& flight = Table("Flight");
    Frame move(Code("MOVE"));
    cardtable::WriteMove(move, {4, 5, 6}, 2); // view seat 2
    // Pushed straight to the server and then polled for, so the checks below catch the play just
    // after its start.
    server.Push(move);
    ASSERT_TRUE(Until([&] { return Table("Flight/Carrier").ChildCount() == 3; }));
    // It has left the seat's point on the frame it was handled.
    EXPECT_NEAR(Anchored(flight).x, -125, 2);
    EXPECT_GT(Anchored(flight).y, 100);
    EXPECT_EQ(Table("Flight/Carrier").ChildCount(), 3u);
    EXPECT_EQ(Table("Flight/Carrier").SiblingIndex(), static_cast<int>(flight.ChildCount()) - 1);
    driver.Advance(0.5);
    // By now the play has landed: x lies between -150 and -111, y between -100 and -50, and the
    // three cards have changed parent from the carrier to LastPlay.
    EXPECT_GE(Anchored(flight).x, -150);
    EXPECT_LE(Anchored(flight).x, -111);
    EXPECT_GE(Anchored(flight).y, -100);
    EXPECT_LT(Anchored(flight).y, -50);
    EXPECT_EQ(Table("LastPlay").ChildCount(), 3u);
    EXPECT_EQ(Table("Flight/Carrier").ChildCount(), 0u);
    EXPECT_EQ(Table("LastPlay").Child(0)->Get<ui::Image>().SpriteName(), "card_4");
    EXPECT_TRUE(driver.IsActive(Path("Table/CardFx")));
    driver.Advance(0.6);
    EXPECT_FALSE(driver.IsActive(Path("Table/CardFx")));

    // Taken before the second play, as the lift is measured against it: the older cards must end
    // 90 higher than where they lay.
    const engine::Vec2 before = Anchored(*Table("LastPlay").Child(0));
    Play({30}, 1);
    driver.Advance(0.8);
    EXPECT_EQ(Table("OlderPlays").ChildCount(), 3u);
    EXPECT_EQ(Table("LastPlay").ChildCount(), 1u);
    EXPECT_NEAR(Table("OlderPlays").Child(0)->Rect().AnchoredPosition().y, before.y + 90, 0.5f);

    Push("CLEAR_CARDS");
    EXPECT_EQ(Table("LastPlay").ChildCount(), 1u); // a moment later
    driver.Advance(0.3);
    EXPECT_EQ(Table("LastPlay").ChildCount(), 0u);
    EXPECT_EQ(Table("OlderPlays").ChildCount(), 0u);
}

TEST_F(BoardFlightTests, ARevealSpreadsTheSeatsCardsAndHidesTheHands) {
    // Seat 1 starts with four cards face down, so there is a back for the reveal to hide and the
    // number of shown cards fits.
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    table.board = {{0, {cardtable::BoardZone::Cards(kHand)}}, {1, {cardtable::BoardZone::FaceDown(4)}}};
    Enter(table);
    EXPECT_TRUE(driver.IsActive(Path("BackCards/Back1")));
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 1, {8, 12, 16, 20}); });
    EXPECT_FALSE(driver.IsActive(Path("BackCards/Back1")));
    EXPECT_FALSE(driver.IsActive(Path("MyCards/Card0")));
    engine::Node& reveal = Table("Reveal1");
    ASSERT_EQ(reveal.ChildCount(), 4u);
    driver.Advance(0.6);
    // Made from the last card to the first: child 0 holds the fourth card.
    std::vector<float> ys;
    for (std::size_t i = 0; i < 4; ++i) {
        // Reading the children from the back gives the cards in the order they were sent: child 3
        // is the first card and stands lowest, at -120, and each next one is 60 higher.
        ys.push_back(reveal.Child(3 - i)->Rect().AnchoredPosition().y);
        EXPECT_FLOAT_EQ(reveal.Child(i)->Rect().AnchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(reveal.Child(i)->Rect().LocalScale().x, 0.8f);
    }
    EXPECT_THAT(ys, ElementsAreArray({-120.0f, -60.0f, 0.0f, 60.0f}));
    EXPECT_EQ(reveal.Child(3)->Get<ui::Image>().SpriteName(), "card_8");

    // The next match takes the revealed hands away.
    Push("START_MATCH", [](Frame& f) { cardtable::WriteStartMatch(f, {}); });
    // The count is read one frame after the push, so the test does not ask that the cards go
    // within the push itself.
    driver.Frames(1);
    EXPECT_EQ(reveal.ChildCount(), 0u);
}

TEST_F(BoardFlightTests, TheDealTurnsTheOwnCardsUpAndCountsThirteenAtTheOtherSeats) {
    auto& board = Enter(FourPlayers(0));
    Push("START_MATCH", [](Frame& f) {
        cardtable::WriteStartMatch(
            f, {{0, {cardtable::BoardZone::Cards(kHand)}}, {1, {cardtable::BoardZone::FaceDown(13)}}});
    });
    EXPECT_TRUE(board.dealing);
    // The ids are held back until the cards are turned up, so nothing may rely on handIds while
    // dealing is true, even though the server has already sent them.
    EXPECT_TRUE(board.handIds.empty());
    EXPECT_EQ(driver.Sprite(Path("MyCards/Card0")), "card_back");
    // While the deal runs the back button only registers the leave.
    driver.Click(Path("BackButton"));
    EXPECT_TRUE(board.registeredToLeave);
    EXPECT_EQ(Sent("ENTER_PARENT_PLACE").size(), 0u);
    // A second click takes the registration back, so the rest of the test runs without a leave
    // waiting.
    driver.Click(Path("BackButton"));

    driver.Advance(3.2);
    EXPECT_THAT(board.handIds, ElementsAreArray(kHand));
    EXPECT_EQ(driver.Sprite(Path("MyCards/Card12")), "card_49");
    EXPECT_TRUE(driver.IsActive(Path("BackCards/Back2")));
    EXPECT_EQ(driver.Text(Path("BackCards/Back2/Count")), "13");
    for (int i = 0; i < 13; ++i) {
        // Slots are 108 apart from 64 on, so card 2 stands at 64 + 216 = 280 and card 12 at 64 +
        // 1296 = 1360.
        EXPECT_FLOAT_EQ(driver.Get(Path("MyCards/Card" + std::to_string(i))).Rect().AnchoredPosition().x, 64 + 108 * i)
            << i;
    }
    // The hand is already complete here, yet the deal counts as running a little longer; dealing
    // and an empty handIds are not the same condition.
    EXPECT_TRUE(board.dealing);
    driver.Advance(1.6);
    EXPECT_FALSE(board.dealing);
}

TEST_F(BoardFlightTests, CoinEffectsThrowTwentyCoinsThatGoWhenTheyLand) {
    auto& board = Enter(FourPlayers(0));
    engine::Node& coins = driver.Get(Path("Coins"));
    board.flyCoins(1);
    // Twenty coins and one child that belongs to the node itself; the same one is left when the
    // coins are gone.
    EXPECT_EQ(coins.ChildCount(), 21u);
    board.flyCoins(2);
    driver.Advance(0.5);
    // The second call adds its own coins to those of the first instead of replacing them.
    EXPECT_GT(coins.ChildCount(), 21u);
    driver.Advance(3);
    EXPECT_EQ(coins.ChildCount(), 1u);
}

} // namespace
