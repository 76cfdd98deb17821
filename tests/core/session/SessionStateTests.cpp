/*
 * Drives the static SessionState through its public calls and checks what it stores, whom it
 * notifies and what Clear resets. Events are tied to an engine node when a handler connects, so a
 * test raises an event and then looks at both the handler's records and the stored last message.
 * Since that state is static and shared by the tests, the fixture clears it before and after each
 * one. The currency cases run one test body over a table of names, with and without a listener.
 */
#include "core/session/SessionState.h"

#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::IncomingMessage;
using core::SessionState;

// Puts two zero bytes in front of the body, which the reader does not hand to handlers: {10, 20}
// becomes {0, 0, 10, 20}, yet the first ReadByte gives 10. An empty body still yields a message of
// two bytes.
IncomingMessage MessageWithBody(std::vector<std::uint8_t> body) {
    body.insert(body.begin(), {0, 0});
    return IncomingMessage(std::move(body));
}

class SessionStateTests : public testing::Test {
protected:
    void SetUp() override { SessionState::Clear(); }
    // Runs before the fixture's members are destroyed, so handlers that capture a test's locals
    // are dropped while the engine and the screen still exist.
    void TearDown() override { SessionState::Clear(); }

    engine::TestDriver driver;
    // Initialised from driver, so it must stay declared after it.
    engine::Node& screen = driver.GetEngine().CreateRoot("Screen");
};

// One row: the currency name passed in, whether a handler listens, and the three balances expected
// after setting 500 over the starting values 200, 100 and 7.
struct CurrencyCase {
    const char* name;
    bool subscribed;
    std::int64_t chip, previousChip, man;
};

class SetCurrencyCases : public SessionStateTests, public testing::WithParamInterface<CurrencyCase> {};

