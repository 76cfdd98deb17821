/*
 * Checks the player's own hand on the second board: choosing, firing, dragging, sorting and
 * playing cards. Three things have to stay in step: handIds holds the ids by slot, myCardList
 * holds the views by slot, and each view's CardControl knows whether it is chosen. Most tests
 * enter a match already running, so the hand is there without a deal, then use the pointer and
 * advance the clock until the cards rest. The drag tests matter most, since a drop reorders ids,
 * views and siblings together.
 */
#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "games/cards/tienlenboard/CardControl.h"
#include "platform/engine/Node.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace boardtest;
using cards::tienlenboard::BoardManager;
using cards::tienlenboard::CardControl;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Id and slot differ from slot 1 on (slot 1 holds 5, slot 7 holds 29), so a mix-up of the two is
// noticed.
const std::vector<int> kHand = {0, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};

class BoardHandTests : public BoardFixture {
protected:
    // A running match with the own hand as the table data has it.
    BoardManager& EnterWithHand(std::vector<int> hand = kHand) {
        cardtable::TableData table = FourPlayers(0);
        table.playing = true;
        table.board = {{0, {cardtable::BoardZone::Cards(std::move(hand))}}};
        return Enter(table);
    }
    // The number belongs to the view, not to its slot: after a drag Card2 can stand in slot 4. Use
    // myCardList to go from a slot to a view.
    static std::string Card(int i) { return Path("MyCards/Card" + std::to_string(i)); }
    engine::Node& CardNode(int i) { return driver.Get(Card(i)); }
    float Y(int i) { return CardNode(i).Rect().AnchoredPosition().y; }
    float X(int i) { return CardNode(i).Rect().AnchoredPosition().x; }
    CardControl& Control(int i) { return CardNode(i).Get<CardControl>(); }
    // Pointer positions are world points, while X and Y are relative to the hand, so the two must
    // not be mixed.
    engine::Vec2 WorldOf(int i) {
        const engine::Vec3 at = CardNode(i).Rect().WorldPosition();
        return {at.x, at.y};
    }
    // A request that was not sent makes this throw, so wait for the count first.
    std::vector<int> SentFire(size_t index) { return Sent("FIRE_CARD").at(index).ByteList(); }
};

TEST_F(BoardHandTests, TheTableDataShowsTheHandAndHidesTheViewsBeyondIt) {
    auto& board = EnterWithHand({3, 7, 11});
    EXPECT_THAT(board.handIds, ElementsAre(3, 7, 11));
    EXPECT_TRUE(driver.IsActive(Card(2)));
    EXPECT_EQ(driver.Sprite(Card(1)), "card_7");
    EXPECT_FALSE(driver.IsActive(Card(3)));
    EXPECT_FALSE(driver.IsActive(Card(12)));
}

TEST_F(BoardHandTests, ATapRaisesOrLowersACardAtRestAndASecondTapWhileItMovesIsIgnored) {
    EnterWithHand();
    driver.Click(Card(2));
    // If this tap counted, it would lower the card again and the check for a raised card would
    // fail.
    driver.Click(Card(2)); // still moving
    driver.Advance(0.2);
    EXPECT_FLOAT_EQ(Y(2), CardControl::kRaisedY);
    EXPECT_TRUE(Control(2).realSelected);
    driver.Click(Card(4));
    driver.Advance(0.2);
    // Card 4 is chosen in between to show that lowering one card leaves the other choice alone.
    driver.Click(Card(2));
    driver.Advance(0.2);
    EXPECT_FLOAT_EQ(Y(2), CardControl::kRestY);
    EXPECT_FALSE(Control(2).realSelected);
    EXPECT_TRUE(Control(4).realSelected);
}

