/*
 * Plays the own hand and the table's cards through pointer input and server frames, then checks
 * positions, drawing order and lists. Most tests start from Dealt(), act, and advance the clock
 * past the tweens before they look. Hand and table work together: a played card leaves handNumbers
 * first, flies, and joins currentPlayedCards only when it lands. A drag or a running swap holds
 * back changes from the server until the hand has settled. Places in the hand are 90 apart, so a
 * card's expected x is its index times 90.
 */
#include "games/cards/tienlen/TLMNCardCtrl.h"
#include "games/cards/tienlen/TienLenHand.h"
#include "games/cards/tienlen/TienLenTableCards.h"
#include "platform/tween/Tweens.h"
#include "tests/games/cards/tienlen/TienLenHandFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace tienlentest;
using testing::ElementsAre;
using testing::ElementsAreArray;

class TienLenHandTests : public TienLenHandFixture {};

// Steps one frame at a time and notes when handViews grows, so the rhythm of the deal is measured
// from outside to within one frame.
TEST_F(TienLenHandTests, AMatchStartDealsOneCardEvery015SecondsEachTurningFaceUpAtItsPlace) {
    Enter();
    StartMatch(Thirteen());
    // The other seats' counts stand at 13 before their first card has flown; their hands show after the deal.
    EXPECT_EQ(driver.Text("TLMN/Hands/Hand1/CardCount/Text"), "13");
    EXPECT_FALSE(driver.IsActive("TLMN/Hands/Hand1"));
    EXPECT_TRUE(driver.IsActive(kBlocker));
    EXPECT_TRUE(driver.IsActive("TLMN/Deck"));

    // Frame by frame: when each card comes, and when the blocker goes.
    std::vector<double> arrivals;
    double now = 0;
    // Stays at -1 if the blocker never goes, which fails the check against the last arrival below.
    double unblocked = -1;
    std::size_t seen = Hand().handViews.size();
    // Cards already made by the push itself count as arrived at time 0.
    for (std::size_t i = 0; i < seen; ++i) {
        arrivals.push_back(0);
    }
    while (now < 3.0) {
        driver.Frames(1);
        now += driver.FrameSeconds();
        // Should one frame bring several cards, each gets that frame's time.
        for (; seen < Hand().handViews.size(); ++seen) {
            arrivals.push_back(now);
        }
        if (unblocked < 0 && !driver.IsActive(kBlocker)) {
            unblocked = now;
        }
    }
    ASSERT_EQ(arrivals.size(), 13u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        // Times are only known to a frame, so a gap may be off from 0.15 s by one frame's length.
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.15, driver.FrameSeconds() + 1e-6) << "card " << i;
    }
    // Blocked until the last card has turned: 0.05 s flying, 0.1 s turning.
    EXPECT_GE(unblocked, arrivals.back() + 0.15 - driver.FrameSeconds() - 1e-6);
    EXPECT_FALSE(driver.IsActive("TLMN/Deck"));

    EXPECT_EQ(HandIds(), Thirteen());
    for (std::size_t i = 0; i < 13; ++i) {
        const int id = Thirteen()[i];
        // The first card stands at x 0 and the thirteenth at 12 * 90 = 1080.
        EXPECT_EQ(PosOf(Card(id)), (Vec2{90.0f * static_cast<float>(i), 0})) << id;
        EXPECT_EQ(driver.Sprite(Card(id)), "card_" + std::to_string(id));
        EXPECT_EQ(driver.Get(Card(id)).Rect().RotationY(), 0);
    }
    EXPECT_THAT(DrawingOrder(), ElementsAreArray(Thirteen()));
    EXPECT_TRUE(driver.IsActive("TLMN/Hands/Hand3"));
    EXPECT_TRUE(driver.IsActive("TLMN/Hands/Hand3/CardCount"));
    // The face-down cards that flew to the seats are gone.
    ASSERT_EQ(Table().dealFlightObjects.size(), 39u);
    // Three other seats with 13 cards each make 39 flights. The list keeps its entries after the
    // nodes are destroyed; such a reference then tests as false.
    EXPECT_TRUE(std::none_of(Table().dealFlightObjects.begin(), Table().dealFlightObjects.end(),
                             [](const engine::Ref<engine::Node>& flight) { return bool(flight); }));
}

