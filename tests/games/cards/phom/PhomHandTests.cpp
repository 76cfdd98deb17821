/*
 * These tests run the real card views of the Phỏm scene: they push server frames or pointer input,
 * advance the clock and compare positions, rows and hand order. Most start with Dealt, which
 * enters, deals and lets the deal finish, because a later change is held while the hand is
 * unsettled. Hand slots lie 90 apart from x 0 and the rows on the table use steps of 65, so the
 * expected coordinates follow from an index. Hand and Table are components of one scene node, and
 * a move may change both.
 */
#include "games/cards/phom/PhomCardCtrl.h"
#include "games/cards/phom/PhomHand.h"
#include "games/cards/phom/PhomTableCards.h"
#include "platform/ui/Text.h"
#include "tests/games/cards/phom/PhomFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace phomtest;
using cards::phom::PhomHand;
using cards::phom::PhomTableCards;
using engine::Vec2;
using testing::ElementsAre;

constexpr const char* kHand = "Phom/Hands/Hand0";
constexpr const char* kBlocker = "Phom/Blocker";

// The own hand and the table's cards of the Phỏm scene; the own seat is server seat 0.
class PhomHandTests : public PhomFixture {
protected:
    // Ids 13 apart share a rank, so this is two ranks of four and card 2 alone. Card 2 sits in
    // slot 8, which is why its x of 8 * 90 = 720 shows whether the whole hand is in place.
    static std::vector<int> Nine() { return {0, 13, 26, 39, 1, 14, 27, 40, 2}; }

    PhomHand& Hand() { return driver.Component<PhomHand>("Phom/CardViews"); }
    PhomTableCards& Table() { return driver.Component<PhomTableCards>("Phom/CardViews"); }

    // Passing false keeps the scene's own card views, so `view` stays null in this suite and must
    // not be used.
    void Enter() { PhomFixture::Enter(FourPlayers(0), false); }
    void StartMatch(const std::vector<int>& own = Nine()) {
        Push("START_MATCH", [&](Frame& f) {
            cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::Cards(own)}}});
        });
    }
    // A match dealt to the end; the hand waits for no draw.
    void Dealt(const std::vector<int>& own = Nine()) {
        // The 2.5 s outlast the deal, which is over by about 2.23 s. No draw follows to set
        // drawSettled, so it is set by hand; left false, the moves a test pushes next would be
        // held.
        Enter();
        StartMatch(own);
        driver.Advance(2.5);
        Hand().drawSettled = true;
    }

    // Card nodes are named by id + 1: card 0 is "1" and card 40 is "41". HandIds undoes the same
    // shift on handNumbers.
    static std::string Card(int id) { return std::string(kHand) + "/" + std::to_string(id + 1); }
    Vec2 PosOf(const std::string& path) { return driver.Get(path).Rect().AnchoredPosition(); }
    // The pointer works in world coordinates, so drags use this centre and not the anchored
    // position that PosOf gives.
    Vec2 CentreOf(int id) { return driver.Get(Card(id)).Rect().WorldRect().Center(); }
    std::vector<int> HandIds() {
        std::vector<int> ids;
        for (int number : Hand().handNumbers) {
            ids.push_back(number - 1);
        }
        return ids;
    }
    // The x (or y) of every copy in a row (its template left out), in drawing order.
    std::vector<float> RowAxis(const char* row, bool ys) {
        std::vector<float> values;
        engine::Node& node = driver.Get(row);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            // The template is a child of the row as well; counting it would add a stray value to
            // each list, even for an empty row.
            if (node.Child(i)->Name() != "Card") {
                const Vec2 at = node.Child(i)->Rect().AnchoredPosition();
                values.push_back(ys ? at.y : at.x);
            }
        }
        return values;
    }
    std::vector<float> RowXs(const char* row) { return RowAxis(row, false); }
    std::vector<float> RowYs(const char* row) { return RowAxis(row, true); }
    // Zones as these tests use them: 0 at seat -1 is the deck, 1 a hand, 2 the melds and 4 the
    // discards. The index matters for the own draw and stays 0 elsewhere.
    void Move(const std::vector<int>& cards, int fromSeat, int fromZone, int toSeat, int toZone, int index = 0) {
        PushMove(cards, fromSeat, fromZone, toSeat, toZone, index);
    }
};

TEST_F(PhomHandTests, TheDealSendsOneCardEveryEighthOfASecondAndUnblocksWhenTheLastHasTurned) {
    Enter();
    StartMatch();
    EXPECT_TRUE(driver.IsActive(kBlocker));
    driver.Advance(1.1);
    // The ninth card starts at 8 * 0.125 = 1.0 s, so at 1.1 s all nine belong to the hand although
    // the last is still in flight.
    ASSERT_EQ(HandIds(), Nine());
    // The last card started at 1.0 s: it arrives at 1.9 s and has turned by about 2.23 s.
    driver.Advance(0.75);
    EXPECT_NE(PosOf(Card(2)), (Vec2{720, 0}));
    driver.Advance(0.1);
    EXPECT_EQ(PosOf(Card(2)), (Vec2{720, 0}));
    EXPECT_TRUE(driver.IsActive(kBlocker));
    // The clock now reaches 2.3 s, just past the last turn. Landing at 1.9 s was not enough to
    // lift the blocker.
    driver.Advance(0.35);
    EXPECT_FALSE(driver.IsActive(kBlocker));
    for (std::size_t i = 0; i < Nine().size(); ++i) {
        EXPECT_EQ(PosOf(Card(Nine()[i])), PhomHand::RestAt(i));
    }
}

