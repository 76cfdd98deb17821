/*
 * Starts coin flights of the kinds "fireWorks", "volcano" and "line" on the overlay, steps the
 * clock and compares two counts: the entries kept in the coin table and the coins still alive and
 * active in the layer. The two differ because an entry stays in the table after its coin is gone.
 * Each key of the table is also the id of that coin's tween, which lets the tests ask whether a
 * given coin is moving. The times in the tests are chosen to fall just before or just after a step
 * of the flight.
 */
#include "tests/shell/overlay/OverlayFixture.h"

#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"

#include <set>

namespace {

using engine::Node;
using shell::LoadingControl;

class CoinFlightsTests : public overlaytest::OverlayFixture {
protected:
    // The fixed seed makes the random parts of a flight the same on each run.
    CoinFlightsTests() : overlay(LoadOverlayInLobby()) { engine::Random::Seed(7); }

    // The table does not exist before the first flight, so a missing table counts as 0 coins.
    size_t Kept() const { return overlay.coinFlights.flyingCoins ? overlay.coinFlights.flyingCoins->size() : 0; }
    // Coins on screen in the coin layer (the hidden template not counted).
    size_t Flying(const Node& layer) const {
        // A destroyed child may still be listed under the layer, hence the check for being alive
        // as well as active.
        size_t count = 0;
        for (size_t i = 0; i < layer.ChildCount(); ++i) {
            count += layer.Child(i)->ActiveSelf() && layer.Child(i)->IsAlive() ? 1 : 0;
        }
        return count;
    }
    Node& Layer() const { return driver.Get("LoadingControl/CoinLayer"); }

