#pragma once

#include "casino/BuildSettings.h"
#include "core/net/CommandCodes.h"
#include "core/net/GameClient.h"
#include "core/net/Loom.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/TestDriver.h"
#include "shell/dock/MiniGameDockPrefab.h"
#include "shell/l10n/LanguageManagerTemplate.h"
#include "shell/l10n/Localize.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TickUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace overlaytest {

using testsupport::Frame;
using testsupport::FrameReader;

inline std::uint16_t Code(const char* name) {
    return core::CommandCodes::Instance().CodeNumberOf(name);
}

// The overlay in a headless engine, and a client connected to the scripted loopback server when a test asks.
class OverlayFixture : public testing::Test {
protected:
    OverlayFixture() {
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        engine::Log::SetQuiet(true);
        engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
        shell::RegisterLanguageManagerTemplate();
        shell::Localize::SetCurrentLanguage(shell::Language::Vietnamese);
        shell::RegisterMiniGameDock();
        shell::RegisterOverlay();
        shell::RegisterLoadingScene();
        // Without the scene loader's template the overlay's first frame moves nowhere; LoadOverlayInLobby adds it.
        engine::Resources::Unregister("Managers/SceneManager");
        shell::RegisterGameManagerTemplate();
        shell::RegisterPopupManagerTemplate();
        engine::SceneManager::Register("Lobby", [](engine::SceneBuilder& scene) { scene.CreateRoot("Lobby"); });
        engine::SceneManager::Register("StartScene", [](engine::SceneBuilder& scene) { scene.CreateRoot("Start"); });
    }
    ~OverlayFixture() override {
        core::NetworkHub::DropClient();
        core::ServerAddress::ResetOverrides();
        core::Loom::DiscardQueued();
        core::SessionState::Clear();
        engine::Log::SetQuiet(false);
    }

    // Loads the Loading scene and runs the overlay's first frame, which starts the dock and the move to the lobby.
    shell::LoadingControl& LoadOverlay() {
        driver.LoadScene(shell::kLoadingScene);
        driver.Frames(1);
        return *shell::LoadingControl::instance;
    }
    // With the scene loader: the overlay's first frame, and then the lobby's arrival through the loading screen
    // (2 s and more).
    shell::LoadingControl& LoadOverlayInLobby() {
        shell::RegisterSceneManagerTemplate();
        shell::LoadingControl& overlay = LoadOverlay();
        auto loader = shell::QJSceneManager::SceneManager::Instance();
        EXPECT_TRUE(Until([&] { return loader->CurrentScene == "Lobby"; }));
        return overlay;
    }

    bool Until(const std::function<bool()>& condition) { return testsupport::TickUntil(driver, condition); }

    // A signed-in client on the scripted server.
    core::GameClient& Connect() {
        core::ServerAddress::OverrideGameServerUrl(server.Url("/websocket"));
        core::GameClient& client = core::NetworkHub::CreateClient();
        driver.GetEngine().Routines().Start(nullptr, client.GetSocket().Connect());
        EXPECT_TRUE(Until([&] { return client.GetSocket().Connected(); }));
        core::SessionState::LoggedIn = true;
        return client;
    }

    // Waits until everything the server sent before has been handled, through a push of a code of its own.
    bool Sync() {
        core::GameClient* client = core::NetworkHub::Client();
        if (!client) {
            return false;
        }
        const int expected = ++markersSent_;
        if (!markerOwner_) {
            markerOwner_ = &engine::CreateRoot("SyncMarker");
            engine::DontDestroyOnLoad(*markerOwner_);
        }
        client->AddHandler({kMarker >> 8, kMarker & 0xFF}, *markerOwner_,
                           [this](core::IncomingMessage&) { ++markersSeen_; });
        server.Push(Frame(kMarker));
        return Until([&] { return markersSeen_ >= expected; });
    }

    // Frames of one command the client sent; reads start after the code.
    std::vector<FrameReader> Sent(const char* name) const {
        std::vector<FrameReader> frames;
        for (auto& bytes : server.ReceivedWithCode(Code(name))) {
            frames.emplace_back(bytes);
        }
        return frames;
    }
    // The commands the client sent, by name, in order.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (auto& bytes : server.Received()) {
            FrameReader reader(bytes);
            names.push_back(core::CommandCodes::Instance().NameOf(reader.Code()));
        }
        return names;
    }

    static constexpr std::uint16_t kMarker = 999;

    testsupport::ScriptedServer server;
    engine::TestDriver driver;

private:
    engine::Ref<engine::Node> markerOwner_;
    int markersSent_ = 0;
    int markersSeen_ = 0;
};

} // namespace overlaytest
