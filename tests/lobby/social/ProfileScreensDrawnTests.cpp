#include "lobby/social/ChartControl.h"
#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ChatEmojiPainter.h"
#include "platform/render/SdlRenderer.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/lobby/social/SocialOnDemoPeerFixture.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/store/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using rendertest::Rgba;

// The profile, the match history and the chart on the demo peer's lobby, drawn offscreen at 1280 × 720 by the
// real renderer and checked at a few points. With CASINO_SCREENSHOT_DIR set, the frames are also kept there.
class ProfileScreensDrawnTests : public socialtest::SocialOnDemoPeerFixture {
protected:
    ProfileScreensDrawnTests() {
        shell::RegisterAvatarPictures(driver.GetEngine());
        lobby::RegisterChartPictures(driver.GetEngine());
        render::SdlRendererOptions options;
        options.width = 1280;
        options.height = 720;
        options.offscreen = true;
        renderer = std::make_unique<render::SdlRenderer>(driver.GetEngine(), options);
    }
    ~ProfileScreensDrawnTests() override { renderer.reset(); }

    std::unique_ptr<rendertest::Screenshot> Draw(const std::string& name) {
        driver.Frames(2);
        std::string path = (folder.Path() / name).string();
        if (!renderer->Screenshot(path)) {
            throw std::runtime_error("no screenshot");
        }
        if (const char* keep = std::getenv("CASINO_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return std::make_unique<rendertest::Screenshot>(path, driver.GetEngine().CanvasScale());
    }
    engine::Rect Where(const std::string& path) { return driver.Get(path).Rect().WorldRect(); }

    storetest::TempFolder folder;
    std::unique_ptr<render::SdlRenderer> renderer;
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
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonChart");
    const char* rows = "LoadingControl/Panels/TopPlayerPanel/List/Rows/Scroll View/Content";
    ASSERT_TRUE(Until([&] { return ActiveChildren(rows) == 8; }));
    driver.Advance(1);
    auto shot = Draw("top-player-chart.png");
    EXPECT_GT(shot->Count(Where("LoadingControl/Panels/TopPlayerPanel/Tabs/Tab2"), IsGold), 5000)
        << "the chosen tab";
    EXPECT_LT(shot->Count(Where("LoadingControl/Panels/TopPlayerPanel/Tabs/Tab0"), IsGold), 1000);
}

} // namespace
