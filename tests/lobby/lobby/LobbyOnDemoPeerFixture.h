#pragma once

#include "lobby/lobby/LobbyControl.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tools/demopeer/DemoPeer.h"

#include <functional>
#include <optional>
#include <string>

namespace lobbytest {

// The lobby against the demo peer that `make run` starts, serving the main road: what the peer answers is what
// the lobby and the popups a test makes real read.
class LobbyOnDemoPeerFixture : public LobbyFixture {
protected:
    ~LobbyOnDemoPeerFixture() override { core::NetworkHub::DropClient(); }

    // The lobby's popups record their openings, all but `real`, whose template the test registers itself.
    static void RecordLobbyPopupsBut(shell::PopupType real) {
        shell::PopupTemplates::Clear();
        for (shell::PopupType type : kLobbyPopups) {
            if (type != real) {
                popuptest::RegisterRecordingPopup(shell::PopupList::Kept,
                                                  "Popup" + std::to_string(static_cast<int>(type)), type);
            }
        }
    }

    // Starts the peer and signs in on it by quick play as kUserId.
    void SignInOnPeer() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        SignInOnDemoPeer(*peer, driver);
        core::SessionState::UserId = kUserId;
    }

    // The overlay moves on to the lobby through the loading screen; waits until the lobby shows what `ready`
    // asks of it.
    void LoadLobbyUntil(const std::function<bool(const lobby::LobbyControl&)>& ready) {
        Manager();
        driver.LoadScene(shell::kLoadingScene);
        EXPECT_TRUE(Until([&] {
            const lobby::LobbyControl* lobby = lobby::LobbyControl::instance.Get();
            return lobby && ready(*lobby);
        }));
    }

    std::optional<demopeer::DemoPeer> peer;
};

} // namespace lobbytest
