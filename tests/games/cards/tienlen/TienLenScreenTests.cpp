#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "games/cards/tienlen/HelpTienLenPanel.h"
#include "games/cards/tienlen/TimeLeapControll.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/overlay/LoadingControl.h"

namespace {

using namespace tienlentest;

class TienLenScreenTests : public TienLenFixture {
protected:
    engine::Node& MiniGameButton() { return *shell::LoadingControl::instance->miniGameButton; }
};

TEST_F(TienLenScreenTests, TheTitleNamesTheGameAndTheBetInThousands) {
    core::SessionState::CurrentBet = "500000";
    Enter(FourPlayers(0));
    EXPECT_EQ(driver.Text("TLMN/Title"), "Tiến Lên Miền Nam - 500,000 Gold");
}

TEST_F(TienLenScreenTests, TheRulesPanelHidesTheMiniGameButtonUntilItsClosingAnimationHasRun) {
    Enter(FourPlayers(0));
    ASSERT_TRUE(MiniGameButton().ActiveSelf());
    driver.Click("TLMN/ButtonGuide");
    EXPECT_TRUE(driver.IsActive("TLMN/GuidePanel"));
    EXPECT_FALSE(MiniGameButton().ActiveSelf());

    auto& panel = driver.Component<cards::tienlen::HelpTienLenPanel>("TLMN/GuidePanel");
    const float closing = panel.boardAnim->Duration();
    ASSERT_GT(closing, 0.1f);
    driver.Advance(closing);
    driver.Click("TLMN/GuidePanel/Board/ButtonClose");
    driver.Advance(closing - 0.1f);
    EXPECT_FALSE(MiniGameButton().ActiveSelf());
    EXPECT_TRUE(driver.IsActive("TLMN/GuidePanel"));
    driver.Advance(0.2);
    EXPECT_TRUE(MiniGameButton().ActiveSelf());
    EXPECT_FALSE(driver.IsActive("TLMN/GuidePanel"));
}

TEST_F(TienLenScreenTests, TheTurnRingsCarryTheirIdleTimerAndTheBackButtonStartsWithItsNormalLook) {
    Enter(FourPlayers(0));
    PushTurn(2, 20); // the ring shows, and its timer wakes with it
    auto& timer = driver.Component<cards::tienlen::TimeLeapControll>(Seat(2, "TimeLeap"));
    EXPECT_EQ(timer.image.Get(), &driver.Component<ui::Image>(Seat(2, "TimeLeap")));
    EXPECT_FALSE(cards::tienlen::TimeLeapControll::run);
    EXPECT_TRUE(driver.IsActive("TLMN/BackButton/Normal"));
    EXPECT_FALSE(driver.IsActive("TLMN/BackButton/Registered"));
}

} // namespace