TEST_F(PhomHandTests, AReconnectShowsTheWholeHandAtOnceAndUnblocksAfterHalfASecond) {
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    table.board = {{0, {cardtable::BoardZone::Cards({5, 6, 7})}}};
    PhomFixture::Enter(table, false);
    // No time has passed yet: card 7 is already in slot 2, at 2 * 90 = 180.
    EXPECT_EQ(PosOf(Card(7)), (Vec2{180, 0}));
    EXPECT_TRUE(driver.IsActive(kBlocker));
    driver.Advance(0.55);
    EXPECT_FALSE(driver.IsActive(kBlocker));
}

TEST_F(PhomHandTests, AClickFlipsACardUpOrDownAndTheRaisedOnesAreSent) {
    Dealt();
    driver.Click(Card(26));
    // A raised card keeps its x and gains 65 in y. Card 40, clicked twice, is back at y 0 and so
    // is not among the chosen.
    EXPECT_EQ(PosOf(Card(26)), (Vec2{180, 65}));
    driver.Click(Card(40));
    driver.Click(Card(40));
    EXPECT_EQ(PosOf(Card(40)), (Vec2{630, 0}));
    EXPECT_THAT(Hand().ChosenCards(), ElementsAre(26));
    PushState(kRemove);
    server.Expect(Code("REMOVE")).Reply();
    driver.Click("Phom/StateButtons/ButtonRemove");
    ASSERT_TRUE(Until([&] { return Sent("REMOVE").size() == 1; }));
    EXPECT_EQ(Sent("REMOVE")[0].Byte(), 26);
}

TEST_F(PhomHandTests, ADrawEntersAtTheServersIndexAndTheHandWaitsForItsFace) {
    Dealt();
    // Dealt left this true; it has to be false for the test to see the draw itself settle it.
    Hand().drawSettled = false;
    Move({7}, -1, 0, 0, 1, 3);
    EXPECT_TRUE(driver.IsActive(kBlocker));
    EXPECT_THAT(HandIds(), ElementsAre(0, 13, 26, 7, 39, 1, 14, 27, 40, 2));
    driver.Advance(0.3);
    EXPECT_TRUE(Hand().drawSettled);
    EXPECT_FALSE(driver.IsActive(kBlocker));
    driver.Advance(0.3);
    // Index 3 gives 3 * 90 = 270. Card 39, which was there, shifts to 360, and the last card goes
    // from 720 to 810.
    EXPECT_EQ(PosOf(Card(7)), (Vec2{270, 0}));
    EXPECT_EQ(PosOf(Card(39)), (Vec2{360, 0}));
    EXPECT_EQ(PosOf(Card(2)), (Vec2{810, 0}));
    EXPECT_EQ(driver.Get(Card(7)).SiblingIndex(), 4u);
}

TEST_F(PhomHandTests, TheOwnDiscardsLandLeftwardsAndTheHandClosesUp) {
    Dealt();
    Move({13}, 0, 1, 0, 4);
    driver.Advance(0.3);
    Move({40}, 0, 1, 0, 4);
    driver.Advance(0.6);
    // The row fills leftwards, so the first discard lies at 4 * 65 = 260 and the second one step
    // before it, at 195.
    EXPECT_THAT(RowXs("Phom/Rows/Discards0"), ElementsAre(195, 260));
    EXPECT_THAT(HandIds(), ElementsAre(0, 26, 39, 1, 14, 27, 2));
    EXPECT_EQ(PosOf(Card(2)), (Vec2{540, 0}));
    EXPECT_EQ(Table().lastDiscard->Name(), "41");
    // A card lying in the discard row must no longer carry the hand's card control.
    EXPECT_EQ(driver.Get("Phom/Rows/Discards0/41").GetComponent<cards::phom::PhomCardCtrl>(), nullptr);
}

TEST_F(PhomHandTests, ADiscardDuringADragWaitsForTheSwapThenLeavesTheHand) {
    Dealt();
    const Vec2 start = CentreOf(0);
    driver.PointerDown(Card(0));
    driver.PointerMoveTo(start + Vec2{0, 60});
    driver.PointerMoveTo(CentreOf(26));
    // The turn ran out: the server discards card 40 for the player.
    Move({40}, 0, 1, 0, 4);
    // The drag is over but the swap is not, so the discard is held and all nine cards are still
    // counted.
    EXPECT_FALSE(Hand().isDragging);
    EXPECT_FALSE(Hand().handSettled);
    EXPECT_EQ(HandIds().size(), 9u);
    driver.PointerRelease();
    driver.Advance(0.3);
    // The swap comes first: cards 0 and 26 trade slots 0 and 2. Card 40 is still here and leaves
    // only in the next step.
    EXPECT_THAT(HandIds(), ElementsAre(26, 13, 0, 39, 1, 14, 27, 40, 2));
    driver.Advance(0.3);
    EXPECT_THAT(HandIds(), ElementsAre(26, 13, 0, 39, 1, 14, 27, 2));
}

