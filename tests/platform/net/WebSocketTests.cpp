#include "platform/net/HttpSettings.h"
#include "platform/net/TlsTrust.h"
#include "platform/net/WebSocket.h"
#include "tests/platform/net/WebSocketEventRecorder.h"
#include "tests/support/ConnectProxy.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

using testing::HasSubstr;
using testsupport::Frame;
using testsupport::FrameReader;
using testsupport::ScriptedServer;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kLogin = 302;
constexpr uint16_t kBalanceChanged = 1001;

class WebSocketTests : public testing::Test {
protected:
    std::unique_ptr<net::WebSocket> Connect(const std::string& url, net::WebSocketOptions options = {}) {
        auto socket = std::make_unique<net::WebSocket>(url, std::move(options), recorder.Events());
        socket->Open();
        return socket;
    }

    std::optional<std::string> Error() {
        return recorder.Get([](auto& r) { return r.error; });
    }
    std::optional<std::pair<uint16_t, std::string>> Closed() {
        return recorder.Get([](auto& r) { return r.closed; });
    }
    std::vector<Bytes> Binaries() {
        return recorder.Get([](auto& r) { return r.binaries; });
    }

    nettest::WebSocketEventRecorder recorder;
};

TEST_F(WebSocketTests, ExchangesBinaryFramesBothWays) {
    ScriptedServer server;
    server.Expect(kLogin)
        .Check([](FrameReader& r) {
            EXPECT_EQ(r.Unicode(), "an");
            EXPECT_EQ(r.Remaining(), 0u);
        })
        .Reply([](Frame& f) { f.Long(1000); });
    auto socket = Connect(server.Url("/websocket"));
    ASSERT_TRUE(recorder.WaitOpen()) << Error().value_or("");
    EXPECT_TRUE(socket->IsOpen());

    socket->Send(Frame(kLogin).Unicode("an").Bytes());
    ASSERT_TRUE(recorder.WaitBinaries(1));
    server.Push(Frame(kBalanceChanged).Long(-5));
    ASSERT_TRUE(recorder.WaitBinaries(2));

    EXPECT_EQ(Binaries()[0], (Bytes{0x01, 0x2E, 0x00, 0, 0, 0, 0, 0, 0, 0x03, 0xE8}));
    EXPECT_EQ(Binaries()[1], Frame(kBalanceChanged).Long(-5).Bytes());
    EXPECT_EQ(server.Received(), std::vector<Bytes>{Frame(kLogin).Unicode("an").Bytes()});
}

