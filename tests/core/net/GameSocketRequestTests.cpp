#include "core/net/GameSocket.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::Header;
using coretest::kLogin;
using testsupport::Frame;

// Requests as the screens make them: code-0 commands that share the key "00", and failure callbacks that let a
// screen unlock itself when its request will get no reply.
class GameSocketRequestTests : public coretest::GameSocketFixture {
protected:
    void SetUp() override {
        Make();
        ASSERT_TRUE(Connect());
        AddMarker();
    }

    // Records replies and failures as "<name> <first byte>" and "<name> failed <status> <text>".
    void Send(const char* name, bool withFailure) {
        std::string label = name;
        core::RequestFailure onFailure;
        if (withFailure) {
            onFailure = [this, label](int status, const std::string& text) {
                events.push_back(label + " failed " + std::to_string(status) + " " + text);
            };
        }
        socket->Send(
            Header(name), screen,
            [this, label](core::IncomingMessage& reply) {
                events.push_back(label + " " + std::to_string(reply.ReadByte()));
            },
            core::Reply::Awaited, core::Loading::Hidden, std::move(onFailure));
    }
    // Alerts and request events together, in the order they happened.
    std::vector<std::string> Seen() {
        std::vector<std::string> seen = alerts.shown;
        seen.insert(seen.end(), events.begin(), events.end());
        return seen;
    }

    std::vector<std::string> events;
};

TEST_F(GameSocketRequestTests, ACodeZeroRequestWaitsUntilTheEarlierCodeZeroReplyCame) {
    server.Expect(0).NoAnswer();
    server.Expect(0).NoAnswer();
    server.Expect(kLogin).NoAnswer();
    Send("CAOTHAP.START", false);
    Send("EGGY.START", false);
    socket->Send(Header("LOGIN"));
    ASSERT_TRUE(server.WaitForFrames(2));
    EXPECT_EQ(server.ReceivedWithCode(0).size(), 1u) << "the second code-0 request went out before the first reply";

    server.Push(Frame::Reply(0).Byte(1));
    ASSERT_TRUE(server.WaitForFrames(3)) << "the first reply lets the second request go";
    server.Push(Frame::Reply(0).Byte(2));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(events, (std::vector<std::string>{"CAOTHAP.START 1", "EGGY.START 2"}));
}

TEST_F(GameSocketRequestTests, ACodeZeroRequestThatAwaitsNoReplyGoesOutAtOnce) {
    server.Expect(0).NoAnswer();
    server.Expect(0).NoAnswer();
    Send("CAOTHAP.START", false);
    socket->Send(Header("EGGY.START"));
    ASSERT_TRUE(server.WaitForFrames(2));
    EXPECT_EQ(server.ReceivedWithCode(0).size(), 2u);
}

// The server never answers the first code-0 request: after ten seconds it is given up, so the next one goes out
// and gets its own reply, instead of every later code-0 command of the session waiting for ever.
TEST_F(GameSocketRequestTests, AnUnansweredCodeZeroRequestHoldsTheNextOneTenSecondsAtMost) {
    server.Expect(0).NoAnswer();
    server.Expect(0).Reply([](Frame& f) { f.Byte(4); });
    Send("CAOTHAP.START", true);
    Send("EGGY.START", true);
    ASSERT_TRUE(server.WaitForFrames(1));
    driver.Advance(9.9);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.Contains("given up"));

    driver.Advance(0.2);
    ASSERT_TRUE(server.WaitForFrames(2)) << "the held request went out";
    ASSERT_TRUE(Until([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"CAOTHAP.START failed -2 ", "EGGY.START 4"}));
    EXPECT_TRUE(log.Contains("No reply under key 00 within 10 s while another waits for it: the request is given up"));
}

// An awaited reply that never comes: thirty seconds on, the request fails and its registration goes, so a late
// frame of that command is a push again.
TEST_F(GameSocketRequestTests, AReplyThatNeverComesIsGivenUpAfterThirtySeconds) {
    server.Expect(kLogin).NoAnswer();
    server.Expect(908).NoAnswer();
    Send("LOGIN", true);
    Send("TAIXIU.BET", false);
    socket->AddHandler(Header("LOGIN"), screen, [this](core::IncomingMessage&) { events.push_back("LOGIN push"); });
    ASSERT_TRUE(server.WaitForFrames(2));
    driver.Advance(29.9);
    EXPECT_TRUE(events.empty());

    driver.Advance(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"LOGIN failed -2 "});
    EXPECT_TRUE(log.Contains("No reply under key 146 within 30 s: the request is given up"));
    EXPECT_TRUE(log.Contains("No reply under key 3140 within 30 s: the request is given up"));
    server.Push(Frame::Reply(kLogin).Byte(1));
    server.Push(Frame::Reply(908).Byte(1));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN failed -2 ", "LOGIN push"}));
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(GameSocketRequestTests, ARefusalCallsTheFailureCallbackAfterTheNotification) {
    server.Expect(kLogin).ReplyError("Sai mật khẩu", 3);
    Send("LOGIN", true);
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"busy off", "notify: Sai mật khẩu", "LOGIN failed 3 Sai mật khẩu"}));
}

TEST_F(GameSocketRequestTests, TheEndOfTheConnectionFailsEveryAwaitedRequestThatHasACallback) {
    server.Expect(kLogin).NoAnswer();
    server.Expect(0).NoAnswer();
    Send("LOGIN", true);
    Send("CAOTHAP.START", true);
    Send("EGGY.START", true); // held back behind the first code-0 request
    Send("TAIXIU.BET", false);
    ASSERT_TRUE(server.WaitForFrames(3));
    server.Close(1000);
    ASSERT_TRUE(Until([&] { return events.size() == 3; }));
    driver.Frames(1);
    const std::string lost = std::string(" failed -1 ") + core::kDisconnectText;
    EXPECT_EQ(Seen(), (std::vector<std::string>{"busy off", "disconnect", "CAOTHAP.START" + lost, "LOGIN" + lost,
                                                "EGGY.START" + lost}));
    EXPECT_EQ(server.ReceivedWithCode(0).size(), 1u);

    // The request without a callback keeps its registration over a new connection, as before.
    ASSERT_TRUE(Connect());
    server.Push(Frame::Reply(908).Byte(5));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(events.back(), "TAIXIU.BET 5");
}

TEST_F(GameSocketRequestTests, HeldCodeZeroRequestsDoNotBlockTheNextConnection) {
    server.Expect(0).NoAnswer();
    Send("CAOTHAP.START", false);
    Send("EGGY.START", false);
    ASSERT_TRUE(server.WaitForFrames(1));
    server.Close(1000);
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    ASSERT_TRUE(Connect());
    server.Expect(0).Reply([](Frame& f) { f.Byte(9); });
    Send("XENG.START", false);
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"XENG.START 9"});
}

TEST_F(GameSocketRequestTests, WithoutAConnectionAFailureCallbackHearsAtOnce) {
    socket->CloseForLogout();
    ASSERT_TRUE(Until([&] { return !socket->Connected(); }));
    driver.Frames(1);
    Send("LOGIN", true);
    driver.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{std::string("LOGIN failed -1 ") + core::kDisconnectText});
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
