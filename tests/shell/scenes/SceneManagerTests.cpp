/*
 * Tests the scene loader on marker scenes, by two routes. A direct load swaps the scene at the end
 * of the frame and leaves CurrentScene alone; a load through "sceneLoading" waits two seconds of
 * game time, then brings in the target and records it. The engine starts in "StartScene" while
 * CurrentScene says "Lobby", so the active scene and the loader's own record can be told apart.
 * Further tests follow what a load does on the side: the mini-game button, the music and the game
 * manager's routines.
 */
#include "shell/scenes/SceneManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "shell/l10n/Localize.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/sound/SoundNewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using shell::SceneId;
using Loader = shell::QJSceneManager::SceneManager;

// A scene with a single marker root named after it.
void RegisterMarkerScene(const std::string& name) {
    // The name is captured by value, because the builder runs at a later load, when the caller's
    // string is gone.
    engine::SceneManager::Register(name, [name](engine::SceneBuilder& scene) { scene.CreateRoot(name); });
}

class SceneManagerTests : public testing::Test {
protected:
    SceneManagerTests() {
        store::Settings::Open(":memory:");
        shell::Localize::ResetForTests();
        shell::RegisterSceneManagerTemplate();
        shell::RegisterGameManagerTemplate();
        shell::RegisterLoadingScene();
        for (const char* name : {"StartScene", "Lobby", "TableList"}) {
            RegisterMarkerScene(name);
        }
        driver.LoadScene("StartScene");
        Loader::Instance()->CurrentScene = "Lobby";
    }
    // The background clip is static, so without this a clip set by one test would still be there
    // in the next.
    ~SceneManagerTests() override { shell::SoundNewManager::SetBgmAudio(nullptr); }

    Loader& loader() { return *Loader::Instance(); }
    std::string Active() const { return engine::Scenes::ActiveName(); }

    // A stand-in for the overlay's mini-game button: a persistent node.
    engine::Node& MiniGameButton() {
        engine::Node& overlay = driver.GetEngine().CreateRoot("Overlay");
        // The button has to survive the scene changes under test; as part of the scene it would be
        // destroyed with it.
        engine::DontDestroyOnLoad(overlay);
        engine::Node& button = overlay.CreateChild("MiniGameButton");
        loader().miniGameButton = &button;
        return button;
    }

    engine::TestDriver driver;
};

TEST_F(SceneManagerTests, ADirectLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsCurrentScene) {
    loader().LoadScene(SceneId::TableList, false);
    EXPECT_EQ(Active(), "StartScene");
    driver.Frames(1);
    EXPECT_EQ(Active(), "TableList");
    // LastScene takes the value that CurrentScene had at the call. A direct load does not write
    // CurrentScene, so both read "Lobby" although the table list is active.
    EXPECT_EQ(loader().CurrentScene, "Lobby");
    EXPECT_EQ(loader().LastScene, "Lobby");
}

TEST_F(SceneManagerTests, TheLoadingScreenWaitsTwoSecondsOfGameTimeThenLoadsTheTargetInTheBackground) {
    // The wait runs on game time, so at a scale of 0 it would never end.
    engine::Time::SetTimeScale(0); // a frozen game is thawed by the loading screen
    loader().LoadScene(SceneId::TableList, true);
    EXPECT_EQ(loader().CurrentScene, "sceneLoading");
    EXPECT_EQ(loader().LastScene, "Lobby");
    driver.Frames(1);
    EXPECT_EQ(Active(), "sceneLoading");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // One frame and 1.95 s are still short of the two seconds; the next 0.2 s carry the clock past
    // them and leave room for the background load.
    driver.Advance(1.95);
    EXPECT_EQ(Active(), "sceneLoading");
    driver.Advance(0.2);
    EXPECT_EQ(Active(), "TableList");
    EXPECT_EQ(loader().CurrentScene, "TableList");
    EXPECT_EQ(loader().LastScene, "Lobby");
}