TEST_F(WebSocketTests, TextMessagesGoBothWays) {
    ScriptedServer server;
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    server.SendText("xin chào");
    socket->SendText("chào bạn");
    ASSERT_TRUE(recorder.WaitTexts(1));
    ASSERT_TRUE(server.WaitForTexts(1));
    EXPECT_EQ(recorder.Get([](auto& r) { return r.texts; }), std::vector<std::string>{"xin chào"});
    EXPECT_EQ(server.ReceivedTexts(), std::vector<std::string>{"chào bạn"});
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(WebSocketTests, ServerCloseCodeAndReasonReachOnClosed) {
    ScriptedServer server;
    server.Expect(kLogin).Reply().Close(4001, "hết phiên");
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    socket->Send(Frame(kLogin).Bytes());
    ASSERT_TRUE(recorder.WaitEnded());

    EXPECT_EQ(Closed(), std::make_pair(uint16_t{4001}, std::string("hết phiên")));
    EXPECT_EQ(Binaries().size(), 1u) << "the reply before the close arrives";
    EXPECT_FALSE(Error());
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTests, AServerThatClosesButKeepsTcpOpenEndsAsClosedWithItsCodeAndReason) {
    ScriptedServer server;
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    server.CloseKeepingTcp(4002, "bảo trì");
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_EQ(Closed(), std::make_pair(uint16_t{4002}, std::string("bảo trì")));
    EXPECT_FALSE(Error());
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTests, ABrokenFrameFromTheServerIsAProtocolViolationWithItsOwnText) {
    struct Case {
        Bytes raw;
        const char* says;
    };
    const Case cases[] = {
        {{0x83, 0x00}, "illegal opcode"},            // opcode 3 is reserved
        {{0xC2, 0x00}, "illegal reserved bits"},     // RSV1 without an extension that uses it
        {{0x82, 0x80, 1, 2, 3, 4}, "masked"},        // a server never masks
        {{0x89, 0x7E, 0x00, 0x80}, "control frame"}, // a ping longer than 125 bytes
    };
    for (const Case& c : cases) {
        ScriptedServer server;
        nettest::WebSocketEventRecorder local;
        net::WebSocket socket(server.Url(), {}, local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitOpen());
        server.SendRaw(c.raw);
        ASSERT_TRUE(local.WaitEnded()) << c.says;
        std::string error = local.Get([](auto& r) { return r.error.value_or("(closed)"); });
        EXPECT_THAT(error, HasSubstr("the server broke the WebSocket protocol")) << c.says;
        EXPECT_THAT(error, HasSubstr(c.says));
    }
}

TEST_F(WebSocketTests, ClientCloseSendsQueuedFramesFirstAndEndsWithOnClosed) {
    ScriptedServer server;
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    socket->Send(Frame(1).Bytes());
    socket->Send(Frame(2).Bytes());
    socket->Close(1000, "logout");
    socket->Send(Frame(3).Bytes());
    ASSERT_TRUE(recorder.WaitEnded());
    ASSERT_TRUE(server.WaitForDisconnected());

    EXPECT_EQ(Closed(), std::make_pair(uint16_t{1000}, std::string("logout")));
    EXPECT_EQ(server.Received(), (std::vector<Bytes>{Frame(1).Bytes(), Frame(2).Bytes()}));
}

TEST_F(WebSocketTests, CloseBeforeOpenEndsTheAttemptWithOnClosed) {
    ScriptedServer server;
    net::WebSocket socket(server.Url(), {}, recorder.Events());
    socket.Close(1000, "changed my mind");
    socket.Open();
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_EQ(Closed(), std::make_pair(uint16_t{1000}, std::string("changed my mind")));
    EXPECT_EQ(recorder.Get([](auto& r) { return r.opens; }), 0);
}

TEST_F(WebSocketTests, FramesSentBeforeOpenGoOutOnceOpen) {
    ScriptedServer server;
    net::WebSocket socket(server.Url(), {}, recorder.Events());
    socket.Send(Frame(kLogin).Bytes());
    socket.Open();
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.Received()[0], Frame(kLogin).Bytes());
}

// The one slow test: the default idle timeout against a server that stops answering pings.
TEST_F(WebSocketTests, SilentServerIsLeftAfterTheIdleTimeout) {
    ScriptedServer server;
    server.Expect(kLogin).Reply().GoSilent();
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    socket->Send(Frame(kLogin).Bytes());
    ASSERT_TRUE(recorder.WaitBinaries(1));

    EXPECT_FALSE(recorder.WaitEnded(std::chrono::milliseconds(3000))) << "pings keep the first seconds open";
    ASSERT_TRUE(recorder.WaitEnded(std::chrono::milliseconds(5000)));
    EXPECT_THAT(Error().value_or(""), HasSubstr("timed out"));
    EXPECT_TRUE(server.WaitForDisconnected());
}

TEST_F(WebSocketTests, KeepAlivePingsHoldAQuietButLiveConnection) {
    ScriptedServer server;
    net::WebSocketOptions options;
    options.idleTimeout = std::chrono::milliseconds(500);
    auto socket = Connect(server.Url(), options);
    ASSERT_TRUE(recorder.WaitOpen());
    // Three idle timeouts pass with no message: the server's answers to our pings count as activity.
    EXPECT_FALSE(recorder.WaitEnded(std::chrono::milliseconds(1500))) << Error().value_or("");
    EXPECT_TRUE(socket->IsOpen());
}

TEST_F(WebSocketTests, ServerDroppingTheConnectionIsAnError) {
    ScriptedServer server;
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    server.Drop();
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_THAT(Error().value_or(""), HasSubstr("connection lost"));
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTests, MessageOverTheSizeLimitFailsTheConnection) {
    ScriptedServer server;
    net::WebSocketOptions options;
    options.maxMessageSize = 64;
    auto socket = Connect(server.Url(), options);
    ASSERT_TRUE(recorder.WaitOpen());
    server.SendBytes(Bytes(64, 7));
    server.SendBytes(Bytes(65, 7));
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_EQ(Binaries().size(), 1u);
    EXPECT_THAT(Error().value_or(""), HasSubstr("larger than 64 bytes"));
}