TEST_F(TienLenHandTests, ADealtCardShowsItsBackUntilItHasArrivedAndTurned) {
    Enter();
    StartMatch({7, 8});
    // The second card is made later; the first is on its way or turning.
    ASSERT_FALSE(Hand().handViews.empty());
    // Follows two cards: the first for its back and face, the second for the line it flies along.
    const std::string first = Card(7);
    EXPECT_EQ(driver.Sprite(first), "card_back");
    // The next card comes from the middle of the table, (700, 550) from the lower left of the hand's parent.
    ASSERT_TRUE(Until([&] { return Hand().handViews.size() == 2; }));
    const engine::Node& hands = driver.Get("TLMN/Hands");
    const Vec2 start = hands.Rect().TransformPoint(hands.Rect().LocalRect().Min() + Vec2{700, 550});
    // Read in the very frame the second card appears, since its whole flight lasts only 0.05 s.
    const engine::Vec3 early = driver.Get(Card(8)).Rect().WorldPosition();
    // Long enough for the second card to land and turn as well, so its final place can be read
    // below.
    driver.Advance(0.3);
    EXPECT_EQ(driver.Sprite(first), "card_7");
    const engine::Vec3 landed = driver.Get(Card(8)).Rect().WorldPosition();
    // In the first frame of its 0.05 s flight it stood on the line from there to its place, not there yet.
    const Vec2 toward = Vec2{landed.x, landed.y} - start;
    const Vec2 gone = Vec2{early.x, early.y} - start;
    const float length = std::hypot(toward.x, toward.y);
    // The cross product divided by the length is the card's distance from the straight line
    // between start and place. It may be half a unit off; a card exactly on the line gives 0.
    EXPECT_NEAR((gone.x * toward.y - gone.y * toward.x) / length, 0, 0.5);
    // It has covered less than the whole way, so it was still flying.
    EXPECT_LT(std::hypot(gone.x, gone.y), length);
    EXPECT_EQ(PosOf(first), (Vec2{0, 0}));
}

TEST_F(TienLenHandTests, AReconnectShowsTheWholeBoardAtOnceAndUnblocksAfterHalfASecond) {
    cardtable::TableData table = FourPlayers(0);
    table.playing = true;
    // Seat 0 holds three known cards, seat 2 nine face-down ones, and seat -1 stands for the set
    // lying on the table.
    table.board = {{0, {cardtable::BoardZone::Cards({4, 17, 30})}},
                   {2, {cardtable::BoardZone::FaceDown(9)}},
                   {-1, {cardtable::BoardZone::Cards({11, 24})}}};
    EnterWithCards(table);
    EXPECT_EQ(HandIds(), (std::vector<int>{4, 17, 30}));
    // Third in the hand, so 2 * 90, with no time advanced: a reconnect places the cards without
    // flights.
    EXPECT_EQ(PosOf(Card(30)), (Vec2{180, 0}));
    EXPECT_EQ(driver.Sprite(Card(17)), "card_17");
    EXPECT_TRUE(driver.IsActive("TLMN/Hands/Hand2"));
    EXPECT_EQ(driver.Text("TLMN/Hands/Hand2/CardCount/Text"), "9");
    EXPECT_TRUE(driver.IsActive("TLMN/Hands/Hand2/CardCount"));
    // The set on the table lies in the current set's layer, spread round the landing point.
    ASSERT_EQ(Table().currentPlayedCards.size(), 2u);
    EXPECT_EQ(Table().currentPlayedCards[0]->Parent(), &driver.Get("TLMN/Table/CurrentSet"));
    // Cards of a set lie 65 apart, starting half the set's width to the left: for two cards that
    // is -65 and 0.
    EXPECT_THAT(XsOf(Table().currentPlayedCards), ElementsAre(-65, 0));
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(kBlocker));

    // The set found on the table goes with the match's other cards at the next start.
    StartMatch({8});
    EXPECT_EQ(driver.Get("TLMN/Table/CurrentSet").ChildCount(), 1u); // its anchor
}

