/*
 * These tests push a GAMEOVER frame to a running match and follow the results through time: place
 * texts are set at once, then coins fly and the money labels show, and later the table is cleared
 * or left. The controller keeps the money texts per seat, while the coins belong to the loading
 * overlay shared by the scenes. StartMatch has to come before GameOver, and
 * SessionState::CurrentPlace must be set before the results arrive, since it decides whether coins
 * fly.
 */
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "tests/games/cards/phom/PhomFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace phomtest;
using testing::ElementsAre;

class PhomResultsTests : public PhomFixture {
protected:
    void StartMatch() {
        Push("START_MATCH", [](Frame& f) {
            cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::Cards({0, 13, 26, 39, 1, 14, 27, 40, 2})}}});
        });
    }
    // Each result is a seat, a place code and the money won or lost. In these tests code 1 shows
    // "NHẤT", 4 "BÉT" and 5 "Ù", while 7 leaves the label empty.
    void GameOver(const std::vector<cardtable::Result>& results) {
        Push("GAMEOVER", [&](Frame& f) { cardtable::WriteGameOver(f, results, "Kết thúc"); });
    }
    // Without an overlay or a running flight the count is 0, so a test can ask at any time.
    std::size_t FlyingCoins() {
        shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
        return overlay && overlay->coinFlights.flyingCoins ? overlay->coinFlights.flyingCoins->size() : 0;
    }
    std::string Text(int seat, const char* label) { return driver.Text(Seat(seat, label)); }
};

TEST_F(PhomResultsTests, ThePlacesShowAtOnceAndTheMoneyAfterTheCoinsFlewFromEveryLoserToEveryWinner) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    // Taken before the results, because the label moves while they show and must be back here once
    // the table is cleared.
    const engine::Vec3 home = driver.Get(Seat(2, "PointValue")).Rect().LocalPosition();
    // Seat 9 is not at this table; its entry must be skipped without adding a fifth result text.
    GameOver({{0, 1, 12000}, {1, 5, 999}, {2, 4, -12000}, {3, 7, -999}, {9, 2, 5}});
    EXPECT_EQ(Text(0, "EarnValue"), "NHẤT");
    EXPECT_EQ(Text(1, "EarnValue"), "Ù");
    EXPECT_EQ(Text(2, "EarnValue"), "BÉT");
    EXPECT_EQ(Text(3, "EarnValue"), "");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(3, "EarnValue")).Font(), "DejaVuSans");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(1, "EarnValue")).Font(), "DejaVuSans-Bold");
    // The text is already set while its label is still hidden; the label turns active later, by
    // 2.6 s.
    EXPECT_FALSE(driver.IsActive(Seat(0, "EarnValue")));
    EXPECT_THAT(controller.resultTexts, ElementsAre("+12,000", "+999", "-12,000", "-999"));

    driver.Advance(2.6);
    // Two winners and two losers: four streams of coins fly side by side.
    EXPECT_GT(FlyingCoins(), 0u);
    // Zero also divides by 4, so this says something only together with the check above that coins
    // are flying.
    EXPECT_EQ(FlyingCoins() % 4, 0u);
    EXPECT_TRUE(driver.IsActive(Seat(0, "EarnValue")));
    EXPECT_EQ(Text(2, "PointValue"), "-12,000");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(2, "PointValue")).Font(), "DejaVuSans");
    EXPECT_EQ(Text(1, "PointValue"), "+999");
    driver.Advance(1);
    EXPECT_TRUE(controller.gameOverShown);
    EXPECT_FALSE(controller.matchRunning);

    // Five seconds after the hand settled the table is cleared for the next match.
    driver.Advance(1.6);
    // 5.2 s have passed since the results: 2.6 + 1 + 1.6.
    EXPECT_FALSE(controller.gameOverShown);
    EXPECT_FALSE(driver.IsActive(Seat(2, "PointValue")));
    EXPECT_EQ(driver.Get(Seat(2, "PointValue")).Rect().LocalPosition(), home);
    EXPECT_THAT(controller.resultTexts, ElementsAre("", "", "", ""));
}

TEST_F(PhomResultsTests, AWholeHandOfMeldsShowsAnUThatGrowsFromTheDeckAndShrinksOntoThePlaceLabel) {
    Enter(FourPlayers(0));
    StartMatch();
    GameOver({{1, 5, 3000}, {0, 4, -3000}});
    const std::string flourish = std::string(kRoot) + "/Seats/Seat1/WinFlourish";
    ASSERT_NE(driver.Find(flourish), nullptr);
    EXPECT_EQ(driver.Text(flourish), "Ù");
    driver.Advance(0.2);
    // At 0.2 s the flourish is past three times its size; by 2.9 s its node is gone and only the
    // place label keeps the text.
    EXPECT_GT(driver.Get(flourish).Rect().LocalScale().x, 3);
    driver.Advance(2.7);
    EXPECT_EQ(driver.Find(flourish), nullptr);
    EXPECT_EQ(Text(1, "EarnValue"), "Ù");
}

TEST_F(PhomResultsTests, NoCoinsFlyOnATableNotEnteredFromTheTableList) {
    Enter(FourPlayers(0));
    // The fixture entered from "TableList", so the place is changed after Enter and before the
    // results. Money still shows without the coins.
    core::SessionState::CurrentPlace = "Lobby";
    StartMatch();
    GameOver({{0, 1, 100}, {1, 4, -100}});
    driver.Advance(2.6);
    EXPECT_EQ(FlyingCoins(), 0u);
    EXPECT_EQ(Text(0, "PointValue"), "+100");
}

TEST_F(PhomResultsTests, AFullBandMovesEveryLosersMoneyDown) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 0, "full_band", "1", 0); });
    // Both heights are read before the results. The loser's label must end 80 lower, with a small
    // tolerance for the animation, and the winner's must not move at all.
    const float y = driver.Get(Seat(1, "PointValue")).Rect().LocalPosition().y;
    const float winnerY = driver.Get(Seat(0, "PointValue")).Rect().LocalPosition().y;
    GameOver({{0, 5, 300}, {1, 4, -300}});
    driver.Advance(3.6);
    EXPECT_TRUE(controller.fullBand);
    EXPECT_NEAR(driver.Get(Seat(1, "PointValue")).Rect().LocalPosition().y, y - 80, 0.5);
    EXPECT_EQ(driver.Get(Seat(0, "PointValue")).Rect().LocalPosition().y, winnerY);
}

TEST_F(PhomResultsTests, APlayerRegisteredToLeaveSeesTheResultsThenGoesToTheTableList) {
    auto& controller = Enter(FourPlayers(0));
    StartMatch();
    driver.Click("Phom/BackButton");
    ASSERT_TRUE(controller.registeredToLeave);
    // The reply is scripted before the results, as the table asks to leave by itself once they
    // have been shown.
    server.Expect(Code("ENTER_PARENT_PLACE")).Reply();
    GameOver({{0, 4, -100}, {1, 1, 100}});
    driver.Advance(1.1);
    // With the player leaving, the money is up by 1.1 s and no coins fly.
    EXPECT_EQ(Text(0, "PointValue"), "-100");
    EXPECT_EQ(FlyingCoins(), 0u);
    driver.Advance(3);
    ASSERT_TRUE(Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; }));
    // Scene and place differ here: the scene shown is "TableList", while the session's place is
    // its parent, "Phom".
    EXPECT_EQ(core::SessionState::CurrentPlace, "Phom");
}

} // namespace
