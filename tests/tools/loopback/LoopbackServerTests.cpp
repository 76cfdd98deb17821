#include "tools/loopback/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using loopback::ListenError;
using loopback::LoopbackServer;
using loopback::ServerOptions;

ListenError::Reason RefusalOf(const std::string& host, uint16_t port = 0) {
    ServerOptions options;
    options.host = host;
    options.port = port;
    try {
        LoopbackServer server(options, {});
    } catch (const ListenError& e) {
        return e.reason();
    }
    ADD_FAILURE() << "listened on " << host << " port " << port;
    return ListenError::Reason::Other;
}

TEST(LoopbackServer, RefusesEveryAddressButLoopbackBeforeItBinds) {
    for (const char* host : {"0.0.0.0", "::", "192.168.1.10", "10.0.0.1", "172.16.0.1", "::ffff:192.168.1.10"})
        EXPECT_EQ(RefusalOf(host), ListenError::Reason::NotLoopback) << host;
    for (const char* host : {"", "game.example.com", "127.0.0.1.5"})
        EXPECT_EQ(RefusalOf(host), ListenError::Reason::BadAddress) << host;
}

TEST(LoopbackServer, ListensOnLoopbackWithAFreePortWhenNoneIsNamed) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        ServerOptions options;
        options.host = host;
        LoopbackServer server(options, {});
        EXPECT_GT(server.Port(), 0);
        EXPECT_EQ(server.Url("/websocket"), "ws://127.0.0.1:" + std::to_string(server.Port()) + "/websocket");
    }
}

TEST(LoopbackServer, APortInUseIsToldApart) {
    LoopbackServer first(ServerOptions{}, {});
    EXPECT_EQ(RefusalOf("127.0.0.1", first.Port()), ListenError::Reason::PortInUse);
}

} // namespace