    LoadingControl& overlay;
};

TEST_F(CoinFlightsTests, FireWorksSendsTwiceTheCountAndHoldsTheCoinsAfterTheCountBackForHalfASecond) {
    // A count of 3 makes 6 coins, numbered 0 to 5. Coins 4 and 5 lie after the count and wait 0.5
    // s, so the table holds 4 at 0.45 s and 6 at 0.55 s.
    overlay.flyCoins("fireWorks", 3, {960, 540}, {}, 0, 0, nullptr);
    EXPECT_EQ(Kept(), 4u); // coins 0 to 3 start together
    driver.Advance(0.45);
    EXPECT_EQ(Kept(), 4u);
    driver.Advance(0.1);
    EXPECT_EQ(Kept(), 6u);
    // Coin 5 flies 0.5 + 0.5 s and then shrinks for 0.25 s.
    EXPECT_TRUE(tween::Tweens::IsTweening("fire5"));
    // Coin 5 started at 0.5 s and is gone at 0.5 + 1 + 0.25 = 1.75 s; this step reaches 1.85 s,
    // well before the table is cleared.
    driver.Advance(1.3);
    EXPECT_EQ(Flying(Layer()), 0u);
    EXPECT_EQ(Kept(), 6u); // kept until the clearing 5 s after the loop
    driver.Advance(5);
    EXPECT_EQ(Kept(), 0u);
}

TEST_F(CoinFlightsTests, VolcanoWaitsHalfASecondAndStartsACoinEveryFiftiethOfASecond) {
    overlay.flyCoins("volcano", 10, {960, 540}, {}, 0, 0, nullptr);
    EXPECT_EQ(Kept(), 0u);
    driver.Advance(0.5);
    driver.Frames(1);
    EXPECT_EQ(Kept(), 1u);
    // Ten coins at 0.02 s apart need 9 * 0.02 = 0.18 s after the first, so half a second covers
    // them all.
    driver.Advance(0.5);
    EXPECT_EQ(Kept(), 10u);
    EXPECT_TRUE(tween::Tweens::IsTweening("vol9"));
    driver.Advance(1.2); // each lands 1 s after it started, then shrinks for 0.1 s
    EXPECT_EQ(Flying(Layer()), 0u);
}

TEST_F(CoinFlightsTests, TwoLineFlightsAtOnceKeepTheirCoinsApartAndTheirTweenIdsAreTheirKeys) {
    overlay.flyCoins("line", 10, {100, 100}, {1500, 800}, 0.5f, 0, nullptr);
    overlay.flyCoins("line", 10, {100, 100}, {1500, 800}, 0.5f, 0, nullptr);
    std::set<std::string> seen;
    int suffixed = 0;
    // Looks at the table after each frame, because the tween of a coin has to be checked in the
    // frame the coin appears. The limit of 120 frames turns a coin that never comes into a failed
    // count below instead of an endless loop.
    for (int frame = 0; Kept() < 20 && frame < 120; ++frame) {
        driver.Frames(1);
        for (const auto& [id, coin] : *overlay.coinFlights.flyingCoins) {
            if (seen.insert(id).second) {
                EXPECT_TRUE(tween::Tweens::IsTweening(id)) << id; // just started: its tween has its key
                // Dropping the four letters of "line" leaves the number: "line7" gives 7. Ten
                // coins use plain numbers up to 9 only, so 500 or more marks a key changed to keep
                // the second flight from overwriting the first.
                suffixed += std::stoi(id.substr(4)) >= 500 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(Kept(), 20u);
    EXPECT_EQ(suffixed, 10);
}

TEST_F(CoinFlightsTests, ACoinOfALineEndsNearTheEndAndShrinksAway) {
    overlay.flyCoins("line", 1, {100, 100}, {1500, 800}, 0, 0, nullptr);
    driver.Frames(1);
    engine::Node& coin = *overlay.coinFlights.flyingCoins->at("line0");
    driver.Advance(0.5);
    // The coin does not land exactly on the target: up to 50 units of scatter on each axis are
    // accepted.
    const engine::Vec2 end = coin.Rect().AnchoredPosition();
    EXPECT_LE(std::abs(end.x - 1500), 50);
    EXPECT_LE(std::abs(end.y - 800), 50);
    driver.Advance(0.15);
    // The key is still there, as at() would throw otherwise, but its reference reads empty because
    // the coin was destroyed after shrinking.
    EXPECT_FALSE(overlay.coinFlights.flyingCoins->at("line0"));
}

TEST_F(CoinFlightsTests, DelCoinsStopsTheCoinsWhereTheyAreAndRemovesThemWithoutTheirShrink) {
    overlay.flyCoins("line", 10, {100, 100}, {1500, 800}, 0, 0, nullptr);
    driver.Advance(0.2);
    // Copies the references and ids first, because delCoins empties the table and they could not
    // be looked up afterwards.
    std::vector<engine::Ref<Node>> coins;
    std::vector<std::string> ids;
    for (const auto& [id, coin] : *overlay.coinFlights.flyingCoins) {
        coins.push_back(coin);
        ids.push_back(id);
    }
    ASSERT_FALSE(coins.empty());

    overlay.delCoins(nullptr);
    EXPECT_EQ(Kept(), 0u);
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(tween::Tweens::IsTweening(ids[i])); // the flight stopped where it was
        EXPECT_EQ(coins[i]->Rect().LocalScale().x, 1);   // and no shrink began
    }
    // Destruction takes effect with the next frame, which is why the coins could still be read in
    // the loop above.
    driver.Frames(1); // 0.01 s later
    for (const auto& coin : coins) {
        EXPECT_FALSE(coin);
    }
}

TEST_F(CoinFlightsTests, DelCoinsWithAParentMovesEachCoinUnderItFirst) {
    Node& table = engine::CreateRoot("Table");
    overlay.flyCoins("fireWorks", 1, {960, 540}, {}, 0, 0, nullptr);
    engine::Ref<Node> coin = overlay.coinFlights.flyingCoins->at("fire0");
    overlay.delCoins(&table);
    // The coin outlives the call for a moment, so its new parent can be checked before it
    // disappears.
    EXPECT_EQ(coin->Parent(), &table);
    driver.Advance(0.05);
    EXPECT_FALSE(coin);
}

TEST_F(CoinFlightsTests, ALineWithoutCoinsShowsAndHidesItsParentAtOnceAndStillClearsLater) {
    // The parent is shown and hidden within one step, so looking at its active flag between frames
    // would miss it. Counting OnEnable calls proves that it was shown.
    struct EnableCounter : engine::Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    Node& table = engine::CreateRoot("Table");
    table.SetActive(false);
    auto& counter = table.AddComponent<EnableCounter>();
    // With a delay of 0.25 s the check at 0.2 s must find nothing and the one at 0.3 s must find
    // the parent already shown and hidden.
    overlay.flyCoins("line", 0, {}, {}, 0, 0.25f, &table);
    driver.Advance(0.2);
    EXPECT_EQ(counter.enables, 0);
    driver.Advance(0.1);
    EXPECT_EQ(counter.enables, 1);    // shown after the delay
    EXPECT_FALSE(table.ActiveSelf()); // and hidden again in the same step
    EXPECT_EQ(Kept(), 0u);
}

TEST_F(CoinFlightsTests, ALineWithAParentFliesUnderItAndHidesItAfterTheLastCoin) {
    Node& table = engine::CreateRoot("Table");
    table.Rect().Stretch();
    table.SetActive(false);
    overlay.flyCoins("line", 2, {100, 100}, {500, 500}, 0, 0, &table);
    driver.Frames(1);
    EXPECT_TRUE(table.ActiveSelf());
    EXPECT_EQ(overlay.coinFlights.flyingCoins->at("line0")->Parent(), &table);
    // A tenth of a second is enough for both coins of this flight to start and for the parent to
    // be hidden again.
    driver.Advance(0.1);
    EXPECT_FALSE(table.ActiveSelf());
}

TEST_F(CoinFlightsTests, AnUnknownKindMakesNoCoinsAndOnlyCreatesTheTable) {
    // The table is made by the first flyCoins call, not with the overlay, so it must be missing
    // here.
    EXPECT_FALSE(overlay.coinFlights.flyingCoins);
    overlay.flyCoins("rain", 5, {}, {}, 0, 0, nullptr);
    driver.Advance(1);
    ASSERT_TRUE(overlay.coinFlights.flyingCoins);
    EXPECT_EQ(Kept(), 0u);
    EXPECT_EQ(Flying(Layer()), 0u);
    overlay.delCoins(nullptr); // an empty table: nothing to do
}

} // namespace
