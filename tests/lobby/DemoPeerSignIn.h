#pragma once

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/testing/TestDriver.h"
#include "tests/support/TickUntil.h"
#include "tools/demopeer/DemoPeer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace lobbytest {

// A client on the demo peer, signed in by quick play, which puts the player in the peer's lobby.
inline core::GameClient& SignInOnDemoPeer(const demopeer::DemoPeer& peer, engine::TestDriver& driver) {
    core::ServerAddress::OverrideGameServerUrl(peer.Url("/websocket"));
    core::GameClient& client = core::NetworkHub::CreateClient();
    driver.GetEngine().Routines().Start(nullptr, client.GetSocket().Connect());
    EXPECT_TRUE(testsupport::TickUntil(driver, [&] { return client.GetSocket().Connected(); }));
    core::CommandMessage quickPlay("LOGIN_NOW");
    quickPlay.WriteHeader();
    client.Send(std::move(quickPlay));
    core::SessionState::LoggedIn = true;
    return client;
}

// Puts the player at `path` in the peer's place tree ("Lobby.1.0.1": a table of game 1), as entering a table from
// the table list does, so that the rules of that game's tables answer.
inline void EnterPlaceOnDemoPeer(core::GameClient& client, std::string_view path) {
    core::CommandMessage enter("ENTER_PLACE");
    enter.WriteHeader();
    enter.WriteAsciiString(path);
    client.Send(std::move(enter));
}

} // namespace lobbytest
