/*
 * Tests what the back key does in the lobby, depending on what is in front. An open popup takes
 * the press; without one the press goes to the panel stack, which opens the main screen first and
 * asks about leaving next. The fixture registers simple replacements for the shop popup and the
 * main screen, then loads the real lobby scene. The last test follows SceneMain::instance as
 * scenes come and go.
 */
#include "lobby/lobby/LobbyScene.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/AnimatorUGUIPanel.h"
#include "shell/ui/PanelUGUIControl.h"
#include "tests/shell/ui/PopupFixture.h"

#include <gtest/gtest.h>

namespace {

using shell::PopupType;
using shell::WindowType;

// Adds no behaviour, so what the tests see of the main screen comes from the panel control and the
// base class.
class PlainPanel : public shell::AnimatorUGUIPanel {};

class LobbyBackKeyTests : public popuptest::PopupFixture {
protected:
    LobbyBackKeyTests() {
        popuptest::RegisterRecordingPopup(shell::PopupList::Kept, "Shop", PopupType::ShopPopup);
        // The resource is a function that builds a new node on request. The window type set on its
        // panel is the value the tests later compare with currentWindow.
        engine::Resources::Register("UI/MainScreen", [] {
            auto node = engine::Node::Create("MainScreen");
            node->Rect().Stretch();
            node->AddComponent<PlainPanel>().windowType = WindowType::MainScreen;
            return node;
        });
        lobby::RegisterLobbyScene();
        Manager();
        // The registrations above must be complete before the scene is loaded.
        driver.LoadScene("Lobby");
        driver.Frames(1);
    }
    // Resources are registered for the whole process, so the replacement is withdrawn before other
    // tests run.
    ~LobbyBackKeyTests() override { engine::Resources::Unregister("UI/MainScreen"); }

    // Dereferences the instance unchecked, so it may be called only while the lobby scene is
    // loaded.
    shell::PanelUGUIControl& Panels() { return *shell::SceneMain::instance->mainMenuCanvas->screenControl; }
};

TEST_F(LobbyBackKeyTests, WithAPopupInFrontTheBackKeyClosesEveryPopupAndDoesNothingElse) {
    Manager().ShowPopup(PopupType::ShopPopup);
    driver.Frames(1);
    driver.PressBack();
    EXPECT_EQ(Popup(PopupType::ShopPopup).closed, 1);
    EXPECT_EQ(Manager().currentPopup, PopupType::None);
    EXPECT_EQ(Panels().currentWindow, WindowType::None) << "the panel stack was not touched";
    EXPECT_FALSE(driver.IsActive("PopupManager/Notification"));
}

TEST_F(LobbyBackKeyTests, WithoutAPopupTheFirstPressOpensTheMainScreenAndTheSecondAsksToLeave) {
    driver.PressBack();
    EXPECT_EQ(Panels().currentWindow, WindowType::MainScreen);
    EXPECT_TRUE(driver.IsActive("Canvas/MainMenuCanvas/MainScreen"));
    EXPECT_EQ(Manager().currentPopup, PopupType::None);

    // The main screen opened by the first press is now the current window, and that is what turns
    // the same key into the question about leaving.
    driver.PressBack();
    EXPECT_EQ(Manager().currentPopup, PopupType::Notification);
    driver.Advance(0.5);
    EXPECT_EQ(driver.Text("PopupManager/Notification/Board/Content"), "Bạn có muốn thoát game?");
}

TEST_F(LobbyBackKeyTests, TheLobbyRootIsTheInstanceWhileItsSceneIsLoaded) {
    ASSERT_TRUE(shell::SceneMain::instance);
    EXPECT_EQ(&shell::SceneMain::instance->GetNode(), &driver.Get("Canvas"));
    engine::Node& stray = driver.GetEngine().CreateRoot("Stray");
    stray.AddComponent<shell::SceneMain>();
    EXPECT_EQ(&shell::SceneMain::instance->GetNode(), &driver.Get("Canvas")) << "a live instance stays";

    engine::SceneManager::Register("Elsewhere", [](engine::SceneBuilder& scene) { scene.CreateRoot("Elsewhere"); });
    driver.LoadScene("Elsewhere");
    // Leaving the lobby destroys its root, and the reference then reads as empty instead of
    // dangling. That lets the next lobby root take the place.
    EXPECT_FALSE(shell::SceneMain::instance);
    driver.LoadScene("Lobby");
    EXPECT_EQ(&shell::SceneMain::instance->GetNode(), &driver.Get("Canvas")) << "a destroyed one counts as none";
}

} // namespace
