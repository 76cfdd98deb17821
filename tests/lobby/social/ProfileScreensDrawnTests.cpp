#include "lobby/social/ChartControl.h"
#include "lobby/social/ChartControlPrefab.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/lobby/social/SocialOnDemoPeerFixture.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <string>

namespace {

using rendertest::Rgba;

// The profile, the match history and the chart on the demo peer's lobby, drawn offscreen (ScreenDrawer) and
// checked at a few points.
class ProfileScreensDrawnTests : public socialtest::SocialOnDemoPeerFixture {
protected:
    ProfileScreensDrawnTests() {
        shell::RegisterAvatarPictures(driver.GetEngine());
        lobby::RegisterChartPictures(driver.GetEngine());
    }

    std::unique_ptr<rendertest::Screenshot> Draw(const std::string& name) { return shots.Draw(name); }
    engine::Rect Where(const std::string& path) { return driver.Get(path).Rect().WorldRect(); }

    rendertest::ScreenDrawer shots{driver};
};

bool IsGold(Rgba p) {
    return p.r > 200 && p.g > 150 && p.b < 140;
}

TEST_F(ProfileScreensDrawnTests, TheOwnProfileShowsItsRowsAvatarAndButtons) {
    driver.Click(std::string(lobbytest::kTopBar) + "/AvatarElement");
    const std::string board = "PopupManager/PlayerProfile/Board/";
    ASSERT_TRUE(Until([&] { return driver.Text(board + "accountNameStrip/accountName") == "khach_demo"; }));
    driver.Advance(0.5);
    auto shot = Draw("profile.png");
    EXPECT_GT(shot->Count(Where(board + "goldValueStrip/goldValue"), IsGold), 200) << "the Gold in gold";
    EXPECT_GT(shot->Count(Where(board + "updatePhoneBtn"), [](Rgba p) { return p.g > 120 && p.r < 80; }), 5000);
}

TEST_F(ProfileScreensDrawnTests, TheMatchHistoryListsTheDaysPlays) {
    driver.Click(std::string(lobbytest::kTopBar) + "/AvatarElement");
    ASSERT_TRUE(Until([&] { return driver.IsActive("PopupManager/PlayerProfile"); }));
    driver.Advance(0.5);
    driver.Click("PopupManager/PlayerProfile/Board/historyBtn");
    const char* rows = "PopupManager/GameHistory/Board/Rows/Scroll View/Content";
    ASSERT_TRUE(Until([&] { return ActiveChildren(rows) == 5; }));
    driver.Advance(1.2);
    auto shot = Draw("match-history.png");
    EXPECT_GT(shot->Count(Where(rows), IsGold), 300) << "the amounts";
}

TEST_F(ProfileScreensDrawnTests, TheChartShowsItsTabsGamesAndRows) {
    // The chart's shade lets the lobby's backdrop show, and the lobby's tip banner, which plays for its first
    // seconds, is none of the parts the lobby slides away: the picture is of the chart over the settled lobby.
    driver.Advance(3);
    ASSERT_FALSE(driver.IsActive("Canvas/MainMenuCanvas/EnterGameControl")) << "the lobby's tip has played";
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonChart");
    const char* rows = "LoadingControl/Panels/TopPlayerPanel/List/Rows/Scroll View/Content";
    ASSERT_TRUE(Until([&] { return ActiveChildren(rows) == 8; }));
    driver.Advance(1);
    auto shot = Draw("top-player-chart.png");
    EXPECT_GT(shot->Count(Where("LoadingControl/Panels/TopPlayerPanel/Tabs/Tab2"), IsGold), 5000) << "the chosen tab";
    EXPECT_LT(shot->Count(Where("LoadingControl/Panels/TopPlayerPanel/Tabs/Tab0"), IsGold), 1000);
}

} // namespace