// A click lowers a chosen card (strictly between 50 and 80) to the line and raises any other by 65.
TEST_F(TienLenHandTests, AClickRaisesOrLowersByTheChosenBand) {
    Dealt();
    struct Case {
        float before;
        float after;
        bool chosenAfter;
    };
    // Both ends of the band are outside it: at exactly 50 or 80 a card counts as not chosen and
    // goes up, to 115 or 145, while 79 is still inside and goes down to 0. After a raise only the
    // card at 65 lies in the band.
    const Case cases[] = {{0, 65, true}, {65, 0, false}, {50, 115, false}, {80, 145, false}, {79, 0, false}};
    for (const Case& c : cases) {
        engine::Node& card = driver.Get(Card(13));
        // The height is set directly, which shows that the click judges a card by where it stands.
        // 90 is the x the card has anyway as second in the hand.
        card.Rect().SetAnchoredPosition({90, c.before});
        driver.Click(Card(13));
        EXPECT_EQ(PosOf(Card(13)).y, c.after) << "from " << c.before;
        EXPECT_EQ(Hand().ChosenCards() == std::vector<int>{13}, c.chosenAfter) << "from " << c.before;
    }
}

TEST_F(TienLenHandTests, FireSendsTheRaisedCardsInHandOrderAndUnselectLowersThem) {
    Dealt();
    driver.Click(Card(27));
    driver.Click(Card(13));
    // Clicked as 27 then 13, but listed by place in the hand: 13 is at index 1, 27 at index 6.
    EXPECT_EQ(Hand().ChosenCards(), (std::vector<int>{13, 27}));
    EXPECT_TRUE(driver.IsActive(Button("ButtonUnselect")));
    driver.Click(Button("ButtonUnselect"));
    EXPECT_TRUE(Hand().ChosenCards().empty());
    EXPECT_EQ(PosOf(Card(27)).y, 0);
    EXPECT_FALSE(driver.IsActive(Button("ButtonUnselect")));

    // A lowered card stays down after a swap, where its last click had raised it.
    const Vec2 from = CentreOf(27);
    // Card 27 is dragged from index 6 onto card 1 at index 4. The swap has to take the height the
    // card has now, not the one from its last click.
    driver.Drag(Card(27), {from + Vec2{0, 40}, CentreOf(1)});
    driver.Advance(0.3);
    EXPECT_EQ(PosOf(Card(27)).y, 0);
}

TEST_F(TienLenHandTests, PressingACardOffersUnselectOnlyInTheTurnState) {
    Dealt();
    EXPECT_FALSE(driver.IsActive(Button("ButtonUnselect")));
    driver.PointerDown(Card(0));
    // The press alone brings the button, before any release or click.
    EXPECT_TRUE(driver.IsActive(Button("ButtonUnselect")));
    driver.PointerUp(Card(0));

    // Dealt() left the table in state 2. In state 3 the same press must not offer the button.
    PushState(3);
    driver.PointerDown(Card(13));
    EXPECT_FALSE(driver.IsActive(Button("ButtonUnselect")));
    driver.PointerUp(Card(13));
}

