/*
 * Tests the life of the game socket's connection: opening, reopening, closing from either side,
 * falling silent, and going through a proxy or TLS. The base fixture supplies server, driver,
 * socket and alerts; the tests start connections and then tick until the expected state shows. An
 * unexpected end must give one disconnect alert, however many attempts or sends came before it.
 * Proxy and certificate settings are process-wide and have to be undone by whoever sets them.
 */
#include "core/net/GameSocket.h"
#include "core/session/NetworkHub.h"
#include "platform/net/HttpSettings.h"
#include "platform/net/TlsTrust.h"
#include "tests/core/net/GameSocketFixture.h"
#include "tests/support/ConnectProxy.h"
#include "tests/support/TestCertificates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::Header;
using coretest::kLogin;
using testing::HasSubstr;
using testsupport::Frame;

class GameSocketConnectionTests : public coretest::GameSocketFixture {
protected:
    // Only makes the socket; each test connects by itself, as some start two attempts or install a
    // proxy first.
    void SetUp() override { Make(); }
};

TEST_F(GameSocketConnectionTests, TheUserAgentNamesTheClientAndDoesNotGrowOnReconnects) {
    ASSERT_TRUE(Connect());
    const std::string expected = core::GameSocket::DefaultUserAgent() + " Client/" + core::NetworkHub::AppVersion() +
                                 " Platform/android Model/" + core::NetworkHub::DeviceModel() + " OS/" +
                                 core::NetworkHub::OperatingSystem() + " Editor/False";
    EXPECT_EQ(server.UserAgent(), expected);
    EXPECT_EQ(net::HttpSettings::UserAgent(), expected) << "installed for every HTTP request";
    socket->CloseForLogout();
    // The close takes effect over later ticks, so the test waits for it before it connects again.
    ASSERT_TRUE(Until([&] { return !socket->Connected(); }));
    ASSERT_TRUE(Connect());
    // The same text as the first time: a client part appended to an already extended agent would
    // appear twice here.
    EXPECT_EQ(server.UserAgent(), expected);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(GameSocketConnectionTests, ASecondConnectWhileConnectingAbandonsTheFirstCleanly) {
    StartConnect();
    // No tick lies between the two calls, so the first attempt is still under way when the second
    // takes over.
    StartConnect();
    ASSERT_TRUE(Until([&] { return socket->Connected(); }));
    driver.Frames(1);
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 0u) << "both connect sequences end";
    ASSERT_TRUE(server.WaitForConnected());

    std::vector<int> replies;
    server.Expect(kLogin).Reply([](Frame& f) { f.Byte(6); });
    socket->Send(
        Header("LOGIN"), screen, [&](core::IncomingMessage& reply) { replies.push_back(reply.ReadByte()); },
        core::Reply::Awaited, core::Loading::Hidden);
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    server.Close(1000);
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    // The wait above stops at the first alert. These extra frames give a second one, from the
    // abandoned connection, time to appear.
    driver.Frames(5);
    EXPECT_EQ(alerts.Count("disconnect"), 1u) << "the abandoned connection's end is not reported";
    EXPECT_EQ(replies, std::vector<int>{6});
}

// The network thread ends the connection while the main thread keeps sending: every send either goes out or is
// dropped, nothing is touched after it is gone, and the ended WebSocket is let go of on the main thread.
TEST_F(GameSocketConnectionTests, SendingWhileTheServerClosesIsSafe) {
    ASSERT_TRUE(Connect());
    server.Always(kLogin).Reply();
    int replies = 0;
    for (int i = 0; i < 2000; ++i) {
        socket->Send(
            Header("LOGIN"), screen, [&](core::IncomingMessage&) { ++replies; }, core::Reply::Awaited,
            core::Loading::Hidden);
        if (i == 300) {
            // Closing in the middle of the run leaves about 1700 sends to meet a connection that
            // is closing or gone.
            server.Close(1000);
        }
        if (i % 50 == 0) {
            // Ticking only on every fiftieth send lets the network thread run ahead, so sends also
            // happen before the main thread has handled the close.
            driver.Frames(1);
        }
    }
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    driver.Frames(2);
    EXPECT_FALSE(socket->IsOpen());
    // How many replies arrive depends on timing, so only the upper bound of one for each send can
    // be checked.
    EXPECT_LE(replies, 2000);

    ASSERT_TRUE(Connect()) << "and the socket connects again";
}

