/*
 * Drives the first scene frame by frame and checks its loading bar, the services it makes, the
 * first-game flag and the scene changes that follow. The fixture registers the app's scenes and
 * then puts bare Loading and Lobby scenes under the same names, so a chain ends in the lobby
 * without a server. Time moves only through the driver, which makes exact frame counts and
 * intermediate bar values testable. The loader's CurrentScene and LastScene are compared with the
 * scenes that the engine reports as loaded.
 */
#include "app/StartScene.h"

#include "app/Registration.h"
#include "casino/BuildSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Device.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/l10n/Localize.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/SceneLoadData.h"
#include "shell/scenes/SceneManager.h"
#include "shell/sound/SoundNewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::SceneId;
using Loader = shell::QJSceneManager::SceneManager;

constexpr const char* kSignIn = "Canvas/ModuleUIAuthentication";
constexpr const char* kPanel = "Canvas/LoadingPanel";
constexpr const char* kBar = "Canvas/LoadingPanel/Track/Inner/Fill";

// The overlay's scene as far as the scene chain goes: at its first frame it moves on to the lobby.
class MovesOnToTheLobby : public engine::Component {
protected:
    void Start() override { Loader::Instance()->LoadScene(SceneId::Lobby, true); }
};

class StartSceneTests : public testing::Test {
protected:
    StartSceneTests() {
        store::Settings::Open(":memory:");
        shell::Localize::ResetForTests();
        engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
        app::RegisterScenesAndPrefabs();
        app::RegisterServiceTemplates();
        // These two must come after the app's own registration, which also supplies scenes called
        // Loading and Lobby; registered earlier, they would not be the ones loaded.
        engine::SceneManager::Register("Loading", [](engine::SceneBuilder& scene) {
            scene.CreateRoot("Loading").AddComponent<MovesOnToTheLobby>();
        });
        engine::SceneManager::Register("Lobby", [](engine::SceneBuilder& scene) { scene.CreateRoot("Lobby"); });
    }
    ~StartSceneTests() override { shell::Localize::ResetForTests(); }

    // Looks the image up on each call, so no reference is held across a scene change.
    float Bar() const { return driver.Component<ui::Image>(kBar).FillAmount(); }
    std::string Active() const { return engine::Scenes::ActiveName(); }

    engine::TestDriver driver;
};

TEST_F(StartSceneTests, TheBarFillsExactlyInTwentyStepsAndTheSignInPopupShowsTwentyFramesAfterTheLoad) {
    driver.LoadScene(app::kStartScene);
    EXPECT_TRUE(driver.IsActive(kPanel));
    EXPECT_FLOAT_EQ(Bar(), 0);

    // Frame by frame: five steps (the fifth goes straight on to the first service), one for each service, a
    // frame at half, then ten steps to the end.
    const std::vector<float> expected{0.05f, 0.10f, 0.15f, 0.20f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f, 0.50f,
                                      0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f, 0.90f, 0.95f, 1.00f};
    // Checks frames 1 to 19 only; the twentieth is taken by itself below because the panel gives
    // way to the popup in it. Twenty steps fit into twenty frames because frame 5 makes two (0.20
    // to 0.30) and frame 10 makes none (0.50 stays).
    for (size_t frame = 0; frame + 1 < expected.size(); ++frame) {
        driver.Frames(1);
        // A tolerance is needed here, since repeated additions of 0.05f do not land exactly on the
        // decimal values listed.
        EXPECT_NEAR(Bar(), expected[frame], 1e-5) << "frame " << frame + 1;
        EXPECT_FALSE(driver.IsActive(kSignIn)) << "frame " << frame + 1;
    }
    driver.Frames(1);
    EXPECT_EQ(Bar(), 1.0f) << "twenty steps of 0.05 fill the bar exactly, never beyond";
    // The running sum ends slightly above 1 through float rounding, while the image's fill reads
    // exactly 1. Code that waits for the end must therefore not compare progress with 1 for
    // equality.
    EXPECT_GT(driver.Component<shell::SceneLoadData>("Canvas").progress, 1.0f);
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_TRUE(driver.IsActive(kSignIn));
    EXPECT_TRUE(driver.IsActive("Canvas/ModuleUIAuthentication/Board/LoginUIControl"));
    EXPECT_FALSE(driver.IsActive("Canvas/ModuleUIAuthentication/Board/SignUpUIControl"));

    // Ten more frames show that the bar stays put once the popup is up.
    driver.Frames(10);
    EXPECT_EQ(Bar(), 1.0f);
}