TEST_F(TienLenHandTests, ACardReleasedOverNoOtherCardGoesBackWhereItWasAndWhatWaitsRunsAtOnce) {
    Dealt();
    const int index = driver.Get(Card(39)).SiblingIndex();
    const Vec2 start = CentreOf(39);
    // The reference is taken before the drag, because the card then moves to another parent and
    // Card(39) would no longer find it.
    engine::Node& card = driver.Get(Card(39));
    driver.PointerDown(Card(39));
    driver.PointerMoveTo(start + Vec2{0, 60});
    // Far above the row, where no other card lies to swap with.
    driver.PointerMoveTo(start + Vec2{0, 400});
    EXPECT_TRUE(Hand().isDragging);
    EXPECT_EQ(card.Parent(), &driver.Get("TLMN/Hands"));
    int ran = 0;
    Hand().RunWhenHandSettled([&] { ++ran; });
    // The server's update ended the drag: the card is back at once and what waited has run.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Hand().isDragging);
    // Index 3 gives 3 * 90 = 270. The sibling index is checked as well, since a wrong one would
    // draw the card over or under the wrong neighbours.
    EXPECT_EQ(PosOf(Card(39)), (Vec2{270, 0}));
    EXPECT_EQ(driver.Get(Card(39)).SiblingIndex(), index);
    // The drag is already over, so this late release must change nothing: the callback count stays
    // at 1 and the order of the hand is as dealt.
    driver.PointerRelease();
    driver.Advance(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(HandIds(), Thirteen());
}

TEST_F(TienLenHandTests, DraggingARaisedCardOntoALoweredOneSwapsThemKeepingEachOnesHeight) {
    Dealt();
    driver.Click(Card(13)); // index 1, raised
    const Vec2 start = CentreOf(13);
    const Vec2 pointer = CentreOf(1);
    engine::Node& dragged = driver.Get(Card(13));
    driver.PointerDown(Card(13));
    driver.PointerMoveTo(start + Vec2{0, 60});
    // The dragged card hangs below and left of the pointer, twice the grab offset away.
    driver.PointerMoveTo(pointer);
    const engine::Vec3 hanging = dragged.Rect().WorldPosition();
    EXPECT_NEAR(hanging.x, pointer.x - 110, 0.01);
    EXPECT_NEAR(hanging.y, pointer.y - 150, 0.01);
    EXPECT_TRUE(driver.IsActive(Card(1) + "/Border"));
    // The dragged card and the one beneath it are the prepared pair.
    EXPECT_EQ(Hand().PreparedCount(), 2u);
    driver.PointerRelease();
    // From the release until both cards have reached their places the hand is unsettled and input
    // stays blocked.
    EXPECT_FALSE(Hand().handSettled);
    EXPECT_TRUE(driver.IsActive(kBlocker));
    driver.Advance(0.3);

    EXPECT_TRUE(Hand().handSettled);
    EXPECT_FALSE(driver.IsActive(kBlocker));
    // The cards trade x but not height: 13 goes to 4 * 90 and stays raised at 65, card 1 goes to
    // 90 and stays on the line.
    EXPECT_EQ(PosOf(Card(13)), (Vec2{360, 65})); // card 1 stood at index 4
    EXPECT_EQ(PosOf(Card(1)), (Vec2{90, 0}));
    std::vector<int> swapped = Thirteen();
    std::swap(swapped[1], swapped[4]);
    EXPECT_EQ(HandIds(), swapped);
    EXPECT_THAT(DrawingOrder(), ElementsAreArray(swapped));
    EXPECT_FALSE(driver.IsActive(Card(1) + "/Border"));
    EXPECT_FALSE(driver.IsActive(Card(13) + "/Border"));
    EXPECT_TRUE(Hand().preparedCards.empty());
}

TEST_F(TienLenHandTests, TheLastCardTheDragCameOverIsTheOneItSwapsWith) {
    Dealt();
    const Vec2 start = CentreOf(0);
    const Vec2 first = CentreOf(27);
    const Vec2 then = CentreOf(41);
    driver.PointerDown(Card(0));
    driver.PointerMoveTo(start + Vec2{0, 60});
    driver.PointerMoveTo(first);
    driver.PointerMoveTo(then);
    // Coming over card 41 replaced card 27 in the pair, so the count is still two and 27 has lost
    // its border.
    ASSERT_EQ(Hand().PreparedCount(), 2u);
    EXPECT_FALSE(driver.IsActive(Card(27) + "/Border"));
    driver.PointerRelease();
    driver.Advance(0.3);
    // Card 41 stood at index 11, hence 11 * 90 = 990. Card 27, passed on the way, keeps its place
    // at index 6.
    EXPECT_EQ(PosOf(Card(0)), (Vec2{990, 0}));
    EXPECT_EQ(PosOf(Card(41)), (Vec2{0, 0}));
    EXPECT_EQ(PosOf(Card(27)), (Vec2{540, 0}));
}

TEST_F(TienLenHandTests, TheServersPlayDuringADragWaitsForTheSwapThenLeavesTheHand) {
    Dealt();
    const Vec2 start = CentreOf(0);
    const Vec2 over = CentreOf(26);
    driver.PointerDown(Card(0));
    driver.PointerMoveTo(start + Vec2{0, 60});
    driver.PointerMoveTo(over);
    // The turn ran out: the server plays card 40 for the player.
    Move(0, {40});
    // The push ended the drag while the card hung over card 26, so the swap has started and the
    // play waits behind it.
    EXPECT_FALSE(Hand().isDragging);
    EXPECT_FALSE(Hand().handSettled);
    EXPECT_NE(std::find(HandIds().begin(), HandIds().end(), 40), HandIds().end());
    driver.PointerRelease();
    driver.Advance(0.3);
    // The swap is over: then the played card left.
    std::vector<int> left = Thirteen();
    // Cards 0 and 26 have traded indexes 0 and 2. Card 40 is taken out after that, the same order
    // the hand follows.
    std::swap(left[0], left[2]);
    left.erase(std::find(left.begin(), left.end(), 40));
    EXPECT_EQ(HandIds(), left);
    driver.Advance(1.0);
    ASSERT_EQ(Table().currentPlayedCards.size(), 1u);
    EXPECT_EQ(Table().currentPlayedCards[0]->Name(), "41");
    // Once on the table the card has lost the component it carried in the hand.
    EXPECT_EQ(Table().currentPlayedCards[0]->GetComponent<cards::tienlen::TLMNCardCtrl>(), nullptr);
    // The gap has closed: twelve cards again stand 90 apart, the last at 990.
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(PosOf(Card(left[i])), (Vec2{90.0f * static_cast<float>(i), 0})) << left[i];
    }
}

