/*
 * Runs a GameSocket against the scripted loopback server and checks how incoming frames become
 * replies, pushes, refusals or alerts, and what the end of a connection leaves in place. A frame's
 * callback is queued and runs when the test's driver ticks, so tests wait with Until or Sync
 * before they look at what was recorded. Sync pushes the marker frame last; once its handler has
 * run, the frames sent before it have been handled too, which gives meaning to a check that
 * nothing happened. GameSocketTests connects in SetUp, while tests on GameSocketUnconnected make
 * the socket themselves.
 */
#include "core/net/GameSocket.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using coretest::Bytes;
using coretest::Header;
using coretest::kLogin;
using testsupport::Frame;

class GameSocketTests : public coretest::GameSocketFixture {
protected:
    // AddMarker needs the socket that Make creates, and Sync needs the marker's handler: without
    // it the marker push would be dropped and the counter would not rise.
    void SetUp() override {
        Make();
        ASSERT_TRUE(Connect());
        AddMarker();
    }

    // Sends LOGIN with a registered reply that records the first byte after the status.
    void SendLogin(core::Loading loading = core::Loading::Hidden) {
        // No failure callback is passed, so the registration outlives the end of a connection; the
        // reconnection test relies on that.
        socket->Send(
            Header("LOGIN"), screen,
            [this](core::IncomingMessage& reply) {
                replies.push_back(reply.ReadByte());
                // Once false the flag stays false, so one reply on a wrong thread is enough to
                // fail the test.
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            },
            core::Reply::Awaited, loading);
    }

    std::vector<int> replies;
    std::vector<int> pushes;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

TEST_F(GameSocketTests, TheFirstFrameAfterASendIsTheReplyAndLaterOnesArePushes) {
    server.Expect(kLogin).Reply([](Frame& f) { f.Byte(7); });
    socket->AddHandler(Header("LOGIN"), screen,
                       [this](core::IncomingMessage& push) { pushes.push_back(push.ReadByte()); });
    SendLogin();
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    // The first reply used up the registration, so this frame of the same command goes to the
    // handler. Nobody strips the status byte of a push: the handler reads the status 0, not the 8
    // behind it.
    server.Push(Frame::Reply(kLogin).Byte(8));
    ASSERT_TRUE(Sync());

    EXPECT_EQ(replies, std::vector<int>{7}) << "the reply's body starts after its status byte";
    EXPECT_EQ(pushes, std::vector<int>{0}) << "a push is read from the start of its body";
    EXPECT_TRUE(onMainThread);
    // 302 is 0x012E, sent high byte first; a request without a body is those two bytes alone.
    EXPECT_EQ(server.ReceivedWithCode(kLogin), std::vector<Bytes>{Bytes({0x01, 0x2E})});
}

TEST_F(GameSocketTests, CallbacksRunOnALaterFrameThroughTheQueue) {
    // 0x03E7 is 999, kMarker. Even when the frame is handed over on the main thread, the handler
    // must not run inside ReceiveFrame, so the count is still 0 until the next frame.
    socket->ReceiveFrame({0x03, 0xE7}); // the marker, on the main thread
    EXPECT_EQ(markers, 0);
    driver.Frames(1);
    EXPECT_EQ(markers, 1);
}

TEST_F(GameSocketTests, ARefusalShowsTheServerTextAndDropsTheRegistration) {
    // Code 302, status 1, then a two-byte count of 3 and the UTF-16 units of "ABC". A status other
    // than 0 makes the frame a refusal that carries text instead of a body.
    server.Expect(kLogin).SendBytes({0x01, 0x2E, 0x01, 0x00, 0x03, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43});
    SendLogin();
    ASSERT_TRUE(Until([&] { return alerts.Count("notify: ABC") == 1; }));
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"busy off", "notify: ABC"}));
    server.Push(Frame::Reply(kLogin).Byte(1));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(replies.empty()) << "no callback for a refusal, and the next frame is no longer its reply";
}

TEST_F(GameSocketTests, AddingAHandlerAgainReplacesItAndRemovingItDropsPushes) {
    socket->AddHandler(Header("BALANCE_CHANGED"), screen, [this](core::IncomingMessage&) { pushes.push_back(1); });
    // The same command gives the same key, so this handler takes the place of the first. Only one
    // 2 in the result shows both that the first did not run and that the push after the removal
    // reached neither.
    socket->AddHandler(Header("BALANCE_CHANGED"), screen, [this](core::IncomingMessage&) { pushes.push_back(2); });
    server.Push(Frame(431));
    ASSERT_TRUE(Sync());
    socket->RemoveHandler(Header("BALANCE_CHANGED"));
    server.Push(Frame(431));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(pushes, std::vector<int>{2});
}

