/*
 * Builds the surroundings a sign-in test needs and offers the helpers to act on the popup and to
 * look at what was sent. The constructor puts fakes and overrides into process-wide singletons and
 * the destructor takes them out again, so tests in one process don't see each other's state. The
 * usual order is to script `server`, call ShowPopup, act with Type and Press, wait with Until or
 * UntilSent, and then read frames through Sent. Waiting goes through ticks of the driver, so a
 * condition is to be awaited by these helpers and not by sleeping.
 */
#pragma once

#include "casino/BuildSettings.h"
#include "core/net/CommandCodes.h"
#include "core/net/GameClient.h"
#include "core/net/Loom.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/account/ModuleUIAuthentication.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/FakeAppleSignIn.h"
#include "platform/services/FakeSocialSignIn.h"
#include "platform/services/FakeWebView.h"
#include "platform/services/Platform.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/Device.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Canvas.h"
#include "shell/l10n/Localize.h"
#include "shell/overlay/OverlayAlerts.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TickUntil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace signintest {

using testsupport::Frame;
using testsupport::FrameReader;

// Tests name commands by text and the number is looked up in the client's own table, so a
// renumbered command needs no change here.
inline std::uint16_t Code(const char* name) {
    return core::CommandCodes::Instance().CodeNumberOf(name);
}

// Paths start at a root node. "Canvas" is made by the SignIn scene below, while "PopupManager" can
// be found under that name only after ShowPopup has called Init.
inline constexpr const char* kPopup = "Canvas/ModuleUIAuthentication";
inline constexpr const char* kLogin = "Canvas/ModuleUIAuthentication/Board/LoginUIControl";
inline constexpr const char* kSignUp = "Canvas/ModuleUIAuthentication/Board/SignUpUIControl";
inline constexpr const char* kQuickPlay = "Canvas/ModuleUIAuthentication/QuickPlayButton";
inline constexpr const char* kBusy = "PopupManager/Processing";
inline constexpr const char* kToast = "PopupManager/Toast/Board/Text";
inline constexpr const char* kChildNotice = "PopupManager/ChildNotification/Board/Content";
inline constexpr const char* kNotice = "PopupManager/Notification/Board/Content";

// The sign-in popup on a canvas of a scene of its own, with the popup manager, the scene loader and the
// connection's alerts as the start scene has them; the game server is the scripted loopback server, and the
// credential store lives in memory.
class SignInFixture : public testing::Test {
protected:
    static constexpr const char* kDomain = "game.example.com";

    SignInFixture() {
        // Work left in the queue by an earlier test goes first, before it could run against the
        // state set up below.
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        core::SessionState::LoginType = core::LoginType::None;
        engine::Log::SetQuiet(true);
        // Keeps the preferences off the disk. Tests count on starting without any keys, as their
        // HasKey checks show.
        store::Settings::Open(":memory:");
        credentials = &InstallCredentials(true);
        // Never the desktop's browser from a test.
        webView = &services::Platform::Install<services::WebView>(std::make_unique<services::FakeWebView>());
        engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
        shell::Localize::ResetForTests();
        shell::PopupTemplates::Clear();
        shell::RegisterPopupManagerTemplate();
        shell::RegisterSceneManagerTemplate();
        shell::RegisterLoadingScene();
        shell::InstallOverlayAlertsAndAvatars();
        // A bare root is enough, since the tests look just at the name of the active scene.
        engine::SceneManager::Register("Loading", [](engine::SceneBuilder& scene) { scene.CreateRoot("Loading"); });
        // The builder runs when the scene is loaded, not here, so each load makes a new canvas
        // with a new popup.
        engine::SceneManager::Register("SignIn", [](engine::SceneBuilder& scene) {
            engine::Node& canvas = scene.CreateRoot("Canvas");
            canvas.Rect().Stretch();
            canvas.AddComponent<ui::Canvas>();
            canvas.AddChild(lobby::BuildModuleUIAuthentication());
        });
        core::ServerAddress::OverrideServiceDomain(kDomain);
        // `server` is a member and therefore already constructed when this body runs, so its URL
        // is known.
        core::ServerAddress::OverrideGameServerUrl(server.Url("/websocket"));
    }
    ~SignInFixture() override {
        // The client goes first, while `server` and `driver` still exist; members are destroyed
        // after this body has finished.
        core::NetworkHub::DropClient();
        core::ServerAddress::ResetOverrides();
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        core::SessionState::LoginType = core::LoginType::None;
        services::Platform::Reset();
        store::CredentialStore::Install(nullptr);
        shell::PopupTemplates::Clear();
        shell::Localize::ResetForTests();
        engine::Log::SetQuiet(false);
    }