// The balance is stored whether or not a coin display listens; the handlers hear the name afterwards.
TEST_P(SetCurrencyCases, StoresTheBalanceThenCallsTheHandlers) {
    const CurrencyCase& c = GetParam();
    // Three different starting values, so a balance written to the wrong field shows up in the
    // comparison.
    SessionState::Chip = 200;
    SessionState::PreviousChip = 100;
    SessionState::Man = 7;
    std::vector<std::string> heard;
    std::vector<std::int64_t> chipWhenHeard;
    if (c.subscribed) {
        SessionState::CurrencyChanged.Connect(screen, [&](const std::string& name) {
            heard.push_back(name);
            // Reads the balance from inside the handler. It would record 200 instead of 500 if the
            // handlers ran before the value was stored.
            chipWhenHeard.push_back(SessionState::Chip);
        });
    }
    // With "chip" the old 200 moves to PreviousChip and 500 becomes Chip. With "man" only the 7 is
    // replaced. An unknown name such as "gold" changes no balance but is still announced.
    SessionState::SetCurrency(c.name, 500);
    EXPECT_EQ(SessionState::Chip, c.chip);
    EXPECT_EQ(SessionState::PreviousChip, c.previousChip);
    EXPECT_EQ(SessionState::Man, c.man);
    if (c.subscribed) {
        // Comparing with a one-element vector also checks that the handler ran exactly once.
        EXPECT_EQ(heard, std::vector<std::string>{c.name});
        EXPECT_EQ(chipWhenHeard, std::vector<std::int64_t>{c.chip});
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SetCurrencyCases,
                         testing::Values(CurrencyCase{"chip", true, 500, 200, 7},
                                         CurrencyCase{"chip", false, 500, 200, 7},
                                         CurrencyCase{"man", true, 200, 100, 500},
                                         CurrencyCase{"man", false, 200, 100, 500},
                                         CurrencyCase{"gold", true, 200, 100, 7}));

TEST_F(SessionStateTests, ARaiseWithoutSubscriberStoresNothing) {
    // Nobody listens yet, so the message is dropped and the pointer stays null; connecting
    // afterwards does not bring it back.
    SessionState::SlotPotChanged.Raise(MessageWithBody({1}));
    EXPECT_EQ(SessionState::LastSlotPotMessage, nullptr);
    SessionState::SlotPotChanged.Connect(screen, [] {});
    SessionState::SlotPotChanged.Raise(MessageWithBody({2}));
    auto kept = SessionState::LastSlotPotMessage;
    engine::Connection none;
    // A default-constructed connection belongs to no subscription, so disconnecting it has to be
    // harmless. The raise that follows is on another event without a listener and must leave both
    // stored pointers as they were.
    SessionState::SlotPotChanged.Disconnect(none);
    SessionState::TopPotChanged.Raise(MessageWithBody({3}));
    EXPECT_EQ(SessionState::LastSlotPotMessage, kept);
    EXPECT_EQ(SessionState::LastTopPotMessage, nullptr);
}

// The handlers of one event share one reader: what the first reads is gone for the second.
TEST_F(SessionStateTests, HandlersRunInOrderAndShareTheStoredReader) {
    std::vector<int> read;
    // Dereferences the stored message inside the handler, so the event has to store it before
    // calling anyone. The first handler takes 10 and the second 20.
    SessionState::Broadcast1.Connect(screen, [&] { read.push_back(SessionState::LastBroadcast1Message->ReadByte()); });
    SessionState::Broadcast1.Connect(screen, [&] { read.push_back(SessionState::LastBroadcast1Message->ReadByte()); });
    SessionState::Broadcast1.Raise(MessageWithBody({10, 20}));
    EXPECT_EQ(read, (std::vector<int>{10, 20}));
    // Two one-byte reads use up the body, and the two leading bytes are not counted as remaining.
    EXPECT_EQ(SessionState::LastBroadcast1Message->Remaining(), 0u);
    EXPECT_EQ(SessionState::LastBroadcast2Message, nullptr);
}

TEST_F(SessionStateTests, AHandlerSubscribedTwiceAndUnsubscribedOnceIsCalledOncePerRaise) {
    int calls = 0;
    SessionState::TableChat.Connect(screen, [&] { ++calls; });
    // Only the second connection is kept, because one of the two equal handlers has to stay
    // subscribed.
    engine::Connection second = SessionState::TableChat.Connect(screen, [&] { ++calls; });
    SessionState::TableChat.Raise(MessageWithBody({}));
    EXPECT_EQ(calls, 2);
    second.Disconnect();
    // Disconnecting again must not take the other subscription with it. The count goes from 2 to
    // 3, not to 4 and not staying at 2.
    second.Disconnect();
    SessionState::TableChat.Raise(MessageWithBody({}));
    EXPECT_EQ(calls, 3);
}

TEST_F(SessionStateTests, AHandlerMayUnsubscribeItselfWhileTheEventRuns) {
    std::vector<std::string> calls;
    // Declared before Connect so that the handler can capture it by reference; it holds the real
    // connection by the time the event is raised.
    engine::Connection first;
    first = SessionState::ChatMessage1.Connect(screen, [&] {
        calls.push_back("first");
        first.Disconnect();
    });
    SessionState::ChatMessage1.Connect(screen, [&] { calls.push_back("second"); });
    SessionState::ChatMessage1.Raise(MessageWithBody({}));
    SessionState::ChatMessage1.Raise(MessageWithBody({}));
    // The first raise reaches both handlers even though one leaves during it; the second raise
    // adds just "second".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

// A slot screen that closed: the next pot push neither reaches it nor is stored for it.
TEST_F(SessionStateTests, AHandlerWhoseScreenIsDestroyedIsNeverCalled) {
    engine::Node& slot = driver.GetEngine().CreateRoot("Slot");
    int calls = 0;
    SessionState::SlotPotChanged.Connect(slot, [&] { ++calls; });
    SessionState::CurrencyChanged.Connect(slot, [&](const std::string&) { ++calls; });
    engine::Destroy(slot);
    // Runs a frame after Destroy so that the node's removal has been carried out before the events
    // are raised.
    driver.Frames(1);
    SessionState::SlotPotChanged.Raise(MessageWithBody({1}));
    SessionState::SetCurrency("chip", 5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(SessionState::LastSlotPotMessage, nullptr);
    // Subscriptions of a destroyed node no longer count, which is also why the pot message above
    // was not stored.
    EXPECT_TRUE(SessionState::CurrencyChanged.Empty());
}

TEST_F(SessionStateTests, GameExitCarriesItsTextAndValue) {
    std::vector<std::pair<std::string, int>> exits;
    // Raised before anyone connects and not replayed later, so the list below holds one entry.
    SessionState::GameExitReceived.Raise("nobody listens", 1);
    SessionState::GameExitReceived.Connect(
        screen, [&](const std::string& text, std::int32_t value) { exits.emplace_back(text, value); });
    SessionState::GameExitReceived.Raise("Hết thời gian", 3);
    EXPECT_EQ(exits, (std::vector<std::pair<std::string, int>>{{"Hết thời gian", 3}}));
}

TEST_F(SessionStateTests, ClearSignsOutButKeepsTheGameAndTableFields) {
    // Gives the fields values that differ from their cleared state, so that each check after Clear
    // can tell a reset from a field that was left alone.
    SessionState::LoginType = core::LoginType::Account;
    SessionState::LoggedIn = true;
    SessionState::UserId = 42;
    SessionState::UserName = "an";
    SessionState::PhoneNumber = "0900";
    SessionState::VipPoints = 3;
    SessionState::AvatarSprite = "avatar_3";
    SessionState::Chip = 500;
    SessionState::PreviousChip = 200;
    SessionState::Man = 9;
    SessionState::AwaitedCommandKey = "146";
    SessionState::InCardGame = true;
    SessionState::InvitePending = true;
    SessionState::CurrentGameCode = "maubinh";
    SessionState::CurrentZone = 2;
    SessionState::BeautifulHandCommand = "PHOM.BAIDEP";
    int calls = 0;
    SessionState::EggPotChanged.Connect(screen, [&] { ++calls; });
    SessionState::CurrencyChanged.Connect(screen, [&](const std::string&) { ++calls; });
    SessionState::ChatMessage2.Connect(screen, [&] { ++calls; });
    SessionState::ChatMessage2.Raise(MessageWithBody({}));
    // Fixes the baseline: the chat handler ran once, and the count must still be 1 at the end.
    ASSERT_EQ(calls, 1);

    SessionState::Clear();

    EXPECT_EQ(SessionState::LoginType, core::LoginType::None);
    EXPECT_FALSE(SessionState::LoggedIn);
    EXPECT_EQ(SessionState::UserId, 0);
    EXPECT_EQ(SessionState::UserName, "");
    EXPECT_EQ(SessionState::PhoneNumber, "");
    EXPECT_EQ(SessionState::VipPoints, 0);
    EXPECT_EQ(SessionState::AvatarSprite, "");
    EXPECT_EQ(SessionState::Chip, 0);
    EXPECT_EQ(SessionState::PreviousChip, 0);
    EXPECT_EQ(SessionState::Man, 0);
    EXPECT_EQ(SessionState::AwaitedCommandKey, "");
    EXPECT_FALSE(SessionState::InCardGame);
    EXPECT_FALSE(SessionState::InvitePending);
    EXPECT_EQ(SessionState::LastChatMessage2, nullptr);
    // The game code, zone and hand command survive signing out, unlike the fields checked above.
    EXPECT_EQ(SessionState::CurrentGameCode, "maubinh");
    EXPECT_EQ(SessionState::CurrentZone, 2);
    EXPECT_EQ(SessionState::BeautifulHandCommand, "PHOM.BAIDEP");
    EXPECT_EQ(SessionState::CannedChatLines[9], "Kết bạn với mình nha!!!");

    // Both events had a handler before Clear. Either one surviving would raise the count above 1.
    SessionState::SetCurrency("chip", 1);
    SessionState::ChatMessage2.Raise(MessageWithBody({}));
    EXPECT_EQ(calls, 1) << "a screen that subscribed before gets no more events";
}

} // namespace
