#pragma once

#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ProfileHistoryController.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <string>

namespace socialtest {

// The lobby on the demo peer of `make run`, with the real profile popups and chart: what the peer answers is
// what they show.
class SocialOnDemoPeerFixture : public lobbytest::LobbyFixture {
protected:
    SocialOnDemoPeerFixture() {
        shell::PopupTemplates::Clear();
        for (shell::PopupType type : lobbytest::kLobbyPopups) {
            if (type != shell::PopupType::PlayerProfile) {
                popuptest::RegisterRecordingPopup(shell::PopupList::Kept,
                                                  "Popup" + std::to_string(static_cast<int>(type)), type);
            }
        }
        lobby::RegisterProfilePopups();
        lobby::RegisterChartPanel();
        lobby::ProfileHistoryController::RestoreBuiltInGames();
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
        core::SessionState::UserId = lobbytest::kUserId;
        Manager();
        driver.LoadScene(shell::kLoadingScene);
        EXPECT_TRUE(Until([] {
            lobby::LobbyControl* lobby = lobby::LobbyControl::instance.Get();
            return lobby && lobby->honourLines->size() == 4;
        }));
    }
    ~SocialOnDemoPeerFixture() override {
        core::NetworkHub::DropClient();
        engine::Resources::Unregister("UI/Overlay/TopPlayerPanel");
        lobby::ProfileHistoryController::RestoreBuiltInGames();
    }

    std::size_t ActiveChildren(const char* path) {
        const engine::Node& node = driver.Get(path);
        std::size_t count = 0;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            count += node.Child(i)->ActiveSelf() && !node.Child(i)->PendingDestroy() ? 1 : 0;
        }
        return count;
    }

    std::optional<demopeer::DemoPeer> peer;
};

} // namespace socialtest