TEST_F(PhomHandTests, ASwapWhoseTargetLeftTheHandPutsTheDraggedCardBack) {
    Dealt();
    const Vec2 start = CentreOf(0);
    driver.PointerDown(Card(0));
    driver.PointerMoveTo(start + Vec2{0, 60});
    driver.PointerMoveTo(CentreOf(26));
    ASSERT_EQ(Hand().preparedCards.size(), 2u);
    // The target is gone before the release.
    engine::DestroyImmediate(driver.Get(Card(26)));
    driver.PointerRelease();
    // No time is advanced: with no partner to swap with, the release must settle the hand at once,
    // or later changes would stay held.
    EXPECT_TRUE(Hand().handSettled);
    EXPECT_EQ(PosOf(Card(0)), (Vec2{0, 0}));
    EXPECT_EQ(driver.Get(Card(0)).Parent(), &driver.Get(kHand));
}

TEST_F(PhomHandTests, ALayDownAfterAnEatLaysTheEatenCardWithTheRestInTheServersOrder) {
    Dealt();
    // The left seat discarded; the player eats it.
    Move({9}, 3, 1, 3, 4);
    driver.Advance(0.6);
    Move({9}, 3, 4, 0, 2);
    driver.Advance(0.3);
    EXPECT_THAT(RowXs("Phom/Rows/Melds0"), ElementsAre(0));
    EXPECT_THAT(RowXs("Phom/Rows/Discards3"), ElementsAre());
    EXPECT_EQ(driver.Text(Seat(0, "EarnValue")), "ĂN");

    PushState(kDrop);
    server.Expect(Code("DROP_AVAILABLE_BAND")).Reply();
    driver.Click("Phom/StateButtons/ButtonDrop");
    // The lay-down is pushed only after the click's reply has turned the automatic discard off.
    ASSERT_TRUE(Until([&] { return !Hand().IsAutoDiscard(); }));
    Move({0, 13, 26, 9}, 0, 1, 0, 2);
    driver.Advance(0.6);
    // Five copies for four cards: the one from the eat still lies at 0, and the four just laid
    // take 0, 65, 130 and 195.
    EXPECT_THAT(RowXs("Phom/Rows/Melds0"), ElementsAre(0, 0, 65, 130, 195));
    // Only 0, 13 and 26 leave the hand, since 9 never was in it. Six cards remain, so card 2 rests
    // at 5 * 90 = 450.
    EXPECT_THAT(HandIds(), ElementsAre(39, 1, 14, 27, 40, 2));
    EXPECT_EQ(PosOf(Card(2)), (Vec2{450, 0}));
}

TEST_F(PhomHandTests, AnotherSeatsLayDownAndRevealLineUpBesideIt) {
    Dealt();
    Move({3, 4, 5}, 1, 1, 1, 2);
    Move({6, 7, 8}, 2, 1, 2, 2);
    driver.Advance(0.6);
    // Seat 1's melds run along y, centred on 0, while seat 2's run along x from 0.
    EXPECT_THAT(RowYs("Phom/Rows/Melds1"), testing::UnorderedElementsAre(-65, 0, 65));
    EXPECT_THAT(RowXs("Phom/Rows/Melds2"), ElementsAre(0, 65, 130));

    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 2, {0, 51, 30}); });
    // A card counts id % 13 + 1 points: 0 gives 1, 51 gives 13 and 30 gives 5, together 19. A full
    // hand of nine, as for seat 3 below, shows no points.
    EXPECT_EQ(driver.Text(Seat(2, "PointValue")), "19 điểm");
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}); });
    EXPECT_EQ(driver.Text(Seat(3, "PointValue")), "");
    EXPECT_FALSE(driver.IsActive("Phom/Deck"));
}

TEST_F(PhomHandTests, AnotherSeatsFirstDiscardLandsAtTheStartOfItsRow) {
    Dealt();
    Move({10}, 1, 1, 1, 4);
    Move({11}, 2, 1, 2, 4);
    driver.Advance(0.6);
    // Seat 1's row starts at its far end, 4 * 65 = 260, and seat 2's at 0.
    EXPECT_THAT(RowXs("Phom/Rows/Discards1"), ElementsAre(260));
    EXPECT_THAT(RowXs("Phom/Rows/Discards2"), ElementsAre(0));
    // A discard passes on to the next seat's row.
    Move({11}, 2, 4, 3, 4);
    driver.Advance(0.3);
    EXPECT_THAT(RowXs("Phom/Rows/Discards2"), ElementsAre());
    EXPECT_THAT(RowXs("Phom/Rows/Discards3"), ElementsAre(0));
}

} // namespace
