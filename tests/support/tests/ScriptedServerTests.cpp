/*
 * Drives ScriptedServer with the real net::WebSocket client and compares what each side saw. Every
 * test starts with an open connection from SetUp, and waits on the recorder or the server before
 * comparing, since both work on other threads.
 */
#include "platform/net/WebSocket.h"
#include "tests/platform/net/WebSocketEventRecorder.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testsupport::Frame;
using testsupport::FrameReader;
using testsupport::ScriptedServer;
using Bytes = std::vector<uint8_t>;

// The scripted server as the client's tests lean on it, driven by the real client.
class ScriptedServerTests : public testing::Test {
protected:
    void SetUp() override {
        socket = std::make_unique<net::WebSocket>(server.Url(), net::WebSocketOptions{}, recorder.Events());
        socket->Open();
        ASSERT_TRUE(recorder.WaitOpen());
    }

    std::vector<Bytes> Binaries() {
        return recorder.Get([](auto& r) { return r.binaries; });
    }

    // The order matters: members are destroyed in reverse, so the socket goes before the recorder
    // and the server it uses.
    ScriptedServer server;
    nettest::WebSocketEventRecorder recorder;
    std::unique_ptr<net::WebSocket> socket;
};

TEST_F(ScriptedServerTests, ExpectRulesAnswerOnceInOrderAndAlwaysTakesTheRest) {
    // Added first to show that Expect rules still go ahead of it.
    server.Always(302).Reply([](Frame& f) { f.Byte(9); });
    server.Expect(302).Reply([](Frame& f) { f.Byte(1); });
    server.Expect(302).ReplyError("Sai mật khẩu", 3);
    for (int i = 0; i < 3; ++i)
        socket->Send(Frame(302).Bytes());
    socket->Send(Frame(303).Bytes()); // no rule: recorded, not answered
    ASSERT_TRUE(recorder.WaitBinaries(3));
    // The 303 frame has no reply to wait for, so its arrival is awaited on the server.
    ASSERT_TRUE(server.WaitForFrames(4));

    EXPECT_EQ(Binaries(),
              (std::vector<Bytes>{Frame::Reply(302).Byte(1).Bytes(), Frame::Error(302, "Sai mật khẩu", 3).Bytes(),
                                  Frame::Reply(302).Byte(9).Bytes()}));
    EXPECT_EQ(server.ReceivedWithCode(303).size(), 1u);
}

TEST_F(ScriptedServerTests, DelayHoldsBackLaterStepsWhileOtherCommandsAreAnswered) {
    server.Expect(1).Reply().Delay(std::chrono::milliseconds(500)).Push(Frame(9));
    server.Expect(2).Reply();
    socket->Send(Frame(1).Bytes());
    ASSERT_TRUE(recorder.WaitBinaries(1));
    // Sent once the first reply is in, so the 500 ms delay is pending and this answer should
    // overtake the push of 9.
    socket->Send(Frame(2).Bytes());
    ASSERT_TRUE(recorder.WaitBinaries(3));
    EXPECT_EQ(Binaries(), (std::vector<Bytes>{Frame::Reply(1).Bytes(), Frame::Reply(2).Bytes(), Frame(9).Bytes()}));
}

TEST_F(ScriptedServerTests, ShortFramesAndTextsFromTheTestThreadArriveAsSent) {
    // One byte is too short for a command code, and the last message is empty; both must still
    // arrive as messages.
    server.SendBytes({0x01});
    server.SendText("hello");
    server.SendBytes({});
    ASSERT_TRUE(recorder.WaitBinaries(2));
    ASSERT_TRUE(recorder.WaitTexts(1));
    EXPECT_EQ(Binaries(), (std::vector<Bytes>{{0x01}, {}}));
}

TEST_F(ScriptedServerTests, AFailingCheckFailsTheTest) {
    server.Expect(302).Check([](FrameReader& r) { r.Long(); }).Reply();
    // The failure is raised on the server's thread, hence the all-threads form. Long needs eight
    // bytes and the frame has one after its code. The reply is sent even so, and waiting for it
    // ensures the check has run before the block ends.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        {
            socket->Send(Frame(302).Byte(1).Bytes());
            ASSERT_TRUE(recorder.WaitBinaries(1));
        },
        "check of command 302 failed");
}

TEST_F(ScriptedServerTests, RecordsConnectionsAndDisconnections) {
    EXPECT_TRUE(server.IsClientConnected());
    EXPECT_EQ(server.Connections(), 1);
    socket.reset();
    // Without this wait, WaitForConnected below could be satisfied by the first connection.
    EXPECT_TRUE(server.WaitForDisconnected());
    nettest::WebSocketEventRecorder second;
    net::WebSocket again(server.Url(), {}, second.Events());
    again.Open();
    ASSERT_TRUE(server.WaitForConnected());
    // Counts upgrades in total, so the closed connection is included.
    EXPECT_EQ(server.Connections(), 2);
}

} // namespace