TEST_F(WebSocketTests, RefusedConnectionIsAReadableError) {
    uint16_t port;
    {
        ScriptedServer gone;
        port = gone.Port();
    }
    auto socket = Connect("ws://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_THAT(Error().value_or(""), HasSubstr("connection refused"));
    EXPECT_EQ(recorder.Get([](auto& r) { return r.opens; }), 0);
}

TEST_F(WebSocketTests, UnsupportedOrMalformedAddressIsRefusedWithOnError) {
    struct Case {
        const char* url;
        const char* error;
    };
    for (Case c :
         {Case{"https://127.0.0.1/", "unsupported protocol: https"}, Case{"127.0.0.1:80", "unsupported protocol"},
          Case{"ws://user:pw@127.0.0.1/", "user info"}, Case{"ws://127.0.0.1/a b", "space or control character"}}) {
        nettest::WebSocketEventRecorder local;
        net::WebSocket socket(c.url, {}, local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitEnded()) << c.url;
        EXPECT_THAT(local.Get([](auto& r) { return r.error.value_or(""); }), HasSubstr(c.error)) << c.url;
        EXPECT_EQ(local.Get([](auto& r) { return r.opens; }), 0);
    }
}

TEST(WebSocketSchemeTests, OnlyWsAndWssAreSupported) {
    EXPECT_TRUE(net::WebSocket::IsSupportedScheme("ws://a/"));
    EXPECT_TRUE(net::WebSocket::IsSupportedScheme("WSS://a/"));
    EXPECT_FALSE(net::WebSocket::IsSupportedScheme("https://a/"));
    EXPECT_FALSE(net::WebSocket::IsSupportedScheme("wss:a"));
    EXPECT_FALSE(net::WebSocket::IsSupportedScheme(""));
}

TEST_F(WebSocketTests, ManySendsFromTwoThreadsArriveWholeAndInPerThreadOrder) {
    ScriptedServer server;
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitOpen());
    constexpr int kPerThread = 300;
    auto sender = [&](uint16_t code) {
        for (int i = 0; i < kPerThread; ++i) // sizes up to ~3 KB, so writes do not all fit one segment
            socket->Send(Frame(code).Int(i).Raw(Bytes(static_cast<size_t>(i * 10), static_cast<uint8_t>(i))).Bytes());
    };
    std::thread first(sender, 1), second(sender, 2);
    first.join();
    second.join();
    ASSERT_TRUE(server.WaitForFrames(2 * kPerThread));

    for (uint16_t code : {1, 2}) {
        auto frames = server.ReceivedWithCode(code);
        ASSERT_EQ(frames.size(), size_t{kPerThread});
        for (int i = 0; i < kPerThread; ++i) {
            FrameReader reader(frames[static_cast<size_t>(i)]);
            ASSERT_EQ(reader.Int(), i) << "thread " << code;
            ASSERT_EQ(reader.Remaining(), static_cast<size_t>(i * 10));
        }
    }
}

// An owner that holds its messages' credits (a stalled main thread) stops the reading at the bound; TCP then
// holds the server back. Waiting well past the idle timeout costs nothing, and once the credits come back every
// message arrives, in order.
TEST_F(WebSocketTests, ReadingRestsAtTheHeldBoundAndGoesOnAsCreditsComeBack) {
    constexpr int kMessages = 300;
    ScriptedServer server;
    net::WebSocketOptions options;
    options.maxHeldBytes = 16 * 1024;
    options.idleTimeout = std::chrono::milliseconds(300);
    recorder.holdCredits = true;
    auto socket = Connect(server.Url(), options);
    ASSERT_TRUE(recorder.WaitOpen());
    for (int i = 0; i < kMessages; ++i)
        server.Push(Frame(kBalanceChanged).Int(i).Raw(Bytes(1000, 0x5A)));

    ASSERT_TRUE(recorder.WaitBinaries(1));
    size_t cost = recorder.Get([](auto& r) { return r.credits.front().Bytes(); });
    EXPECT_GT(cost, Binaries().front().size()) << "a message also counts for its bookkeeping";
    size_t atTheBound = (options.maxHeldBytes + cost - 1) / cost;
    ASSERT_TRUE(recorder.WaitBinaries(atTheBound));
    EXPECT_FALSE(recorder.WaitBinaries(atTheBound + 1, std::chrono::milliseconds(1000)));
    EXPECT_EQ(Binaries().size(), atTheBound);
    EXPECT_TRUE(socket->IsOpen()) << Error().value_or("");

    recorder.Get([](auto& r) { return r.holdCredits = false; });
    recorder.ReleaseCredits();
    ASSERT_TRUE(recorder.WaitBinaries(kMessages)) << Binaries().size();
    std::vector<Bytes> got = Binaries();
    for (int i = 0; i < kMessages; ++i)
        EXPECT_EQ(got[i], Frame(kBalanceChanged).Int(i).Raw(Bytes(1000, 0x5A)).Bytes()) << i;
    EXPECT_FALSE(Error());
}