TEST_F(GameSocketTests, APushWithoutHandlerIsDroppedWithoutALogLine) {
    size_t linesBefore = log.Lines().size();
    server.Push(Frame(431).Long(5));
    // A raw frame of another code that has no handler either. The line count is compared after
    // Sync, so the marker's own passage must not log anything.
    server.SendBytes({0x09, 0x09, 0x01});
    ASSERT_TRUE(Sync());
    EXPECT_EQ(log.Lines().size(), linesBefore);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(GameSocketTests, TheLoadingFlagMakesTheKeyTheAwaitedOneOnTheNextFrame) {
    SendLogin(core::Loading::Shown);
    // Send only queues the change of the awaited key, so session state is still untouched here and
    // changes on the frame loop.
    EXPECT_EQ(core::SessionState::AwaitedCommandKey, "");
    driver.Frames(1);
    EXPECT_EQ(core::SessionState::AwaitedCommandKey, "146");
}

TEST_F(GameSocketTests, ATextMessageIsOnlyLoggedOnOneLine) {
    // The line break comes out as "?", so text from the server cannot begin a log line of its own.
    server.SendText("hello\nWebSocket closed! forged");
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(log.Contains("A message received: hello?WebSocket closed! forged"));
    EXPECT_TRUE(alerts.shown.empty());
}

// `what` becomes the test's name suffix, so it may hold only letters, digits and underscores.
// `bytes` is the whole frame, code included.
struct BadFrame {
    const char* what;
    Bytes bytes;
};

class GameSocketBadFrames : public GameSocketTests, public testing::WithParamInterface<BadFrame> {};

// A frame the reply rules cannot read logs the failure and shows the disconnect alert; the registration and the
// connection stay, so the real reply still reaches the callback.
TEST_P(GameSocketBadFrames, LogTheFailureShowTheDisconnectAlertAndChangeNothingElse) {
    // The pending registration matters: the cases that carry the full LOGIN code are read as its
    // reply, and must fail without using it up.
    SendLogin();
    server.SendBytes(GetParam().bytes);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(alerts.shown, (std::vector<std::string>{"busy off", "disconnect"}));
    EXPECT_TRUE(log.Contains("WebSocket closed unexpectedly! An error occured on code: "));
    server.Push(Frame::Reply(kLogin).Byte(7));
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<int>{7});
    EXPECT_TRUE(socket->IsOpen());
}

// The first two have no complete code and the third ends before the status. The rest are refusals:
// one without a count, one with the count 0xFFFF, which is -1, and one that announces 5 units, 10
// bytes, with only 2 bytes left.
INSTANTIATE_TEST_SUITE_P(
    Frames, GameSocketBadFrames,
    testing::Values(BadFrame{"OneByte", {0x01}}, BadFrame{"Empty", {}}, BadFrame{"NoStatus", {0x01, 0x2E}},
                    BadFrame{"RefusalWithoutText", {0x01, 0x2E, 0x01}},
                    BadFrame{"RefusalWithNegativeCount", {0x01, 0x2E, 0x01, 0xFF, 0xFF, 0x00, 0x41}},
                    BadFrame{"RefusalTextPastTheEnd", {0x01, 0x2E, 0x05, 0x00, 0x05, 0x00, 0x41}}),
    [](const auto& info) { return std::string(info.param.what); });