TEST_F(SceneManagerTests, ASceneWithoutAnEntryOnlyMovesLastSceneAndHidesTheMiniGameButton) {
    engine::Node& button = MiniGameButton();
    // The button is hidden even though no scene follows, and it stays hidden until another load is
    // asked for.
    loader().LoadScene(SceneId::GamePlay, true);
    driver.Frames(1);
    EXPECT_EQ(Active(), "StartScene");
    EXPECT_EQ(loader().CurrentScene, "Lobby");
    EXPECT_EQ(loader().LastScene, "Lobby");
    EXPECT_FALSE(button.ActiveSelf());
    loader().LoadScene(SceneId::Lobby, false);
    EXPECT_TRUE(button.ActiveSelf()) << "a later load shows it again";
}

TEST_F(SceneManagerTests, TheMiniGameButtonIsBackAsSoonAsTheTargetIsOnItsWay) {
    engine::Node& button = MiniGameButton();
    loader().LoadScene(SceneId::TableList, true);
    EXPECT_FALSE(button.ActiveSelf());
    driver.Advance(1.9);
    EXPECT_FALSE(button.ActiveSelf());
    // 1.9 + 0.15 = 2.05 s: the wait is over and the load has begun, but the target is not active
    // yet. The button therefore returns with the start of the load, not with its end.
    driver.Advance(0.15);
    EXPECT_EQ(Active(), "sceneLoading");
    EXPECT_TRUE(button.ActiveSelf()) << "shown while the target still loads";
}

TEST_F(SceneManagerTests, WithoutAnOverlayNothingIsHiddenOrShown) {
    engine::Node& stray = driver.GetEngine().CreateRoot("NotTheButton");
    // An inactive node that nobody gave to the loader. With no button set, a load has to go
    // through without one.
    stray.SetActive(false);
    loader().LoadScene(SceneId::Lobby, false);
    driver.Frames(1);
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_FALSE(loader().miniGameButton);
}

TEST_F(SceneManagerTests, ALoadSetsTheScenesMusicAndStopsTheGameSettingsRoutines) {
    auto clip = std::make_shared<audio::AudioClip>("LobbyMusic", 60.0);
    for (auto& entry : loader().listScene) {
        if (entry.nameScene == SceneId::Lobby) {
            entry.bgmAudio = clip;
        }
    }
    bool ran = false;
    // The lambda is kept in a variable because a coroutine reaches its captures through the
    // closure object; a temporary would be gone when the routine resumes.
    auto late = [&ran]() -> engine::Routine {
        co_await engine::Seconds{0.5f};
        ran = true;
    };
    shell::GameManager::Instance()->StartRoutine(late());
    loader().LoadScene(SceneId::Lobby, false);
    // Twice the routine's delay of 0.5 s, so ran could stay false only because the load stopped
    // the routine.
    driver.Advance(1.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(shell::SoundNewManager::BgmAudio(), clip);
}

TEST_F(SceneManagerTests, EveryLoadableSceneHasAnEntryAndGamePlayAndNoneHaveNone) {
    // The loop reaches every scene only while the ids count up from 0 without gaps and None is the
    // highest.
    for (int value = 0; value <= static_cast<int>(SceneId::None); ++value) {
        auto id = static_cast<SceneId>(value);
        bool expected = id != SceneId::GamePlay && id != SceneId::None;
        EXPECT_EQ(loader().EntryOf(id) != nullptr, expected) << shell::SceneName(id);
    }
}

TEST(SceneIdTests, MemberNamesAreTheSceneNames) {
    EXPECT_EQ(shell::SceneName(SceneId::StartScene), "StartScene");
    EXPECT_EQ(shell::SceneName(SceneId::sceneLoading), "sceneLoading");
    EXPECT_EQ(shell::SceneName(SceneId::XocDia), "XocDia");
    // A number without a member gives an empty name. In the other direction an unknown name gives
    // nullopt, and case counts.
    EXPECT_EQ(shell::SceneName(static_cast<SceneId>(19)), "");
    EXPECT_EQ(shell::SceneIdOfName("Lobby"), SceneId::Lobby);
    EXPECT_EQ(shell::SceneIdOfName("lobby"), std::nullopt);
}

} // namespace