TEST_F(StartSceneTests, TheStartUpMakesTheServicesAndChoosesTheLanguage) {
    // Must be set before the scene loads, because the start-up picks the language from the device.
    store::Device::SetSystemLanguage("vi_VN");
    driver.LoadScene(app::kStartScene);
    driver.Frames(20);
    // Changed back before the checks, which shows that the language was chosen during the twenty
    // frames and is kept afterwards.
    store::Device::SetSystemLanguage("");
    EXPECT_TRUE(engine::FindObjectOfType<shell::GameManager>());
    EXPECT_TRUE(engine::FindObjectOfType<shell::SoundNewManager>());
    EXPECT_TRUE(engine::FindObjectOfType<Loader>());
    EXPECT_EQ(shell::Localize::CurrentLanguage(), shell::Language::Vietnamese);
    // With a start position of 0, rfind can match only at index 0, so this tests for a prefix; any
    // other text gives npos.
    EXPECT_EQ(shell::Localize::GetLocalizedString("tip_0").rfind("Mẹo", 0), 0u);
}

TEST_F(StartSceneTests, OnlyTheFirstStartUpAfterInstallationIsTheFirstGame) {
    driver.LoadScene(app::kStartScene);
    driver.Frames(20);
    EXPECT_TRUE(shell::GameManager::Instance()->isFirstGame);
    EXPECT_EQ(store::Settings::Instance().GetInt("FirstTime"), 1);

    // The settings were opened once, in the fixture's constructor, so the FirstTime value written
    // by the first start-up is still there for this one.
    driver.LoadScene(app::kStartScene);
    driver.Frames(20);
    EXPECT_FALSE(shell::GameManager::Instance()->isFirstGame);
}

TEST_F(StartSceneTests, TheSceneChainFromLaunchToTheLobbyAndBackToTheStart) {
    driver.LoadScene(app::kStartScene);
    driver.Frames(20);
    Loader& loader = *Loader::Instance();
    EXPECT_EQ(loader.CurrentScene, "");
    // Each scene as it comes in, with what the loader believes is shown at that moment.
    std::vector<std::string> chain;
    // The callback reads CurrentScene at the moment of loading, so each entry pairs the engine's
    // name with the loader's. A loader that updated its name late would show up as two different
    // words.
    engine::Connection watch = driver.GetEngine().Scenes().sceneLoaded.Connect(
        [&](const std::string& name) { chain.push_back(name + " " + Loader::Instance()->CurrentScene); });

    // The sign-in reply; the overlay's scene asks for the lobby at its first frame.
    loader.LoadScene(SceneId::Loading, true);
    // Already true before any frame has run: the loader names the intermediate scene within the
    // call itself.
    EXPECT_EQ(loader.CurrentScene, "sceneLoading");
    driver.Advance(5.0);
    EXPECT_EQ(chain, (std::vector<std::string>{"sceneLoading sceneLoading", "Loading Loading",
                                               "sceneLoading sceneLoading", "Lobby Lobby"}));
    // The scene in between is not remembered: from Loading through sceneLoading to Lobby,
    // LastScene is Loading.
    EXPECT_EQ(loader.LastScene, "Loading");

    // The disconnect routine: the whole start-up runs again.
    chain.clear();
    loader.LoadScene(SceneId::StartScene, true);
    EXPECT_EQ(loader.LastScene, "Lobby");
    // Long enough for both scenes to load, but short enough that the new start-up is still filling
    // its bar. A longer wait would break the two checks on panel and popup.
    driver.Advance(2.2);
    EXPECT_EQ(chain, (std::vector<std::string>{"sceneLoading sceneLoading", "StartScene StartScene"}));
    EXPECT_TRUE(driver.IsActive(kPanel));
    EXPECT_FALSE(driver.IsActive(kSignIn));
    driver.Frames(20);
    EXPECT_TRUE(driver.IsActive(kSignIn));
}

TEST_F(StartSceneTests, LoadTapToScenceLoadsTheNextSceneOnce) {
    driver.LoadScene(app::kStartScene);
    // One frame is enough for the start-up to have made the loader and the game manager used
    // below, while the bar is still near its beginning.
    driver.Frames(1);
    auto& root = driver.Component<shell::SceneLoadData>("Canvas");
    root.LoadTapToScence();
    EXPECT_EQ(Loader::Instance()->CurrentScene, "sceneLoading");
    EXPECT_TRUE(shell::GameManager::Instance()->isFirstGame);
    // A load copies CurrentScene into LastScene, as the move from Lobby in the chain test shows.
    // With this marker in place, a second load would leave "elsewhere" in LastScene.
    Loader::Instance()->CurrentScene = "elsewhere";
    root.LoadTapToScence();
    EXPECT_EQ(Loader::Instance()->LastScene, "") << "the second call was ignored";
    driver.Advance(5.0);
    EXPECT_EQ(Active(), "Lobby") << "Loading, then on to the lobby";
}

} // namespace
