/*
 * Tests the canvas scaling, the game manager's start-up settings, the panel that is kept as a
 * single copy, and the start of the push service, with a new engine for each case. Where a
 * component works in two stages, the test looks once right after its node has entered the engine
 * and again after the first frame, so moving work from one stage to the other breaks it.
 */
#include "casino/BuildSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/Platform.h"
#include "platform/services/PushService.h"
#include "platform/testing/TestDriver.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/LoadingUIPanel.h"
#include "shell/scenes/PushInit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CanvasHelperTests, ScreensUpToSixteenByNineMatchTheWidthWiderOnesTheHeight) {
    struct Case {
        engine::Vec2 screen;
        float match;
    };
    const std::vector<Case> cases{
        {{1920, 1080}, 0}, {{1280, 720}, 0},  {{1024, 768}, 0},  {{1601, 900}, 0}, // 1.7788 is cut to 1.77
        {{1790, 1000}, 1}, {{2400, 1080}, 1}, {{2532, 1170}, 1},
    };
    for (const Case& c : cases) {
        engine::TestDriver driver;
        driver.GetEngine().SetScreenSize(c.screen);
        // Neither of the expected results, so a helper that sets nothing fails in every case.
        driver.GetEngine().SetMatchWidthOrHeight(0.5f);
        driver.GetEngine().CreateRoot("Canvas").AddComponent<shell::CanvasHelper>();
        EXPECT_EQ(driver.GetEngine().MatchWidthOrHeight(), c.match) << c.screen.x << " x " << c.screen.y;
    }
}

TEST(GameManagerTests, ItShowsItsDebugObjectOnlyInATestBuildAndPacesSixtyFramesWithTheScreenAwake) {
    for (bool isTest : {false, true}) {
        engine::TestDriver driver;
        // The node is built outside the engine, so isTest and debug are in place before AddRoot
        // brings the manager to life. Set any later, they would miss the decision about the debug
        // object.
        auto node = engine::Node::Create("GameManager");
        engine::Node& debug = node->CreateChild("Debug");
        debug.SetActive(false);
        auto& manager = node->AddComponent<shell::GameManager>();
        manager.isTest = isTest;
        manager.debug = &debug;
        driver.GetEngine().SetScreenSize({1280, 720});
        // A rate other than 60, so the check below proves that the manager wrote it. The write
        // comes with the first frame, as does keeping the screen awake.
        driver.GetEngine().GetClock().targetFrameRate = 30;
        driver.GetEngine().AddRoot(std::move(node));
        EXPECT_EQ(debug.ActiveSelf(), isTest);
        EXPECT_FALSE(engine::Application::ScreenNeverSleeps());
        driver.Frames(1);
        EXPECT_TRUE(engine::Application::ScreenNeverSleeps());
        EXPECT_EQ(driver.GetEngine().GetClock().targetFrameRate, 60);
    }
}

TEST(LoadingUIPanelTests, OneCopyOutlivesScenesHiddenAndASecondIsDestroyedAtOnce) {
    engine::TestDriver driver;
    engine::SceneManager::Register("PanelScene", [](engine::SceneBuilder& scene) {
        scene.CreateRoot("Canvas").CreateChild("LoadingUIPanel").AddComponent<shell::LoadingUIPanel>();
    });
    driver.LoadScene("PanelScene");
    // The scene creates the panel below "Canvas", yet it is found at the top: it moved itself
    // there to outlive the scene.
    engine::Node* first = driver.Find("LoadingUIPanel");
    ASSERT_NE(first, nullptr) << "the panel is a root of its own";
    EXPECT_TRUE(first->ActiveSelf());
    driver.Frames(1);
    EXPECT_FALSE(first->ActiveSelf());

    first->SetActive(true);
    driver.LoadScene("PanelScene");
    EXPECT_EQ(driver.Find("Canvas/LoadingUIPanel"), nullptr) << "the second copy is gone";
    // The second copy must not take over the static instance while it is being destroyed, or Show
    // and Close would lose the first one.
    ASSERT_EQ(shell::LoadingUIPanel::instance.Get(), first->GetComponent<shell::LoadingUIPanel>());
    shell::LoadingUIPanel::Show();
    EXPECT_TRUE(first->ActiveSelf()) << "Show does nothing";
    shell::LoadingUIPanel::Close();
    EXPECT_FALSE(first->ActiveSelf());
}

TEST(PushInitTests, AtItsFirstFrameThePushServiceStartsWithTheBuildsIdAndSystemNotifications) {
    // Platform owns the fake service, so this reference is good only until Reset at the end of the
    // test. Reset also keeps the fake out of later tests.
    auto& push = services::Platform::Install<services::PushService>(std::make_unique<services::FakePushService>());
    engine::TestDriver driver;
    driver.GetEngine().CreateRoot("Push").AddComponent<shell::PushInit>();
    EXPECT_TRUE(push.calls.empty());
    driver.Frames(1);
    // The vector fixes the order of the calls as well as their content.
    EXPECT_EQ(push.calls, (std::vector<std::string>{std::string("start ") + casino::build::kPushAppId,
                                                    "display notification", "location off"}));
    services::Platform::Reset();
}

} // namespace
