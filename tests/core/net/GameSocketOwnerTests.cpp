#include "core/net/GameSocket.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::Header;
using coretest::kLogin;
using testsupport::Frame;

// A screen as the screens are written: its callbacks capture `this`. Once it is destroyed and its memory gone,
// a call of any of them would write into freed memory, which AddressSanitizer reports.
class Screen : public engine::Component {
public:
    void Listen(core::GameSocket& socket, const char* request) {
        socket.Send(
            Header(request), *this, [this](core::IncomingMessage&) { Record("reply"); }, core::Reply::Awaited,
            core::Loading::Hidden, [this](int, const std::string&) { Record("failure"); });
        socket.AddHandler("BALANCE_CHANGED", *this, [this](core::IncomingMessage&) { Record("push"); });
    }

    std::vector<std::string>* seen = nullptr;

private:
    void Record(const std::string& what) {
        last = what;
        seen->push_back(what);
    }
    std::string last;
};

class GameSocketOwnerTests : public coretest::GameSocketFixture {
protected:
    void SetUp() override {
        engine::Log::SetDebugEnabled(true);
        Make();
        ASSERT_TRUE(Connect());
        AddMarker();
    }
    void TearDown() override { engine::Log::SetDebugEnabled(false); }

    Screen& OpenScreen(const char* name) {
        Screen& opened = driver.GetEngine().CreateRoot(name).AddComponent<Screen>();
        opened.seen = &seen;
        return opened;
    }
    // Destroyed at once, before anything queued can run, and its memory let go of at the end of the frame.
    void Close(Screen& closed) {
        driver.GetEngine().DestroyImmediate(closed.GetNode());
        driver.Frames(1);
    }

    std::vector<std::string> seen;
};

TEST_F(GameSocketOwnerTests, TheReplyAndPushOfADestroyedScreenAreDroppedUnrun) {
    server.Expect(kLogin).NoAnswer();
    Screen& screenOfLogin = OpenScreen("Login");
    screenOfLogin.Listen(*socket, "LOGIN");
    ASSERT_TRUE(server.WaitForFrames(1));
    Close(screenOfLogin);

    server.Push(Frame::Reply(kLogin).Byte(1));
    server.Push(Frame(431).Long(5));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("A reply under key 146 is dropped: its owner has been destroyed"));
    EXPECT_EQ(log.Count("A push under key 1175 is dropped"), 1u);
    server.Push(Frame(431).Long(6));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(log.Count("A push under key 1175 is dropped"), 1u) << "the dead screen's handler is forgotten";

    // The registration was used up by that reply: a new screen's request takes the next one.
    server.Expect(kLogin).Reply([](Frame& f) { f.Byte(2); });
    OpenScreen("Lobby").Listen(*socket, "LOGIN");
    ASSERT_TRUE(Until([&] { return seen.size() == 1; }));
    server.Push(Frame(431).Long(7));
    ASSERT_TRUE(Until([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"reply", "push"}));
}

TEST_F(GameSocketOwnerTests, TheFailuresOfADestroyedScreenAreDroppedUnrun) {
    server.Expect(kLogin).ReplyError("Sai mật khẩu");
    server.Expect(0).NoAnswer();
    Screen& refused = OpenScreen("Refused");
    Screen& waiting = OpenScreen("Waiting");
    refused.Listen(*socket, "LOGIN");
    waiting.Listen(*socket, "CAOTHAP.START");
    ASSERT_TRUE(server.WaitForFrames(2));
    Close(refused);
    Close(waiting);

    ASSERT_TRUE(Until([&] { return alerts.Count("notify: Sai mật khẩu") == 1; }))
        << "the server's text still shows: it is the player's, not the screen's";
    server.Close(1000);
    ASSERT_TRUE(Until([&] { return alerts.Count("disconnect") == 1; }));
    driver.Frames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.Count("The failure of a request under key"), 2u);
}

} // namespace