// The connection closes itself after five seconds without a frame; the test waits that long in real time.
TEST_F(GameSocketConnectionTests, ASilentServerEndsTheConnectionWithTheDisconnectAlert) {
    ASSERT_TRUE(Connect());
    server.GoSilent();
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    EXPECT_FALSE(socket->Connected());
}

TEST_F(GameSocketConnectionTests, TheProxyOfTheHttpSettingsCarriesTheConnection) {
    // The password holds a colon on purpose. In HTTP Basic credentials only the first colon
    // separates user from password, so "user:pa:ss" must still give "pa:ss".
    testsupport::ConnectProxy proxy("user", "pa:ss");
    net::HttpSettings::SetProxy(net::ProxySettings{"127.0.0.1", proxy.Port(), "user", "pa:ss"});
    bool connected = Connect();
    // Cleared before the assertion, because a failed ASSERT leaves the test at once and later
    // tests would then go through a proxy that is gone.
    net::HttpSettings::SetProxy(std::nullopt);
    ASSERT_TRUE(connected);
    EXPECT_EQ(proxy.TunnelsOpened(), 1);
    EXPECT_EQ(proxy.LastTarget(), "127.0.0.1:" + std::to_string(server.Port()));
}

class GameSocketTlsTests : public coretest::GameSocketFixture {
protected:
    // The default argument lets TEST_F build this fixture without arguments, while a derived
    // fixture can choose another certificate.
    explicit GameSocketTlsTests(testsupport::ServerCertificate certificate = testsupport::ServerCertificate::Localhost)
        : GameSocketFixture({true, certificate}) {}
    // Replaces the base set-up and makes no socket: the test authority has to be trusted first,
    // and each test then names the host itself.
    void SetUp() override { net::TlsTrust::AddCertificateAuthorityPem(testsupport::TestCaPem()); }
    void TearDown() override { net::TlsTrust::ClearAdded(); }
};

TEST_F(GameSocketTlsTests, ConnectsOverWssToAServerWithAVerifiedCertificate) {
    // The address must say localhost, as the host name in it is compared with the one in the
    // certificate.
    Make(server.Url("/websocket", "localhost"));
    ASSERT_TRUE(Connect());
    std::vector<int> replies;
    server.Expect(kLogin).Reply([](Frame& f) { f.Byte(1); });
    socket->Send(
        Header("LOGIN"), screen, [&](core::IncomingMessage& reply) { replies.push_back(reply.ReadByte()); },
        core::Reply::Awaited, core::Loading::Hidden);
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<int>{1});
}

class GameSocketWrongHostTests : public GameSocketTlsTests {
protected:
    // The issuing authority is still trusted here, so the host name is the only ground for
    // refusal.
    GameSocketWrongHostTests() : GameSocketTlsTests(testsupport::ServerCertificate::OtherHost) {}
};

TEST_F(GameSocketWrongHostTests, RefusesAServerWhoseCertificateNamesAnotherHost) {
    Make(server.Url("/websocket", "localhost"));
    StartConnect();
    // StartConnect is used instead of Connect because this attempt has to fail, and the failure
    // arrives as the usual disconnect alert.
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    EXPECT_FALSE(socket->Connected());
    EXPECT_FALSE(server.IsClientConnected());
    // Only the fixed beginning is compared; the reason after the colon is left open.
    EXPECT_THAT(log.All(), HasSubstr("WebSocket closed unexpectedly! An error occured: "));
}

} // namespace
