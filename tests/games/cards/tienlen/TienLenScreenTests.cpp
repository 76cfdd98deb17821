#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "games/cards/tienlen/HelpTienLenPanel.h"
#include "games/cards/tienlen/TimeLeapControll.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/shell/ui/PopupFixture.h"

#include <any>

namespace {

using namespace tienlentest;

class TienLenScreenTests : public TienLenFixture {
protected:
    // Follows the overlay's shared instance, so it may be called only once Enter has brought the
    // overlay up.
    engine::Node& MiniGameButton() { return *shell::LoadingControl::instance->miniGameButton; }
};

TEST_F(TienLenScreenTests, TheTitleNamesTheGameAndTheBetInThousands) {
    // The bet is kept as text and is set before Enter, since the title is built while the table
    // loads.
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
    // Taken from the panel's own animation, so the test still fits if the length is changed; it
    // must exceed 0.1 s for the early check below to make sense.
    const float closing = panel.boardAnim->Duration();
    ASSERT_GT(closing, 0.1f);
    // Lets the opening run to its end, so that the close click starts from a fully open panel.
    driver.Advance(closing);
    driver.Click("TLMN/GuidePanel/Board/ButtonClose");
    driver.Advance(closing - 0.1f);
    EXPECT_FALSE(MiniGameButton().ActiveSelf());
    EXPECT_TRUE(driver.IsActive("TLMN/GuidePanel"));
    // closing - 0.1 + 0.2 puts the clock 0.1 s past the end of the animation.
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

// The popups the table opens, as stand-ins that count their openings.
class TienLenScreenPopupTests : public TienLenScreenTests {
protected:
    TienLenScreenPopupTests() {
        shell::PopupTemplates::Clear();
        for (shell::PopupType type : {shell::PopupType::ChatPopup, shell::PopupType::PlayerProfile,
                                      shell::PopupType::Setting, shell::PopupType::AnotherPlayerInfo}) {
            popuptest::RegisterRecordingPopup(shell::PopupList::Kept, "Popup" + std::to_string(static_cast<int>(type)),
                                              type);
        }
    }
    ~TienLenScreenPopupTests() override { shell::PopupTemplates::Clear(); }

    popuptest::RecordingPopup& Popup(shell::PopupType type) {
        // The cast is unchecked and holds just for the four types registered in the constructor.
        return static_cast<popuptest::RecordingPopup&>(*shell::PopupManager::Instance()->GetPopup(type));
    }
};

TEST_F(TienLenScreenPopupTests, TheFramesButtonsAndATakenSeatOpenTheirPopups) {
    Enter(FourPlayers(0));
    const std::pair<const char*, shell::PopupType> buttons[] = {
        {"TLMN/ButtonChat", shell::PopupType::ChatPopup},
        {"TLMN/ButtonMyInfo", shell::PopupType::PlayerProfile},
        {"TLMN/ButtonSetting", shell::PopupType::Setting},
    };
    for (const auto& [button, type] : buttons) {
        driver.Click(button);
        EXPECT_EQ(shell::PopupManager::Instance()->currentPopup, type) << button;
        EXPECT_EQ(Popup(type).opened, 1) << button;
        EXPECT_TRUE(Popup(type).lastArgs.empty()) << button;
        Popup(type).Close();
        // Gives the closed popup time to go before the next button is clicked.
        driver.Advance(1);
    }

    driver.Click("TLMN/Seats/Seat2");
    auto& profile = Popup(shell::PopupType::AnotherPlayerInfo);
    ASSERT_EQ(profile.opened, 1);
    ASSERT_EQ(profile.lastArgs.size(), 1u);
    // any_cast needs the exact type, so the player id has to be passed as a 64-bit integer; an int
    // of the same value would throw.
    EXPECT_EQ(std::any_cast<std::int64_t>(profile.lastArgs[0]), 1002); // "chi" at server seat 2
}

} // namespace
