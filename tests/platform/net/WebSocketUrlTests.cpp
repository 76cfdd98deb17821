/*
 * Runs WebSocketUrl::Parse through two tables: addresses that must come apart into their fields,
 * and addresses that must give no value. The first table checks the parsed value, the second the
 * explanation written through the optional second argument.
 */
#include "platform/net/WebSocketUrl.h"

#include <gtest/gtest.h>

namespace {

using net::WebSocketUrl;

TEST(WebSocketUrlTests, AddressesAreTakenApart) {
    struct Case {
        const char* url;
        bool tls;
        const char* host;
        uint16_t port;
        const char* target;
        const char* hostHeader;
    };
    // A missing port becomes 80 or 443 by scheme, and the Host header leaves out a port equal to
    // that default even when it was written, as in the last row. A missing path becomes "/", also
    // before a bare query, and the fragment is dropped. IPv6 brackets leave the host but stay in
    // the header.
    const Case cases[] = {
        {"ws://127.0.0.1:8080/websocket", false, "127.0.0.1", 8080, "/websocket", "127.0.0.1:8080"},
        {"wss://game.example.com/websocket?v=1#top", true, "game.example.com", 443, "/websocket?v=1",
         "game.example.com"},
        {"WS://example.com", false, "example.com", 80, "/", "example.com"},
        {"wss://example.com?x=1", true, "example.com", 443, "/?x=1", "example.com"},
        {"ws://[::1]:9000/a", false, "::1", 9000, "/a", "[::1]:9000"},
        {"wss://example.com:443/", true, "example.com", 443, "/", "example.com"},
    };
    for (const Case& c : cases) {
        auto url = WebSocketUrl::Parse(c.url);
        // ASSERT, because the checks below dereference the result.
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(url->tls, c.tls) << c.url;
        EXPECT_EQ(url->host, c.host) << c.url;
        EXPECT_EQ(url->port, c.port) << c.url;
        EXPECT_EQ(url->target, c.target) << c.url;
        EXPECT_EQ(url->HostHeader(), c.hostHeader) << c.url;
    }
}

// Nothing that could change the request line or the Host header gets through.
TEST(WebSocketUrlTests, MalformedAddressesAreRefusedWithAReason) {
    struct Case {
        const char* url;
        const char* reason;
    };
    // Ports 0 and 65536 lie just outside the accepted range of 1 to 65535.
    const Case cases[] = {
        {"http://example.com/", "unsupported protocol: http"},
        {"example.com", "unsupported protocol"},
        {"ws://", "no host"},
        {"ws://:80/", "no host"},
        {"ws://example.com:0/", "bad port"},
        {"ws://example.com:65536/", "bad port"},
        {"ws://example.com:8a/", "bad port"},
        {"ws://example.com:/", "empty port"},
        {"ws://user@example.com/", "user info"},
        {"ws://exa mple.com/", "bad character"},
        {"ws://example.com/a\r\nHost: evil", "control character"},
        {"ws://[::1/", "unclosed"},
        {"ws://[::1]x/", "after the IPv6"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(WebSocketUrl::Parse(c.url, &reason)) << c.url;
        // Looks for a part of the reason only, so the wording around it is free to change.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.url << " gave: " << reason;
    }
}

} // namespace