TEST_F(BoardHandTests, FireSendsTheChosenIdsInHandOrderAndAnEmptyListWhenNoneIsChosen) {
    // Two requests are sent in this test, so the reply is set up to serve more than one.
    server.Always(Code("FIRE_CARD")).Reply();
    EnterWithHand();
    PushTurn(0, 20);
    driver.Click(Path("PlayButtons/ButtonFire"));
    ASSERT_TRUE(Until([&] { return Sent("FIRE_CARD").size() == 1; }));
    EXPECT_TRUE(SentFire(0).empty());
    driver.Click(Card(7));
    driver.Click(Card(1));
    driver.Advance(0.2);
    driver.Click(Path("PlayButtons/ButtonFire"));
    ASSERT_TRUE(Until([&] { return Sent("FIRE_CARD").size() == 2; }));
    // Card 7 was tapped first, yet 5 from slot 1 comes before 29 from slot 7: the list follows the
    // hand, not the order of the taps.
    EXPECT_THAT(SentFire(1), ElementsAre(5, 29));
}

TEST_F(BoardHandTests, HoldingACardLetsADragCarryItAlongTheHandWithAGapWhereItWouldDrop) {
    auto& board = EnterWithHand();
    driver.Click(Card(0)); // a chosen card stands raised again after the drop
    driver.Advance(0.2);
    engine::Node& third = CardNode(2);
    const engine::Vec2 from = WorldOf(2);
    // A little past the centre of slot 4, so the drop should land in that slot rather than before
    // it.
    const engine::Vec2 past = WorldOf(4) + engine::Vec2{30, 0};
    driver.PointerDown(Card(2));
    // The hold has to last before the pointer moves; without it the press would count as a tap and
    // the card would stay in place.
    driver.Advance(0.3);
    driver.PointerMoveTo(from + engine::Vec2{20, 0});
    driver.PointerMoveTo({(from.x + past.x) / 2, from.y});
    driver.PointerMoveTo(past);
    engine::Node* gap = driver.Get(Path("MyCards")).FindChild("Placeholder");
    ASSERT_NE(gap, nullptr);
    // The dragged card has left the hand, so the gap takes its place among the siblings and its
    // index is the slot of the drop.
    EXPECT_EQ(gap->SiblingIndex(), 4);
    EXPECT_NE(third.Parent(), &driver.Get(Path("MyCards"))); // above the hand while dragged
    EXPECT_GT(third.Rect().WorldPosition().x, WorldOf(3).x);
    driver.PointerRelease();
    driver.Advance(0.3);
    EXPECT_EQ(driver.Get(Path("MyCards")).FindChild("Placeholder"), nullptr);
    // Id 9 goes from slot 2 to slot 4, and 13 and 17 each move one slot to the left; the ids after
    // them keep their places.
    EXPECT_THAT(board.handIds, ElementsAre(0, 5, 13, 17, 9, 21, 25, 29, 33, 37, 41, 45, 49));
    EXPECT_EQ(board.myCardList[4].Get(), &CardNode(2));
    EXPECT_EQ(CardNode(2).SiblingIndex(), 4);
    EXPECT_FLOAT_EQ(X(2), BoardManager::SlotX(4));
    EXPECT_FLOAT_EQ(Y(2), CardControl::kRestY);
    // The carried card was not chosen before the drag, and carrying it must not choose it.
    EXPECT_FALSE(Control(2).realSelected);
    EXPECT_FLOAT_EQ(Y(0), CardControl::kRaisedY);
    EXPECT_TRUE(Control(0).realSelected);
}

TEST_F(BoardHandTests, APressMovedBeforeTheHoldTimeTogglesLikeATapAndKeepsItsPlace) {
    auto& board = EnterWithHand();
    engine::Node& fourth = CardNode(3);
    const engine::Vec2 from = WorldOf(3);
    driver.PointerDown(Card(3));
    driver.PointerMoveTo(from + engine::Vec2{40, 0});
    driver.PointerMoveTo(from + engine::Vec2{300, 0});
    // Read while the pointer is still down and far away, since after the release the card would be
    // back in its slot in any case.
    EXPECT_FLOAT_EQ(fourth.Rect().WorldPosition().x, from.x); // it does not follow the pointer
    driver.PointerRelease();
    driver.Advance(0.4);
    EXPECT_THAT(board.handIds, ElementsAreArray(kHand));
    EXPECT_FLOAT_EQ(X(3), BoardManager::SlotX(3));
    EXPECT_TRUE(Control(3).realSelected);
}

