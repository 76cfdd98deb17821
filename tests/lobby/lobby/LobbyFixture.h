#pragma once

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/lobby/LobbyControl.h"
#include "lobby/lobby/LobbyScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Settings.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/shell/ui/PopupFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lobbytest {

using overlaytest::Code;
using testsupport::Frame;
using testsupport::FrameReader;

inline constexpr std::int64_t kUserId = 100002;
inline constexpr const char* kTopBar = "Canvas/MainMenuCanvas/TopBar";
inline constexpr const char* kGames = "Canvas/MainMenuCanvas/GameMenu/Games";
inline constexpr const char* kNotice = "PopupManager/Notification/Board/Content";
// Where the connection's alerts show.
inline constexpr const char* kChildNotice = "PopupManager/ChildNotification/Board/Content";

// The popups the lobby opens, each a recording popup of its type.
inline constexpr shell::PopupType kLobbyPopups[] = {
    shell::PopupType::ShopPopup,    shell::PopupType::PlayerProfile, shell::PopupType::Setting,
    shell::PopupType::MiniPoker,    shell::PopupType::DaoMo,         shell::PopupType::TaiXiu,
    shell::PopupType::BauCua,       shell::PopupType::HaiTac,        shell::PopupType::Attendance,
    shell::PopupType::MailBox,      shell::PopupType::FeedBack,      shell::PopupType::Event,
    shell::PopupType::NewbieReward, shell::PopupType::SpecialEvent,
};

// The lobby as a signed-in player reaches it: the overlay of the Loading scene, the scene loader and the popup
// manager, a client connected to the scripted loopback server, and the lobby scene loaded through the loading
// screen. The scenes the lobby leads to are empty stand-ins.
class LobbyFixture : public overlaytest::OverlayFixture {
protected:
    LobbyFixture() {
        store::Settings::Open(":memory:");
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
        shell::SoundNewManager::Instance()->Init();
        // The lobby's own requests only: no dock following the Tài Xỉu rounds.
        engine::Resources::Unregister(shell::kMiniGameDockPrefab);
        shell::RegisterSceneManagerTemplate();
        for (shell::PopupType type : kLobbyPopups) {
            popuptest::RegisterRecordingPopup(shell::PopupList::Kept, "Popup" + std::to_string(static_cast<int>(type)),
                                              type);
        }
        lobby::RegisterLobbyScene();
        for (const char* name : {"TableList", "Dragon"}) {
            engine::SceneManager::Register(name, [name](engine::SceneBuilder& scene) { scene.CreateRoot(name); });
        }
    }
    ~LobbyFixture() override {
        core::NetworkHub::DropClient();
        core::SessionState::CurrentGameCode.clear();
        core::SessionState::CurrentPlace.clear();
        shell::PopupTemplates::Clear();
    }

    // A client signed in as kUserId on the scripted server.
    core::GameClient& Connect() {
        core::GameClient& client = OverlayFixture::Connect();
        core::SessionState::UserId = kUserId;
        return client;
    }

    // The popup manager, named by its start-up step as the app does.
    shell::PopupManager& Manager() {
        if (!managerMade_) {
            shell::PopupManager::Instance()->Init();
            managerMade_ = true;
            driver.Frames(1);
        }
        return *shell::PopupManager::Instance();
    }
    popuptest::RecordingPopup& Popup(shell::PopupType type) {
        auto* popup = dynamic_cast<popuptest::RecordingPopup*>(Manager().GetPopup(type));
        if (!popup) {
            throw std::runtime_error("no recording popup of that type");
        }
        return *popup;
    }
    // How many times the effects source played the clip of a kind of sound.
    size_t Played(shell::SoundType type) const {
        return audio::AudioSystem::Current().Recorder()->PlayedClip(shell::SoundTypeName(type)).size();
    }

    // The server's answers to the lobby's requests, as the demo peer gives them.
    struct Profile {
        std::string name = "khach_demo";
        std::int64_t chips = 25000000;
        std::string phone;
        std::int32_t vip = 150;
        int newbieGift = 1;
    };
    void ScriptLobby(const Profile& profile, int events = 2, std::int32_t specialDay = 0) {
        server.Always(Code("PLAYER_PROFILE")).Reply([profile](Frame& f) {
            f.Ascii(profile.name).Long(profile.chips).Ascii(profile.phone).Int(profile.vip).Byte(profile.newbieGift);
        });
        server.Always(Code("GET_CURRENT_PATH")).Reply([](Frame& f) { CurrentPath(f, {"Lobby"}); });
        server.Always(Code("HONOUR")).Reply([](Frame& f) { f.StringList({"Chúc mừng An thắng 1,000,000"}); });
        server.Always(Code("EVENT.LIST")).Reply([events](Frame& f) { f.Byte(events); });
        server.Always(Code("EVENT_SPECIAL_DAY.GET_INFO")).Reply([specialDay](Frame& f) { f.Int(specialDay); });
    }
    void ScriptLobby() { ScriptLobby(Profile{}); }

    // The place reply for a path of levels.
    static void CurrentPath(Frame& f, const std::vector<std::string>& levels) {
        f.Byte(static_cast<int>(levels.size())).Ascii(levels.empty() ? "" : levels.front());
        for (const std::string& level : levels) {
            f.Ascii(level).Unicode("").Ascii("");
        }
        f.Int(0).Long(0).Long(0).Long(0).Byte(0);
    }

    // The overlay's first frame moves on to the lobby through the loading screen; waits until the lobby has
    // run its first frames, has sent `requests` frames in all and everything they asked for has come back.
    lobby::LobbyControl& EnterLobby(size_t requests = 5) {
        Manager();
        driver.LoadScene(shell::kLoadingScene);
        EXPECT_TRUE(Until([] { return engine::Scenes::ActiveName() == "Lobby" && lobby::LobbyControl::instance; }));
        driver.Frames(3);
        UntilSent(requests);
        return *lobby::LobbyControl::instance;
    }

    // Waits until the client has sent `count` frames in all and what came back for them has been handled.
    bool UntilSent(size_t count) {
        bool sent = Until([&] { return server.Received().size() >= count; });
        return Sync() && sent;
    }

    shell::LoadingControl& Overlay() { return *shell::LoadingControl::instance; }

    // Pushes a frame and waits until it has been handled.
    void PushAndSync(const Frame& frame) {
        server.Push(frame);
        Sync();
    }

private:
    bool managerMade_ = false;
};

} // namespace lobbytest