    // The reference is taken before the move, which leaves `fresh` empty. It is good for as long
    // as this store stays installed, so a test that installs another must update `credentials`.
    // With `reachable` false the store behaves like a system without protected storage.
    static store::MemoryCredentialStore& InstallCredentials(bool reachable) {
        auto fresh = std::make_unique<store::MemoryCredentialStore>(reachable);
        store::MemoryCredentialStore& installed = *fresh;
        store::CredentialStore::Install(std::move(fresh));
        return installed;
    }

    // The popup as the start-up shows it, with its entrance played out.
    lobby::ModuleUIAuthentication& ShowPopup() {
        driver.LoadScene("SignIn");
        shell::PopupManager::Instance()->Init(); // the start-up's step, which names the manager's object
        driver.Frames(1);
        // Looked up anew in the scene just loaded; a reference from an earlier ShowPopup must not
        // be used after another call.
        auto& popup = driver.Component<lobby::ModuleUIAuthentication>(kPopup);
        popup.Show();
        driver.Advance(1.0);
        return popup;
    }

    bool Until(const std::function<bool()>& condition) { return testsupport::TickUntil(driver, condition); }

    // Waits until the client has sent `count` frames and the engine has run what came back.
    bool UntilSent(size_t count) {
        // The count covers all commands since the server started, not those since the last wait: a
        // registration followed by its login needs 2.
        bool arrived = Until([&] { return server.Received().size() >= count; });
        driver.Frames(3);
        return arrived;
    }

    // Every call makes new readers that stand at the first field, so reading a frame in one place
    // doesn't move it on for a later call.
    std::vector<FrameReader> Sent(const char* name) const {
        std::vector<FrameReader> frames;
        for (auto& bytes : server.ReceivedWithCode(Code(name))) {
            frames.emplace_back(bytes);
        }
        return frames;
    }

    static std::string ClientTag() { return std::string(kDomain) + "-" + casino::build::kAppVersion; }
    static std::string DeviceId() { return store::Device::DeviceId(); }

    // The reply of every login command: the user id, then three texts the client does not use.
    static void LoginReply(Frame& f, std::int64_t userId) { f.Long(userId).Ascii("x").Unicode("y").Unicode("z"); }

    // The popup manager may not be there yet, so the node is looked for before its state is asked.
    bool Busy() const { return driver.Find(kBusy) && driver.IsActive(kBusy); }
    std::string Field(const char* form, const char* name) const { return driver.Text(std::string(form) + "/" + name); }
    void Type(const char* form, const char* name, const std::string& text) {
        driver.Type(std::string(form) + "/" + name, text);
    }
    void Press(const char* form, const char* name) { driver.Click(std::string(form) + "/" + name); }

    // Ticks until the scene is active, so calling it moves the test's time on.
    bool InLoadingScene() {
        return Until([] { return engine::Scenes::ActiveName() == "Loading"; });
    }

    // Declared before `driver` and so destroyed after it: the server outlasts the scenes that talk
    // to it.
    testsupport::ScriptedServer server;
    engine::TestDriver driver;
    // Neither pointer owns its object. The credential store and the platform registry hold them,
    // and the destructor above removes both.
    store::MemoryCredentialStore* credentials = nullptr;
    services::FakeWebView* webView = nullptr;
};

} // namespace signintest