TEST_F(BoardHandTests, ASortAppliesTheNextHandOfTheServerOnlyAndADropBeyondItStaysInTheHand) {
    server.Expect(Code("SORT_CARD")).Reply();
    auto& board = EnterWithHand();
    // Eleven ids for thirteen views, so that applying the list must also hide the last two.
    const std::vector<int> unsorted = {49, 45, 41, 37, 33, 29, 25, 21, 17, 13, 9};
    Push("SET_CARDS", [&](Frame& f) { f.Byte(0).Byte(0).Byte(0).ByteList(unsorted); });
    EXPECT_THAT(board.handIds, ElementsAreArray(kHand)); // no sort asked for

    driver.Click(Path("PlayButtons/ButtonSort"));
    // The flag lets just one pushed hand through: the same message was ignored before the click,
    // and is applied after it and clears the flag.
    ASSERT_TRUE(Until([&] { return board.sortPending; }));
    Push("SET_CARDS", [&](Frame& f) { f.Byte(0).Byte(0).Byte(0).ByteList(unsorted); });
    EXPECT_FALSE(board.sortPending);
    EXPECT_THAT(board.handIds, ElementsAreArray(unsorted));
    driver.Advance(2);
    EXPECT_FALSE(driver.IsActive(Card(11)));
    EXPECT_FALSE(driver.IsActive(Card(12)));
    for (int i = 0; i < 11; ++i) {
        EXPECT_FLOAT_EQ(X(i), BoardManager::SlotX(i)) << i;
        EXPECT_FLOAT_EQ(Y(i), CardControl::kRestY) << i;
        EXPECT_EQ(driver.Sprite(Card(i)), "card_" + std::to_string(unsorted[static_cast<size_t>(i)])) << i;
    }

    // Dropped beyond the last card, among the hidden views: the card becomes the last of the hand.
    driver.PointerDown(Card(0));
    driver.Advance(0.3);
    const engine::Vec2 from = WorldOf(0);
    driver.PointerMoveTo(from + engine::Vec2{20, 0});
    // Far beyond slot 10, the last one in use; the slot has to be limited to the eleven cards, not
    // to the thirteen views.
    driver.PointerMoveTo(from + engine::Vec2{1500, 0});
    driver.PointerRelease();
    driver.Advance(0.3);
    EXPECT_THAT(board.handIds, ElementsAre(45, 41, 37, 33, 29, 25, 21, 17, 13, 9, 49));
    EXPECT_EQ(board.myCardList[10].Get(), &CardNode(0));
    // The dropped card had not been chosen, and neither the sort nor the drag leaves a choice
    // behind.
    EXPECT_EQ(board.SelectedIds(), std::vector<int>{});
}

TEST_F(BoardHandTests, AnOwnPlayShrinksItsCardsAwayAndKeepsTheirIds) {
    auto& board = EnterWithHand();
    driver.Click(Card(1));
    driver.Advance(0.2);
    // Ids 5 and 9 stand in slots 1 and 2, and 51 is not in the hand. The card with 9 goes although
    // only 5 was chosen, and the unknown id is passed over.
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {5, 9, 51}, 0); });
    driver.Advance(0.3);
    EXPECT_FALSE(driver.IsActive(Card(1)));
    EXPECT_FALSE(driver.IsActive(Card(2)));
    EXPECT_TRUE(driver.IsActive(Card(3)));
    EXPECT_FALSE(Control(1).realSelected);
    // The played ids stay in the list, so handIds does not tell how many cards are still visible.
    EXPECT_THAT(board.handIds, ElementsAreArray(kHand));
    EXPECT_TRUE(board.SelectedIds().empty());
}

} // namespace
