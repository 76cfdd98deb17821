#pragma once

#include "core/net/CommandMessage.h"
#include "core/net/GameSocket.h"
#include "core/session/NetworkHub.h"
#include "platform/engine/Node.h"
#include "tests/core/support/CoreTestKit.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint16_t kLogin = 302;
// A push the tests use to know that every frame sent before it has gone through the receive path.
inline constexpr std::uint16_t kMarker = 999;

// A header-only frame of the named command.
inline Bytes Header(const char* name) {
    core::CommandMessage message{core::CommandName(name)};
    message.WriteHeader();
    return message.ToBytes();
}

// A GameSocket against the scripted loopback server, with the frame loop of a test driver and the hooks the
// client's NetworkHub connects. Requests and handlers belong to `screen` unless a test says otherwise.
class GameSocketFixture : public testing::Test, public SessionFixture {
protected:
    explicit GameSocketFixture(testsupport::ScriptedServerOptions options = {})
        : server(options), screen(driver.GetEngine().CreateRoot("Screen")),
          markerOwner(driver.GetEngine().CreateRoot("Marker")) {}

    void Make(const std::string& url, core::GameSocketOptions options = {}) {
        options.hooks = core::NetworkHub::ClientHooks();
        socket = std::make_unique<core::GameSocket>(url, std::move(options));
    }
    void Make() { Make(server.Url("/websocket")); }

    // Starts Connect on the global routine runner.
    void StartConnect() { driver.GetEngine().Routines().Start(nullptr, socket->Connect()); }
    bool Connect() {
        StartConnect();
        return Until([&] { return socket->Connected(); });
    }
    bool Until(const std::function<bool()>& condition) { return TickUntil(driver, condition); }

    // Registers the marker's handler; Sync() then waits until everything the server sent before has been handled.
    void AddMarker() {
        socket->AddHandler(Bytes{kMarker >> 8, kMarker & 0xFF}, markerOwner,
                           [this](core::IncomingMessage&) { ++markers; });
    }
    bool Sync() {
        int expected = markers + 1;
        server.Push(testsupport::Frame(kMarker));
        return Until([&] { return markers >= expected; });
    }

    testsupport::ScriptedServer server;
    engine::Node& screen;
    engine::Node& markerOwner;
    std::unique_ptr<core::GameSocket> socket;
    int markers = 0;
};

} // namespace coretest