// A handler that reads past what the server sent fails alone: the queue logs it and the frames behind it go on.
TEST_F(GameSocketTests, AHandlerThatReadsPastItsPushFailsAloneInTheQueue) {
    // The push is recorded only after ReadStringList returns, so a failed read adds nothing. The
    // count -1 fails, the count 3 with a single string behind it fails, and the last list gives 2.
    socket->AddHandler(Header("CHAT.MSG"), screen, [this](core::IncomingMessage& push) {
        pushes.push_back(static_cast<int>(push.ReadStringList().size()));
    });
    server.Push(Frame(335).Short(-1));
    server.Push(Frame(335).Short(3).Unicode("a"));
    server.Push(Frame(335).StringList({"x", "y"}));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(pushes, std::vector<int>{2});
    EXPECT_EQ(log.Count("queued action"), 2u);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(GameSocketTests, CloseForLogoutEndsWithoutTheAlert) {
    socket->CloseForLogout();
    EXPECT_TRUE(socket->LogoutRequested());
    ASSERT_TRUE(Until([&] { return !socket->Connected(); }));
    // Two more frames give a queued alert the chance to show before the list is checked. The close
    // reason is empty, hence the two spaces after "Message:" in the log line.
    driver.Frames(2);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(log.Contains("WebSocket closed! Code: 1000 Message:  Logout: True"));
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(GameSocketTests, AServerCloseOrADroppedLineShowsTheDisconnectAlert) {
    server.Close(4000, "maintenance");
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    EXPECT_TRUE(log.Contains("WebSocket closed! Code: 4000 Message: maintenance Logout: False"));
    EXPECT_FALSE(socket->Connected());

    ASSERT_TRUE(Connect()) << "the same socket connects again";
    server.Drop();
    // The alerts add up over both connections, so the second ending makes the count 2. A dropped
    // line has no close code and is logged as an error instead.
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 2; }));
    EXPECT_TRUE(log.Contains("WebSocket closed unexpectedly! An error occured: "));
}

// Before the first popup exists an alert shows nothing more than the busy overlay going away.
TEST_F(GameSocketTests, BeforeTheOverlayExistsTheDisconnectAlertOnlyHidesTheBusyOverlay) {
    alerts.overlay = false;
    server.Close(1001);
    ASSERT_TRUE(Until([&] { return !alerts.shown.empty(); }));
    // One more frame, so that a "disconnect" queued behind "busy off" would be seen.
    driver.Frames(1);
    EXPECT_EQ(alerts.shown, std::vector<std::string>{"busy off"});
}

TEST_F(GameSocketTests, ReplyRegistrationsAndHandlersSurviveAReconnection) {
    server.Expect(kLogin).NoAnswer();
    SendLogin();
    // The request must have reached the server before the close; otherwise the test would not
    // cover a reply that was still awaited.
    ASSERT_TRUE(server.WaitForFrames(1));
    server.Close(1000);
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    ASSERT_TRUE(Connect());
    server.Push(Frame::Reply(kLogin).Byte(4));
    ASSERT_TRUE(Sync()) << "the marker's handler is still there";
    EXPECT_EQ(replies, std::vector<int>{4});
}

class GameSocketUnconnected : public coretest::GameSocketFixture {};

TEST_F(GameSocketUnconnected, ASendBeforeAnyConnectGoesNowhereAndItsRegistrationWaits) {
    Make();
    std::vector<int> replies;
    // The frame is not kept for later: the server has received no LOGIN after the connection
    // opens. The registration is kept, so the first LOGIN frame pushed is taken as the reply.
    socket->Send(
        Header("LOGIN"), screen, [&](core::IncomingMessage& reply) { replies.push_back(reply.ReadByte()); },
        core::Reply::Awaited, core::Loading::Hidden);
    ASSERT_TRUE(Connect());
    server.Push(Frame::Reply(kLogin).Byte(3));
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<int>{3});
    EXPECT_TRUE(server.ReceivedWithCode(kLogin).empty());
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(GameSocketUnconnected, OnlyWebSocketAddressesAreAccepted) {
    // The constructor throws, so no connection is tried. The address without a scheme fails as
    // well, and the upper-case "WSS" passes because the scheme's case does not matter.
    try {
        Make("https://game.example.com/websocket");
        FAIL() << "an https address was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unsupported protocol: https");
    }
    EXPECT_THROW(Make("game.example.com"), std::invalid_argument);
    EXPECT_NO_THROW(Make("WSS://game.example.com/websocket"));
}

TEST_F(GameSocketUnconnected, ARefusedConnectionShowsTheAlertAndConnectKeepsWaiting) {
    // The inner server takes a port and frees it at the end of the block, so nothing listens there
    // when the socket connects.
    uint16_t closedPort = 0;
    {
        testsupport::ScriptedServer gone;
        closedPort = gone.Port();
    }
    Make("ws://127.0.0.1:" + std::to_string(closedPort) + "/");
    // The fixture's Connect() would wait for a connection that cannot come, so only the routine is
    // started. It must still be running after the alert, which the count of 1 shows.
    StartConnect();
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    driver.Frames(3);
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 1u) << "the connect sequence waits on";
    EXPECT_FALSE(socket->Connected());
}

} // namespace