TEST_F(WebSocketTests, UserAgentReachesTheServerWithoutLineBreaks) {
    struct Case {
        std::string given;
        std::string sent;
    };
    for (const Case& c :
         {Case{"Casino Client/1.0.0 Platform/linux", "Casino Client/1.0.0 Platform/linux"},
          Case{"", net::HttpSettings::UserAgent()}, Case{"Model/x\r\nX-Injected: 1", "Model/x  X-Injected: 1"}}) {
        ScriptedServer server;
        nettest::WebSocketEventRecorder local;
        net::WebSocketOptions options;
        options.userAgent = c.given;
        net::WebSocket socket(server.Url(), options, local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitOpen());
        EXPECT_EQ(server.UserAgent(), c.sent);
    }
}

TEST_F(WebSocketTests, DestroyedWebSocketDeliversNoEvents) {
    ScriptedServer server;
    server.Always(kLogin).Reply().Reply().Reply();
    std::atomic<bool> destroyed{false};
    std::atomic<int> late{0};
    net::WebSocketEvents events = recorder.Events();
    auto onBinary = events.onBinary;
    events.onBinary = [&, onBinary](Bytes frame, net::ReceiveCredit credit) {
        if (destroyed)
            ++late;
        onBinary(std::move(frame), std::move(credit));
    };
    events.onClosed = [&](uint16_t, std::string) { late += destroyed ? 1 : 0; };
    events.onError = [&](std::string) { late += destroyed ? 1 : 0; };

    auto socket = std::make_unique<net::WebSocket>(server.Url(), net::WebSocketOptions{}, std::move(events));
    socket->Open();
    ASSERT_TRUE(recorder.WaitOpen());
    for (int i = 0; i < 50; ++i)
        socket->Send(Frame(kLogin).Bytes());
    ASSERT_TRUE(recorder.WaitBinaries(1));
    socket.reset(); // while replies are still coming in
    destroyed = true;
    ASSERT_TRUE(server.WaitForDisconnected());
    EXPECT_EQ(late, 0);
}

