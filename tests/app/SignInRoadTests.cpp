/*
 * Runs the app from its first scene to the lobby, with a scripted server answering over a local
 * connection. The fixture sets up the process-wide state that the scenes read, and its destructor
 * puts it back, so the order of both matters. The test clicks quick play, lets the reply log the
 * player in and records the scenes that load from then on.
 */
#include "app/Registration.h"
#include "app/StartScene.h"
#include "casino/BuildSettings.h"
#include "core/net/CommandCodes.h"
#include "core/net/Loom.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/FakeWebView.h"
#include "platform/services/Platform.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TickUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The whole road of the app's own scenes: the first scene's start-up, the sign-in popup, quick play against the
// scripted server, the Loading scene with the overlay, then the lobby.
class SignInRoadTests : public testing::Test {
protected:
    // The members are built before this body runs, so the server already has a port when its URL
    // is installed in the last step.
    SignInRoadTests() {
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        engine::Log::SetQuiet(true);
        store::Settings::Open(":memory:");
        store::CredentialStore::Install(std::make_unique<store::MemoryCredentialStore>());
        services::Platform::Install<services::WebView>(std::make_unique<services::FakeWebView>());
        shell::Localize::ResetForTests();
        shell::PopupTemplates::Clear();
        engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
        app::RegisterScenesAndPrefabs();
        app::RegisterServiceTemplates();
        core::ServerAddress::OverrideGameServerUrl(server.Url("/websocket"));
    }
    // This body runs while server and driver are still alive, so the client is dropped before
    // either end of its connection goes away.
    ~SignInRoadTests() override {
        core::NetworkHub::DropClient();
        core::ServerAddress::ResetOverrides();
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        services::Platform::Reset();
        store::CredentialStore::Install(nullptr);
        shell::PopupTemplates::Clear();
        shell::Localize::ResetForTests();
        engine::Log::SetQuiet(false);
    }

    // Declared before the driver and so destroyed after it: the engine never outlives the server
    // it talks to.
    testsupport::ScriptedServer server;
    engine::TestDriver driver;
};

TEST_F(SignInRoadTests, QuickPlayFromTheFirstSceneReachesTheLobbyThroughTheLoadingScene) {
    const std::uint16_t loginNow = core::CommandCodes::Instance().CodeNumberOf("LOGIN_NOW");
    // The fields must be written in the order the client reads them. The leading long comes back
    // below as the user id, 100002.
    server.Expect(loginNow).Reply([](testsupport::Frame& f) { f.Long(100002).Ascii("").Unicode("").Unicode(""); });
    driver.LoadScene(app::kStartScene);
    driver.Frames(20);
    driver.Advance(1.0); // the board comes in, then the quick-play button
    driver.Click("Canvas/ModuleUIAuthentication/QuickPlayButton");

    std::vector<std::string> scenes;
    // Connected only after the first scene has loaded, so the expected list starts with the scene
    // that follows it.
    engine::Connection watch =
        driver.GetEngine().Scenes().sceneLoaded.Connect([&](const std::string& name) { scenes.push_back(name); });
    ASSERT_TRUE(testsupport::TickUntil(driver, [] { return engine::Scenes::ActiveName() == "Lobby"; }));
    EXPECT_TRUE(core::SessionState::LoggedIn);
    EXPECT_EQ(core::SessionState::UserId, 100002);
    // Each of the two moves passes through sceneLoading first, which is why that name appears
    // twice.
    EXPECT_EQ(scenes, (std::vector<std::string>{"sceneLoading", "Loading", "sceneLoading", "Lobby"}));
    EXPECT_EQ(server.ReceivedWithCode(loginNow).size(), 1u);
}

} // namespace