TEST_F(TienLenHandTests, TheOwnFiredCardsLeaveAtOnceAndLandSpreadOnTheTableAsTheHandClosesUp) {
    Dealt();
    driver.Click(Card(5));
    driver.Click(Card(14));
    driver.Click(Card(2));
    // The server answers the fire and then sends the move itself. The cards leave the hand on that
    // move, which is why the test waits for ten numbers after the click.
    server.Expect(Code("FIRE_CARD")).Reply().Push([] {
        Frame move(Code("MOVE"));
        cardtable::WriteMove(move, {14, 2, 5}, 0);
        return move;
    }());
    driver.Click(Button("ButtonFire"));
    ASSERT_TRUE(Until([&] { return Hand().handNumbers.size() == 10; }));
    ASSERT_EQ(Sent("FIRE_CARD").size(), 1u);
    // The clicks came as 5, 14, 2, while the frame lists the cards by their indexes 5, 8 and 12.
    EXPECT_EQ(Sent("FIRE_CARD")[0].ByteList(), (std::vector<int>{14, 2, 5})); // in hand order
    EXPECT_TRUE(driver.IsActive(kBlocker));
    driver.Advance(0.9);
    EXPECT_FALSE(driver.IsActive(kBlocker));
    const Vec2 landing = PosOf("TLMN/Table/Landing");
    ASSERT_EQ(Table().currentPlayedCards.size(), 3u);
    std::vector<float> xs = XsOf(Table().currentPlayedCards);
    // Three cards 65 apart start 1.5 steps left of the landing point: 1.5 * 65 = 97.5.
    EXPECT_THAT(xs, ElementsAre(landing.x - 97.5f, landing.x - 32.5f, landing.x + 32.5f));
    // Own cards lie on the table at three quarters of their size; those of another seat keep scale
    // 1.
    EXPECT_EQ(Table().currentPlayedCards[0]->Rect().LocalScale().x, 0.75f);
    const std::vector<int> left = HandIds();
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(PosOf(Card(left[i])), (Vec2{90.0f * static_cast<float>(i), 0})) << left[i];
    }
    EXPECT_TRUE(Hand().ChosenCards().empty());
    EXPECT_TRUE(Hand().IsAutoDiscard());
}

TEST_F(TienLenHandTests, AnotherSeatsSetLandsSpreadAndTheSetBeforeItRises) {
    Dealt();
    Move(2, {3, 16});
    driver.Advance(0.7);
    ASSERT_EQ(Table().currentPlayedCards.size(), 2u);
    // Kept to measure the rise, since the second move shifts this set into another layer.
    const float firstY = Table().currentPlayedCards[0]->Rect().AnchoredPosition().y;

    Move(3, {6, 19, 32});
    driver.Advance(0.7);
    const Vec2 landing = PosOf("TLMN/Table/Landing");
    ASSERT_EQ(Table().currentPlayedCards.size(), 3u);
    EXPECT_THAT(XsOf(Table().currentPlayedCards), ElementsAre(landing.x - 97.5f, landing.x - 32.5f, landing.x + 32.5f));
    for (const auto& card : Table().currentPlayedCards) {
        EXPECT_EQ(card->Parent(), &driver.Get("TLMN/Table/CurrentSet"));
        EXPECT_EQ(card->Rect().LocalScale().x, 1);
        // Landed cards are tilted by varying angles, so only the limits can be checked.
        EXPECT_GE(card->Rect().RotationZ(), -10);
        EXPECT_LE(card->Rect().RotationZ(), 9);
    }
    ASSERT_EQ(Table().olderPlayedCards.size(), 2u);
    EXPECT_EQ(Table().olderPlayedCards[0]->Parent(), &driver.Get("TLMN/Table/OlderSets"));
    // The older set goes up by 90 from where it landed and changes its parent to the layer for
    // older sets.
    EXPECT_EQ(Table().olderPlayedCards[0]->Rect().AnchoredPosition().y, firstY + 90);

    Push("CLEAR_CARDS");
    EXPECT_TRUE(Table().currentPlayedCards.empty());
    EXPECT_TRUE(Table().olderPlayedCards.empty());
    EXPECT_EQ(driver.Get("TLMN/Table/CurrentSet").ChildCount(), 1u); // its anchor
}