TEST_F(WebSocketTests, DestroyingTheSocketFromItsOwnEventIsSafe) {
    ScriptedServer server;
    std::unique_ptr<net::WebSocket> socket;
    std::promise<void> destroyed;
    std::atomic<int> afterDestroy{0};
    net::WebSocketEvents events;
    events.onOpen = [&] {
        socket.reset();
        destroyed.set_value();
    };
    events.onClosed = [&](uint16_t, std::string) { ++afterDestroy; };
    events.onError = [&](std::string) { ++afterDestroy; };
    socket = std::make_unique<net::WebSocket>(server.Url(), net::WebSocketOptions{}, std::move(events));
    socket->Open();
    ASSERT_EQ(destroyed.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_TRUE(server.WaitForDisconnected());
    EXPECT_EQ(afterDestroy, 0);
}

TEST_F(WebSocketTests, DestroyingWhileConnectingReturnsAndDeliversNothing) {
    ScriptedServer server;
    for (int i = 0; i < 20; ++i) {
        auto socket = Connect(server.Url());
        socket.reset();
    }
    EXPECT_EQ(recorder.Get([](auto& r) { return r.events; }), 0);
}

class SecureWebSocketTests : public WebSocketTests {
protected:
    void SetUp() override { net::TlsTrust::AddCertificateAuthorityPem(testsupport::TestCaPem()); }
    void TearDown() override { net::TlsTrust::ClearAdded(); }
};

TEST_F(SecureWebSocketTests, WssVerifiedByTheTestCaOpensForAddressAndName) {
    ScriptedServer server({.tls = true});
    for (const char* host : {"127.0.0.1", "localhost"}) {
        nettest::WebSocketEventRecorder local;
        server.Expect(kLogin).Reply([](Frame& f) { f.Unicode("ok"); });
        net::WebSocket socket(server.Url("/websocket", host), {}, local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitOpen()) << host << ": " << local.Get([](auto& r) { return r.error.value_or(""); });
        socket.Send(Frame(kLogin).Bytes());
        ASSERT_TRUE(local.WaitBinaries(1)) << host;
        EXPECT_EQ(local.Get([](auto& r) { return r.binaries[0]; }), Frame::Reply(kLogin).Unicode("ok").Bytes());
    }
}

TEST_F(SecureWebSocketTests, WssWithACertificateForAnotherHostIsRefused) {
    ScriptedServer server({.tls = true, .certificate = testsupport::ServerCertificate::OtherHost});
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_THAT(Error().value_or(""), HasSubstr("certificate verify failed"));
    EXPECT_THAT(Error().value_or(""), HasSubstr("not for 127.0.0.1"));
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(SecureWebSocketTests, WssWithTheHostNamedOnlyInTheSubjectIsRefused) {
    ScriptedServer server({.tls = true, .certificate = testsupport::ServerCertificate::LocalhostInSubjectOnly});
    auto socket = Connect(server.Url("/", "localhost"));
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_THAT(Error().value_or(""), HasSubstr("the certificate is not for localhost"));
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(WebSocketTests, WssSignedByAnUntrustedAuthorityIsRefused) {
    ScriptedServer server({.tls = true});
    auto socket = Connect(server.Url());
    ASSERT_TRUE(recorder.WaitEnded());
    EXPECT_THAT(Error().value_or(""), HasSubstr("certificate verify failed"));
    EXPECT_EQ(server.Connections(), 0);
}

TEST(TlsTrustTests, TextWithoutACertificateIsRefusedWhereItIsAdded) {
    EXPECT_THROW(net::TlsTrust::AddCertificateAuthorityPem("not a certificate"), std::invalid_argument);
    EXPECT_TRUE(net::TlsTrust::AddedPems().empty());
}

class ProxyWebSocketTests : public SecureWebSocketTests {
protected:
    net::WebSocketOptions Through(uint16_t port, std::string user, std::string password) {
        net::WebSocketOptions options;
        options.proxy = net::ProxySettings{"127.0.0.1", port, std::move(user), std::move(password)};
        return options;
    }
};

TEST_F(ProxyWebSocketTests, RightCredentialsOpenATunnelForWsAndWss) {
    testsupport::ConnectProxy proxy("khach", "mật-khẩu");
    for (bool tls : {false, true}) {
        ScriptedServer server({.tls = tls});
        server.Expect(kLogin).Reply();
        nettest::WebSocketEventRecorder local;
        net::WebSocket socket(server.Url(), Through(proxy.Port(), "khach", "mật-khẩu"), local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitOpen()) << local.Get([](auto& r) { return r.error.value_or(""); });
        socket.Send(Frame(kLogin).Bytes());
        ASSERT_TRUE(local.WaitBinaries(1));
        EXPECT_EQ(proxy.LastTarget(), "127.0.0.1:" + std::to_string(server.Port()));
    }
    EXPECT_EQ(proxy.TunnelsOpened(), 2);
}

TEST_F(ProxyWebSocketTests, WrongOrMissingCredentialsAreARefusedTunnel) {
    testsupport::ConnectProxy proxy("khach", "right");
    ScriptedServer server;
    for (const char* password : {"wrong", ""}) {
        nettest::WebSocketEventRecorder local;
        net::WebSocket socket(server.Url(), Through(proxy.Port(), *password ? "khach" : "", password), local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitEnded());
        EXPECT_THAT(local.Get([](auto& r) { return r.error.value_or(""); }),
                    HasSubstr("proxy refused the tunnel: 407"));
    }
    EXPECT_EQ(proxy.Refused(), 2);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(ProxyWebSocketTests, UnusableProxySettingsFailBeforeAnythingIsSent) {
    testsupport::ConnectProxy proxy("khach", "right");
    ScriptedServer server;
    struct Case {
        net::ProxySettings proxy;
        const char* error;
    };
    uint16_t port = proxy.Port();
    for (const Case& c : {Case{{"", port, "", ""}, "proxy settings lack a host or a port"},
                          Case{{"127.0.0.1", 0, "", ""}, "proxy settings lack a host or a port"},
                          Case{{"127.0.0.1", port, "kha:ch", "right"}, "proxy user name must not contain ':'"},
                          Case{{"127.0.0.1\r\nX-Injected: 1", port, "", ""}, "a character a host name cannot"}}) {
        nettest::WebSocketEventRecorder local;
        net::WebSocketOptions options;
        options.proxy = c.proxy;
        net::WebSocket socket(server.Url(), options, local.Events());
        socket.Open();
        ASSERT_TRUE(local.WaitEnded()) << c.error;
        EXPECT_THAT(local.Get([](auto& r) { return r.error.value_or(""); }), HasSubstr(c.error));
    }
    EXPECT_EQ(proxy.TunnelsOpened() + proxy.Refused(), 0);
    EXPECT_EQ(server.Connections(), 0);
}

} // namespace
