/*
 * Feeds hand-made SDL events into SDL's queue and checks what they do to the widgets. A test loads
 * a scene, runs some frames so that it settles, pushes events and runs frames again, since a
 * pushed event has no effect until the frame loop polls for it. The fixture registers the client's
 * real scenes, prefabs and services, so the path under test is the one the client uses.
 */
#include "app/FrameLoop.h"
#include "app/Registration.h"
#include "app/StartScene.h"
#include "casino/BuildSettings.h"
#include "platform/engine/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/platform/store/ScopedEnv.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kUserName = "Canvas/ModuleUIAuthentication/Board/LoginUIControl/ipUsername";

// The client's own road from the window to the widgets: SDL events, the frame loop, the engine. The window is
// SDL's offscreen one, so this runs without a display.
class DesktopInputTests : public testing::Test {
protected:
    // The settings, language and template state is shared by the whole process, so it is reset
    // before anything is registered. Registration in turn comes before a test loads its first
    // scene. The driver already exists at this point, as members are built before the
    // constructor's body runs.
    DesktopInputTests() {
        store::Settings::Open(":memory:");
        shell::Localize::ResetForTests();
        shell::PopupTemplates::Clear();
        engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
        app::RegisterScenesAndPrefabs();
        app::RegisterServiceTemplates();
        renderer = std::make_unique<render::SdlRenderer>(driver.GetEngine());
    }
    ~DesktopInputTests() override {
        // The renderer was built on the driver's engine, so it goes while that engine is still
        // alive.
        renderer.reset();
        shell::PopupTemplates::Clear();
        shell::Localize::ResetForTests();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on an error. A failed ASSERT leaves only this helper; the test itself runs on, marked
    // as failed.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // A left click at the centre of a node, in the window's coordinates (y downwards).
    void ClickAt(const std::string& path) {
        engine::Vec2 at = driver.ScreenCenterOf(path);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            // The engine counts y upwards and SDL downwards: on a screen 720 high, a centre at y
            // 500 is clicked at 220.
            event.button.y = static_cast<int>(driver.GetEngine().ScreenSize().y - at.y);
            Push(event);
        }
    }

    void Key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            Push(event);
            RunFrames(1); // a press and its release in frames of their own, as a player's are
        }
    }

    void RunFrames(int frames) { app::RunFrameLoop(driver.GetEngine(), *renderer, {frames, std::nullopt}); }

    // Declared first, so the variable is set before the driver and the renderer are made and is
    // restored after both are gone.
    storetest::ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    engine::TestDriver driver;
    std::unique_ptr<render::SdlRenderer> renderer;
};

TEST_F(DesktopInputTests, AClickAndTypingInTheWindowReachTheSignInForm) {
    driver.LoadScene(app::kStartScene);
    RunFrames(20);
    // A form that has not appeared yet would make the click meaningless, so the test stops here
    // instead.
    ASSERT_TRUE(driver.IsActive(kUserName));

    ClickAt(kUserName);
    RunFrames(1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a small fixed array, so the copy is bounded by the array's size.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "anh");
    Push(text);
    RunFrames(1);
    EXPECT_EQ(driver.Text(kUserName), "anh");
}

TEST_F(DesktopInputTests, TheWindowsEscapeKeyIsTheLobbysBackKey) {
    driver.LoadScene("Lobby");
    RunFrames(1);
    auto& popups = *shell::PopupManager::Instance();
    popups.Init();
    shell::LanguageManager::Instance()->OpenAskSelectLanguage();
    // Establishes that the popup is open; otherwise the None expected after Escape would prove
    // nothing.
    ASSERT_EQ(popups.currentPopup, shell::PopupType::SelectLanguage);
    ASSERT_TRUE(driver.IsActive("PopupManager/SelectLanguage"));

    Key(SDLK_ESCAPE);
    EXPECT_EQ(popups.currentPopup, shell::PopupType::None);
    EXPECT_FALSE(driver.IsActive("PopupManager/SelectLanguage"));
}

} // namespace
