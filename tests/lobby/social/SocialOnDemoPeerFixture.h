#pragma once

#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ProfileHistoryController.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "tests/lobby/lobby/LobbyOnDemoPeerFixture.h"

#include <cstddef>

namespace socialtest {

// The lobby on the demo peer of `make run`, with the real profile popups and chart: what the peer answers is
// what they show.
class SocialOnDemoPeerFixture : public lobbytest::LobbyOnDemoPeerFixture {
protected:
    SocialOnDemoPeerFixture() {
        RecordLobbyPopupsBut(shell::PopupType::PlayerProfile);
        lobby::RegisterProfilePopups();
        lobby::RegisterChartPanel();
        lobby::ProfileHistoryController::RestoreBuiltInGames();
        SignInOnPeer();
        LoadLobbyUntil([](const lobby::LobbyControl& lobby) { return lobby.honourLines->size() == 4; });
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
};

} // namespace socialtest
