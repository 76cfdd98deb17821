/*
 * Tests the game client over a real connection to the scripted server: sending a message or its
 * finished bytes, and receiving through handlers chosen by command. Replies and pushes arrive only
 * while the driver ticks, so each step waits for its effect before the next begins. Handlers
 * append to one list, whose final order shows which of them ran.
 */
#include "core/net/GameClient.h"
#include "tests/core/net/GameSocketFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using coretest::Bytes;
using testsupport::Frame;

// The client as the screens use it: a written message or its frame, a handler by command name.
class GameClientTests : public coretest::GameSocketFixture {
protected:
    void SetUp() override {
        core::GameSocketOptions options;
        options.hooks = core::NetworkHub::ClientHooks();
        client = std::make_unique<core::GameClient>(server.Url("/websocket"), std::move(options));
        // Connect is a routine that the engine steps frame by frame, so nothing is connected when
        // this line returns; the wait below drives it to its end.
        driver.GetEngine().Routines().Start(nullptr, client->GetSocket().Connect());
        ASSERT_TRUE(Until([&] { return client->GetSocket().Connected(); }));
    }

    std::unique_ptr<core::GameClient> client;
    std::vector<std::string> seen;
};

TEST_F(GameClientTests, AWrittenMessageAndItsFrameGoOutAlike) {
    server.Always(908).Reply([](Frame& f) { f.Long(7); });
    core::CommandMessage bet("TAIXIU.BET");
    bet.WriteHeader();
    bet.WriteLong(50000);
    bet.WriteByte(1);
    // Taken while the message is whole, since the last send moves it away.
    const Bytes frame = bet.ToBytes();

    // Passed as an lvalue, so bet stays usable for the third send.
    client->Send(
        bet, screen, [this](core::IncomingMessage& r) { seen.push_back("reply " + std::to_string(r.ReadLong())); },
        core::Reply::Awaited, core::Loading::Shown);
    ASSERT_TRUE(Until([&] { return seen.size() == 1; }));
    client->SendCommand(
        frame, screen, [this](core::IncomingMessage& r) { seen.push_back("reply " + std::to_string(r.ReadLong())); },
        core::Reply::Awaited, core::Loading::Hidden);
    ASSERT_TRUE(Until([&] { return seen.size() == 2; }));
    // Sent without a screen or handler, which is why seen stays at two entries although the server
    // gets three frames.
    client->Send(std::move(bet));

    ASSERT_TRUE(server.WaitForFrames(3));
    EXPECT_EQ(server.ReceivedWithCode(908), (std::vector<Bytes>{frame, frame, frame}));
    EXPECT_EQ(seen, (std::vector<std::string>{"reply 7", "reply 7"}));
    // The key of 908, which is 0x038C: bytes 3 and 140 written one after the other.
    EXPECT_EQ(core::SessionState::AwaitedCommandKey, "3140");
}

TEST_F(GameClientTests, HandlersByNameOrHeaderServeTheSameCommand) {
    client->AddHandler("BALANCE_CHANGED", screen, [this](core::IncomingMessage&) { seen.push_back("by name"); });
    server.Push(Frame(431));
    // Wait for the first push to be handled before registering again; otherwise the new handler
    // could receive both.
    ASSERT_TRUE(Until([&] { return seen.size() == 1; }));
    // A command holds one handler, and name and header lead to the same place. This one therefore
    // replaces the first, and "by name" is not seen again.
    client->AddHandler(coretest::Header("BALANCE_CHANGED"), screen,
                       [this](core::IncomingMessage&) { seen.push_back("by header"); });
    server.Push(Frame(431));
    ASSERT_TRUE(Until([&] { return seen.size() == 2; }));
    // Removes by name the handler that was added by header.
    client->RemoveHandler("BALANCE_CHANGED");
    client->AddSessionHandler("MINIGAME.POT_CHANGED", [this](core::IncomingMessage&) { seen.push_back("session"); });
    driver.GetEngine().DestroyImmediate(screen);
    server.Push(Frame(431));
    // Pushed after 431 on the same connection, so it is handled later. Once "session" is in the
    // list, the 431 before it has been passed over without a handler.
    server.Push(Frame(991));
    ASSERT_TRUE(Until([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"by name", "by header", "session"}))
        << "a session-wide handler outlives every screen";
}

} // namespace