TEST_F(TienLenHandTests, TheFirstCardOfASetFlashesWhereItLandsAndTheFlashFadesBackToItsLook) {
    Dealt();
    // The colour before the first flash, to be compared after the fade: a flash that kept its
    // faded colour would be wrong the next time.
    const engine::Color look = driver.Component<ui::Image>("TLMN/Table/Flash").Color();
    const Vec2 landing = PosOf("TLMN/Table/Landing");
    Move(2, {3, 16, 29});
    ASSERT_TRUE(Until([&] { return driver.IsActive("TLMN/Table/Flash"); }));
    // The flash sits 150 left of the set's leftmost card, which itself lies 97.5 left of the
    // landing point.
    EXPECT_EQ(PosOf("TLMN/Table/Flash").x, landing.x - 97.5f - 150);
    driver.Advance(0.6);
    EXPECT_FALSE(driver.IsActive("TLMN/Table/Flash"));
    EXPECT_EQ(driver.Component<ui::Image>("TLMN/Table/Flash").Color(), look);
}

TEST_F(TienLenHandTests, PausingTheTablesTweensHoldsItsCardsInFlight) {
    Dealt();
    Move(2, {3});
    // Still in flight: the other tests allow 0.7 s for a set to land.
    driver.Advance(0.2);
    tween::Tweens::PauseWithin(driver.Get(kRoot));
    // The newest of the match's card objects is the one flying. It is not yet in
    // currentPlayedCards, which stays empty as long as the pause lasts.
    engine::Node& card = *Table().matchCardObjects.back();
    const Vec2 held = card.Rect().AnchoredPosition();
    driver.Advance(1);
    EXPECT_EQ(card.Rect().AnchoredPosition(), held);
    EXPECT_TRUE(Table().currentPlayedCards.empty());
}

TEST_F(TienLenHandTests, RevealedHandsStandBesideTheirSeats) {
    Dealt({0, 13, 26, 39});
    // A side seat lays its cards downwards, each new one beneath the ones before.
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 1, {7, 20}); });
    // The own remaining cards go beside the own reveal anchor and leave the hand.
    Push("SHOW_PLAYER_CARD", [](Frame& f) { cardtable::WriteShownCards(f, 0, {13, 26, 39}); });
    driver.Advance(0.6);
    engine::Node& side = driver.Get("TLMN/Reveals/Reveal1");
    ASSERT_EQ(side.ChildCount(), 2u);
    // Names are ids plus one, so this is card 20. It comes second in the frame but is the first
    // child and stands on the anchor, with card 7 at 55 below.
    EXPECT_EQ(side.Child(0)->Name(), "21");
    EXPECT_EQ(side.Child(0)->Rect().AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(side.Child(1)->Rect().AnchoredPosition(), (Vec2{0, -55}));
    EXPECT_EQ(side.Child(1)->Rect().LocalScale().x, 0.75f);
    EXPECT_FALSE(driver.IsActive("TLMN/Hands/Hand1"));

    engine::Node& own = driver.Get("TLMN/Reveals/Reveal0");
    ASSERT_EQ(own.ChildCount(), 3u);
    std::vector<float> xs;
    for (std::size_t i = 0; i < own.ChildCount(); ++i) {
        xs.push_back(own.Child(i)->Rect().AnchoredPosition().x);
        EXPECT_EQ(own.Child(i)->GetComponent<cards::tienlen::TLMNCardCtrl>(), nullptr);
        EXPECT_EQ(own.Child(i)->Rect().LocalScale().x, 0.75f);
    }
    // Read in child order, unsorted. The three cards are 65 apart and start half a step left of
    // the anchor, one step further right than a set on the table.
    EXPECT_THAT(xs, ElementsAre(-32.5f, 32.5f, 97.5f));
    EXPECT_EQ(HandIds(), (std::vector<int>{0}));
}

TEST_F(TienLenHandTests, CardsThatAreNoCardsOrNotInTheHandShowNothing) {
    // 60 and 255 are no cards. They are dropped without leaving a gap, so card 26 takes index 2
    // and x 180.
    Dealt({0, 13, 60, 26, 255});
    EXPECT_EQ(HandIds(), (std::vector<int>{0, 13, 26}));
    EXPECT_EQ(PosOf(Card(26)), (Vec2{180, 0}));
    // Played cards the hand does not hold leave the table free.
    Hand().myCard({40, 52, -1}, "remove");
    EXPECT_FALSE(driver.IsActive(kBlocker));
    Hand().myCard({77}, "show");
    // These calls mix ids that are no cards with seats 9 and 7, which a table of four does not
    // have. None of them may throw or leave a node behind.
    Hand().moveCard({-3, 52, 99}, 2, "");
    Hand().moveCard({52}, 9, "show");
    Hand().LayTableSet({-1, 300});
    Hand().CrDevideCardForOtherPlayer(7, 13, false);
    driver.Advance(1);
    EXPECT_EQ(HandIds(), (std::vector<int>{0, 13, 26}));
    EXPECT_TRUE(Table().currentPlayedCards.empty());
    EXPECT_EQ(driver.Get("TLMN/Reveals/Reveal0").ChildCount(), 0u);
}

TEST_F(TienLenHandTests, AHeldUpdateWaitingForASwapRunsOnceWhenTheSwapEnds) {
    Dealt();
    const Vec2 from = CentreOf(0);
    // The drag ends over card 13, so the swap is still running when the callback is handed over.
    driver.Drag(Card(0), {from + Vec2{0, 60}, CentreOf(13)});
    ASSERT_FALSE(Hand().handSettled);
    int ran = 0;
    Hand().RunWhenHandSettled([&] { ++ran; });
    // With the hand unsettled the callback is kept, not run on the spot as it is when a drag ends
    // without a swap.
    EXPECT_EQ(ran, 0);
    driver.Advance(0.5);
    EXPECT_EQ(ran, 1);
}

TEST_F(TienLenHandTests, TheClearingAfterTheResultsLeavesNoHandBehind) {
    Dealt({0, 13, 26});
    // Puts a card on its way to the table, so the clearing has more than the hand to remove.
    Move(1, {3});
    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{0, 2, -500}, {1, 1, 500}}); });
    driver.Advance(8);
    EXPECT_FALSE(Hand().HandHasCards());
    EXPECT_EQ(driver.Get(kHand).ChildCount(), 1u); // the template
    EXPECT_TRUE(Table().currentPlayedCards.empty());
    EXPECT_TRUE(Table().matchCardObjects.empty());
}

TEST_F(TienLenHandTests, ANewMatchDestroysTheLastMatchsCardsAndEndsAnyDrag) {
    Dealt();
    Move(1, {3});
    driver.Advance(0.7);
    const Vec2 from = CentreOf(0);
    driver.PointerDown(Card(0));
    driver.PointerMoveTo(from + Vec2{0, 60});
    // The new match starts while the pointer still holds card 0. Its release afterwards must not
    // start a swap or bring the old card back.
    StartMatch({8, 9});
    driver.PointerRelease();
    driver.Advance(0.5);
    EXPECT_FALSE(Hand().isDragging);
    EXPECT_TRUE(Hand().handSettled);
    EXPECT_EQ(HandIds(), (std::vector<int>{8, 9}));
    EXPECT_TRUE(Table().currentPlayedCards.empty());
    EXPECT_EQ(driver.Get("TLMN/Table/CurrentSet").ChildCount(), 1u);
    // Find gives null for a missing node, which shows that the dragged card was destroyed too
    // although it had left the hand's node.
    EXPECT_EQ(driver.Find(Card(0)), nullptr);
}

} // namespace
