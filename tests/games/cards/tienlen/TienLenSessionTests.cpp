/*
 * Covers what the table does around the play: seating players, showing the title and the state
 * buttons, running the turn ring and the countdown, and following balances, chat and seat changes.
 * Most tests build a TableData, enter the table with it, push frames or call the controller, and
 * then compare the controller's fields with the scene. Two numberings run through them: the
 * server's seats, and the view's seats, which put the player's own seat at 0. The last two tests
 * send frames cut short and expect the table to stay as it was.
 */
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "core/net/IncomingMessage.h"
#include "core/services/EventBusShortcuts.h"
#include "lobby/lobby/TableBalanceHooks.h"
#include "platform/engine/Log.h"
#include "tests/support/TableChat.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace tienlentest;
using testing::ElementsAre;

class TienLenSessionTests : public TienLenFixture {};

// Own server seat, then the server seats of the other players and the view seat each shows at.
struct RotationCase {
    // -1 means the player is only watching and holds no seat.
    int mySeat;
    std::vector<std::pair<int, int>> seats;
};

// The view seat is the distance from the own seat, counted round four: from own seat 2, server
// seat 3 gives 1 and server seat 0 gives (0 - 2 + 4) % 4 = 2.
TEST_F(TienLenSessionTests, TheTableDataSeatsEveryPlayerRoundTheOwnSeat) {
    const RotationCase cases[] = {
        {2, {{2, 0}, {3, 1}, {0, 2}, {1, 3}}},
        {0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {-1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, // a watching player sees the server's numbering
    };
    cardtable::TableData table = FourPlayers(2);
    auto& controller = Enter(table);
    EXPECT_EQ(controller.mySvSlot, 2);
    for (const RotationCase& c : cases) {
        // Set by hand so that one entered table serves the three cases; it is put back to 2 before
        // the widgets, which were filled for seat 2, are checked.
        controller.mySvSlot = c.mySeat;
        for (const auto& [sv, expected] : c.seats) {
            EXPECT_EQ(controller.RotateSlot(sv), expected) << "own seat " << c.mySeat << ", server seat " << sv;
        }
        // Numbers outside 0 to 3 get -1 instead of being wrapped round to somebody's seat.
        EXPECT_EQ(controller.RotateSlot(4), -1);
        EXPECT_EQ(controller.RotateSlot(-1), -1);
    }
    controller.mySvSlot = 2;
    EXPECT_EQ(driver.Text(Seat(0, "Info/Name")), "an");
    EXPECT_EQ(driver.Text(Seat(1, "Info/Name")), "binh"); // server seat 3
    EXPECT_EQ(driver.Text(Seat(2, "Info/Name")), "chi");  // server seat 0
    EXPECT_EQ(driver.Text(Seat(3, "Info/Name")), "dung"); // server seat 1
    EXPECT_EQ(driver.Text(Seat(3, "Info/Balance")), "103,000");
    EXPECT_TRUE(driver.IsActive(Seat(0, "Owner")));
    EXPECT_FALSE(driver.IsActive(Seat(1, "Owner")));
    EXPECT_EQ(controller.ownerSvSlot, 2);
    EXPECT_EQ(controller.ToViewSlot(0), 2);
    EXPECT_EQ(controller.ToViewSlot(9), 0); // no record: the own seat
    EXPECT_EQ(controller.RecordSeatOf(9), -1);
    // Ordered by view seat: "dung" sits at server seat 1, but his 103,000 is at index 3.
    EXPECT_THAT(controller.seatChips, ElementsAre(100000, 101000, 102000, 103000));
}

TEST_F(TienLenSessionTests, TheTableDataDropsPlayersOutsideTheTableAndKeepsTheFirstOfASeat) {
    cardtable::TableData table = FourPlayers(0);
    // Leaves "an" at seat 0 and "binh" at seat 1, so the last entry added below competes with
    // "binh" for seat 1.
    table.players.resize(2);
    table.players.push_back(Seated(-1, "watcher", 5, 0));
    table.players.push_back(Seated(7, "nowhere"));
    table.players.push_back(Seated(1, "twice"));
    auto& controller = Enter(table);
    EXPECT_EQ(controller.PlayerCount(), 2);
    // The record and the widget differ on purpose here: the record keeps the first entry of the
    // seat.
    EXPECT_EQ(controller.PlayerAt(1)->NickName(), "binh");
    // The widget shows the later entry of a seat, as the server listed it last.
    EXPECT_EQ(driver.Text(Seat(1, "Info/Name")), "twice");
    EXPECT_FALSE(driver.IsActive(Seat(2, "Info")));
}

TEST_F(TienLenSessionTests, TheTitleShowsTheBetOrTheAmountItNamesInTheServersList) {
    struct TitleCase {
        std::string bet;
        std::vector<int32_t> amounts;
        std::string title;
        std::string betAfter;
    };
    // A negative bet names a place in the server's list, counted from zero: -2 picks index 2,
    // which is 10000, and -3 would need a fourth entry. Text that is no number leaves the title
    // empty and the stored bet as it was.
    const TitleCase cases[] = {
        {"500000", {}, "Tiến Lên Miền Nam - 500,000 Gold", "500000"},
        {"-2", {1000, 5000, 10000}, "Tiến Lên Miền Nam - 10,000 Gold", "10000"},
        {"-3", {1000, 5000, 10000}, "", "-3"}, // the list is too short: nothing changes
        {"abc", {}, "", "abc"},
        {"-x", {}, "", "-x"},
    };
    Connect();
    LoadOverlayInLobby();
    for (const TitleCase& c : cases) {
        core::SessionState::CurrentBet = c.bet;
        if (!c.amounts.empty()) {
            server.Expect(Code("LIST_BET_AMT")).Reply([c](Frame& f) { cardtable::WriteBetAmounts(f, c.amounts); });
        }
        // The scene is loaded anew for each case, because the title is worked out when the table
        // starts.
        driver.LoadScene(kRoot);
        driver.Frames(1);
        ASSERT_TRUE(Sync());
        ASSERT_TRUE(Sync());
        EXPECT_EQ(driver.Text("TLMN/Title"), c.title) << c.bet;
        EXPECT_EQ(core::SessionState::CurrentBet, c.betAfter);
    }
    // Just the "-2" and "-3" cases ask for the list; a plain amount needs none, and "-x" is no
    // number in spite of its sign.
    EXPECT_EQ(Sent("LIST_BET_AMT").size(), 2u);
    EXPECT_EQ(core::SessionState::BeautifulHandCommand, "TLMN.BAIDEP");
}

TEST_F(TienLenSessionTests, TheTurnStateShowsFireAndPassOnlyToASeatedPlayer) {
    cardtable::TableData table = FourPlayers(0);
    table.state = 2; // "turn"
    auto& controller = Enter(table);
    EXPECT_EQ(controller.currentStateName, "turn");
    EXPECT_FALSE(driver.IsActive(Button("ButtonUnselect")));
    EXPECT_TRUE(driver.IsActive(Button("ButtonFire")));
    EXPECT_TRUE(driver.IsActive(Button("ButtonPass")));
    EXPECT_EQ(controller.statesById.at(0).code, "waitStart");
    EXPECT_EQ(controller.statesById.at(0).buttons.at(0).name, "Bắt đầu");
    // The start button of this state is the table's own and does not come from the server's data.
    EXPECT_FALSE(controller.statesById.at(0).buttons.at(0).fromServer);
    EXPECT_EQ(controller.statesByName.at("turn").buttonGroups.at(1).at(0).code, "fire");

    PushState(3); // "wait" hides them
    EXPECT_FALSE(driver.IsActive(Button("ButtonFire")));
    view->prepared = 2; // two cards pressed: the turn shows the unselect button too
    // The number of prepared cards is looked at when a state is entered, so the state is pushed
    // again after it changes.
    PushState(2);
    EXPECT_TRUE(driver.IsActive(Button("ButtonUnselect")));
    PushState(42); // a state the table does not have changes nothing
    // The unknown id must leave both the name and the buttons of the current state alone.
    EXPECT_EQ(controller.currentStateName, "turn");
    EXPECT_TRUE(driver.IsActive(Button("ButtonFire")));
}

TEST_F(TienLenSessionTests, AWatchingPlayerSeesNoStateButtons) {
    cardtable::TableData table = FourPlayers(-1);
    table.state = 2;
    auto& controller = Enter(table);
    // The state is still followed while watching; it is just the buttons that are held back.
    EXPECT_EQ(controller.currentState->code, "turn");
    EXPECT_FALSE(driver.IsActive(Button("ButtonFire")));
    EXPECT_FALSE(driver.IsActive(Button("ButtonPass")));
}

TEST_F(TienLenSessionTests, TheTurnRingEmptiesFrameByFrameFromTheTimeAlreadyGone) {
    auto& controller = Enter(FourPlayers(0));
    PushTurn(2, 20, 5);
    EXPECT_EQ(controller.turnSlot, 2);
    EXPECT_TRUE(driver.IsActive(Seat(2, "TimeLeap")));
    const float first = RingFill(2);
    // 5 of 20 seconds are gone, so the ring starts at 15 / 20 = 0.75 and has lost a little more by
    // the time it is read; the lower bound of 0.7 allows for one second of that.
    EXPECT_LE(first, 0.75f);
    EXPECT_GT(first, 0.7f);
    driver.Frames(1);
    // One frame takes its own share of the 20 s turn off the ring.
    EXPECT_NEAR(RingFill(2), first - static_cast<float>(driver.FrameSeconds()) / 20, 1e-4);

    PushTurn(1, 0); // no length: the running ring runs on
    EXPECT_TRUE(driver.IsActive(Seat(2, "TimeLeap")));
    EXPECT_FALSE(driver.IsActive(Seat(1, "TimeLeap")));
    PushTurn(3, 10); // the next turn: the last ring goes
    EXPECT_FALSE(driver.IsActive(Seat(2, "TimeLeap")));
    EXPECT_TRUE(driver.IsActive(Seat(3, "TimeLeap")));
    EXPECT_GT(RingFill(3), 0.9f);
}

TEST_F(TienLenSessionTests, ATableDataTurnResumesTheRingWithTheElapsedSeconds) {
    cardtable::TableData table = FourPlayers(0);
    table.turnSeat = 1;
    table.turnSeconds = 10;
    table.turnElapsed = 5;
    Enter(table);
    EXPECT_TRUE(driver.IsActive(Seat(1, "TimeLeap")));
    // 5 of 10 seconds were gone when the data was written, so no more than half can be left.
    EXPECT_LE(RingFill(1), 0.5f);
}

// The central text every half second of a countdown.
std::vector<std::string> CountdownTexts(engine::TestDriver& driver, double seconds) {
    std::vector<std::string> shown;
    for (double t = 0; t < seconds; t += 0.5) {
        // Read before the clock moves, so entry i is the text at i * 0.5 s, and "-" stands for a
        // hidden text. Six seconds give twelve entries.
        shown.push_back(driver.IsActive("TLMN/CountDown/Text") ? driver.Text("TLMN/CountDown/Text") : "-");
        driver.Advance(0.5);
    }
    return shown;
}

TEST_F(TienLenSessionTests, ThePreMatchCountdownCountsFromTwoBelowItsLength) {
    Enter(FourPlayers(0));
    // With length 6 the call to get ready shows at 0 s, "4" at 1 s, down to "1" at 4 s, and the
    // start call at 5 s. Each text is gone again by the half second.
    PushTurn(-2, 6);
    EXPECT_TRUE(driver.IsActive("TLMN/CountDown"));
    EXPECT_THAT(CountdownTexts(driver, 6),
                ElementsAre("CHUẨN BỊ", "-", "4", "-", "3", "-", "2", "-", "1", "-", "BẮT ĐẦU", "-"));
}

TEST_F(TienLenSessionTests, ASecondCountdownStopsTheFirstAndAZeroCountdownStopsAndHidesIt) {
    Enter(FourPlayers(0));
    PushTurn(-2, 10);
    driver.Advance(2.1); // "8" shows
    PushTurn(-2, 5);
    // These 5 s and the 3 s below reach 10.1 s after the first push, past the full length of the
    // countdown that was replaced. A timer still running from it would put a text among the
    // dashes.
    EXPECT_THAT(CountdownTexts(driver, 5), ElementsAre("CHUẨN BỊ", "-", "3", "-", "2", "-", "1", "-", "BẮT ĐẦU", "-"));
    // The first one's end never comes.
    EXPECT_THAT(CountdownTexts(driver, 3), ElementsAre("-", "-", "-", "-", "-", "-"));

    PushTurn(-2, 10);
    driver.Advance(2.1);
    // For the countdown a zero length means stop, whereas a zero length for a player's seat leaves
    // the running ring alone.
    PushTurn(-2, 0);
    EXPECT_FALSE(driver.IsActive("TLMN/CountDown/Text"));
    driver.Advance(2);
    EXPECT_FALSE(driver.IsActive("TLMN/CountDown/Text"));
}

TEST_F(TienLenSessionTests, SeatChangesFillAndEmptySeatsAndTheLastOtherPlayerStopsTheCountdown) {
    cardtable::TableData table = FourPlayers(0);
    // Keeps server seats 0 and 1, so seat 3 is free for the newcomer.
    table.players.resize(2);
    auto& controller = Enter(table);
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(3, "em", 77000)); });
    EXPECT_EQ(driver.Text(Seat(3, "Info/Name")), "em");
    EXPECT_EQ(driver.Text(Seat(3, "Info/Balance")), "77,000");
    EXPECT_TRUE(controller.seatTaken[3]);
    EXPECT_EQ(controller.seatChips[3], 77000);

    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(9, "far")); });
    // Two players and "em" make three; seat 9 does not exist and adds nobody.
    EXPECT_EQ(controller.PlayerCount(), 3);

    // Puts the seat into the look it has during a match, so that the reset on leaving can be seen:
    // the hand must hide and the count go from 4 back to 13.
    driver.Get("TLMN/Hands/Hand3").SetActive(true);
    driver.Get("TLMN/Hands/Hand3/CardCount").SetActive(true);
    driver.Component<ui::Text>("TLMN/Hands/Hand3/CardCount/Text").SetText("4");
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(3)); });
    EXPECT_FALSE(driver.IsActive(Seat(3, "Info")));
    EXPECT_TRUE(driver.IsActive(Seat(3, "EmptySlot")));
    EXPECT_FALSE(driver.IsActive("TLMN/Hands/Hand3"));
    EXPECT_EQ(driver.Text("TLMN/Hands/Hand3/CardCount/Text"), "13");
    EXPECT_FALSE(controller.seatTaken[3]);
    EXPECT_EQ(controller.seatChips[3], 0);

    PushTurn(-2, 10);
    driver.Advance(1.1);
    // Seat 3 is already empty, so with this the player is alone and there is no match left to
    // count down to.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(1)); });
    EXPECT_EQ(controller.PlayerCount(), 1);
    EXPECT_FALSE(driver.IsActive("TLMN/CountDown/Text"));
    // Two more seconds would bring up the next number if the countdown were hidden but still
    // running.
    driver.Advance(2);
    EXPECT_FALSE(driver.IsActive("TLMN/CountDown/Text"));
}

TEST_F(TienLenSessionTests, TheOwnNicknameGivesTheOwnServerSeat) {
    cardtable::TableData table = FourPlayers(-1);
    // Takes "an" out of the list, so that he can arrive through the seat change below.
    table.players.erase(table.players.begin());
    auto& controller = Enter(table);
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(2, "an", 5000, 1)); });
    // The player was watching with -1. His own nickname in the change gives him server seat 2, and
    // the seats turn so that he shows at view seat 0.
    EXPECT_EQ(controller.mySvSlot, 2);
    EXPECT_EQ(controller.ownerSvSlot, 2);
    EXPECT_EQ(driver.Text(Seat(0, "Info/Name")), "an");
}

TEST_F(TienLenSessionTests, BalanceChangesCountTheSeatsBalanceAndUnknownSeatsChangeNothing) {
    auto& controller = Enter(FourPlayers(0));
    engine::LogCapture log;
    // The lobby's balance push finds the table under the game code "1".
    ASSERT_TRUE(lobby::TableBalanceHooks::Call("1", 2, 112000, 7));
    // The shown balance counts up to its new value over about a second; the record can be read
    // without regard to that.
    driver.Advance(1.1);
    EXPECT_EQ(driver.Text(Seat(2, "Info/Balance")), "112,000");
    EXPECT_EQ(controller.PlayerAt(2)->ChipBalance(), 112000);
    EXPECT_EQ(controller.PlayerAt(2)->StarBalance(), 7);
    EXPECT_EQ(controller.seatChips[2], 112000);

    // Seat -1 stands for the player's own seat, whichever it is.
    controller.balanceChanged(-1, 90000, 1); // the own balance, while seated
    driver.Advance(1.1);
    EXPECT_EQ(driver.Text(Seat(0, "Info/Balance")), "90,000");

    // No player has seat 7: the call leaves a log line, and the own record must not be hit in its
    // place.
    controller.balanceChanged(3 + 4, 1, 1);
    EXPECT_TRUE(log.Contains("Not contain key: 7"));
    EXPECT_EQ(controller.PlayerAt(0)->ChipBalance(), 90000);
}

TEST_F(TienLenSessionTests, AWatchingPlayersOwnBalanceChangesNoSeat) {
    auto& controller = Enter(FourPlayers(-1));
    // A watching player has no seat that -1 could stand for. View seat 0 shows somebody else,
    // whose 100,000 must not turn into 1.
    controller.balanceChanged(-1, 1, 1);
    driver.Advance(1.1);
    EXPECT_EQ(controller.PlayerAt(0)->ChipBalance(), 100000);
    EXPECT_EQ(driver.Text(Seat(0, "Info/Balance")), "100,000");
}

TEST_F(TienLenSessionTests, TableChatShowsOnTheSendersSeatWhileTheChatPopupIsClosed) {
    Enter(FourPlayers(0));
    auto& overlay = *shell::LoadingControl::instance;
    // The emoji arrives as text and is an index into this list, so "1" picks the second sprite.
    overlay.emojiChatSprArr = {"ico_emo_0", "ico_emo_1"};
    const auto chat = testsupport::RaiseTableChat;
    chat("chi", "Xin chào", "");
    EXPECT_TRUE(driver.IsActive(Seat(2, "ChatBoard")));
    EXPECT_EQ(driver.Text(Seat(2, "ChatBoard/Text")), "Xin chào");
    chat("binh", "", "1");
    EXPECT_TRUE(driver.IsActive(Seat(1, "Emoji")));
    EXPECT_EQ(driver.Sprite(Seat(1, "Emoji")), "ico_emo_1");
    // Neither "12", which is past the two entries, nor "x1", which is no number, may show an emoji
    // or break the table.
    chat("dung", "", "12"); // another player's emoji number outside the list
    chat("dung", "", "x1");
    EXPECT_FALSE(driver.IsActive(Seat(3, "Emoji")));
    chat("stranger", "hi", "");
    // The chat board closes by itself within about five seconds, so the check after the popup
    // opens starts from a hidden board.
    driver.Advance(5.1);
    EXPECT_FALSE(driver.IsActive(Seat(2, "ChatBoard")));

    // Opening and closing the chat popup reach the table as events; between the two, lines are
    // left to the popup and skip the seats.
    core::EventBusShortcuts::PostEvent(Controller(), core::UiEventId::OpenChatPopup);
    chat("chi", "hidden", "");
    EXPECT_FALSE(driver.IsActive(Seat(2, "ChatBoard")));
    core::EventBusShortcuts::PostEvent(Controller(), core::UiEventId::CloseChatPopup);
    chat("chi", "again", "");
    EXPECT_EQ(driver.Text(Seat(2, "ChatBoard/Text")), "again");
}

TEST_F(TienLenSessionTests, ASeatClickInvitesOnAnEmptySeatAndOpensAProfileOnATakenOne) {
    cardtable::TableData table = FourPlayers(0);
    // Leaves seat 3 empty; a click there asks the server for players to invite.
    table.players.resize(3);
    auto& controller = Enter(table);
    controller.showPlayerInfo(3);
    ASSERT_TRUE(Until([&] { return !Sent("LIST_ZONE_PLAYER").empty(); }));
    controller.showPlayerInfo(1);
    controller.showPlayerInfo(9);
    // The round trip gives a wrong second request time to arrive, so that the count of one means
    // something.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Sent("LIST_ZONE_PLAYER").size(), 1u);
}

// Each push cut short by a byte is read in vain and changes nothing.
TEST_F(TienLenSessionTests, AShortFrameChangesNothing) {
    auto& controller = Enter(FourPlayers(0));
    const std::vector<std::pair<const char*, std::function<void(Frame&)>>> pushes = {
        {"SET_TURN", [](Frame& f) { cardtable::WriteTurn(f, 1, 20, 0); }},
        {"SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(1)); }},
        {"ENTER_STATE", [](Frame& f) { f.Byte(2); }},
        {"KICK_PLAYER", [](Frame& f) { cardtable::WriteKick(f, 2, "Bạn bị mời ra"); }},
        {"GAMEOVER",
         [](Frame& f) {
             cardtable::WriteGameOver(f, {{0, 1, 500}}, "");
         }},
        {"MOVE",
         [](Frame& f) {
             cardtable::WriteMove(f, {3, 4}, 1);
         }},
        {"SHOW_PLAYER_CARD",
         [](Frame& f) {
             cardtable::WriteShownCards(f, 1, {3, 4});
         }},
        {"SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "quad_pair", "", 0); }},
        {"START_MATCH",
         [](Frame& f) {
             cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::Cards({1, 2})}}});
         }},
    };
    // Each frame is written in full and loses just its last byte, so the fields before it still
    // read well. A handler that acted on them before reaching the end would leave a trace in the
    // checks below.
    for (const auto& [command, write] : pushes) {
        Frame whole(Code(command));
        write(whole);
        std::vector<uint8_t> bytes = whole.Bytes();
        bytes.pop_back();
        server.SendBytes(bytes);
    }
    ASSERT_TRUE(Sync());
    // -1 means that no seat has had the turn yet.
    EXPECT_EQ(controller.turnSlot, -1);
    EXPECT_EQ(controller.PlayerCount(), 4);
    EXPECT_EQ(controller.currentStateName, "waitStart");
    EXPECT_FALSE(controller.wasKicked);
    EXPECT_FALSE(controller.matchRunning);
    EXPECT_TRUE(view->calls.empty()) << testing::PrintToString(view->calls);
    EXPECT_FALSE(driver.IsActive("TLMN/AttText"));
}

TEST_F(TienLenSessionTests, AShortTableDataChangesNothing) {
    Connect();
    LoadOverlayInLobby();
    // Built as a reply by hand, because the cut bytes go out raw and not through the usual reply
    // writer.
    Frame whole = Frame::Reply(Code("GET_TABLE_DATA_EX"));
    cardtable::WriteTableData(whole, FourPlayers(0));
    std::vector<uint8_t> bytes = whole.Bytes();
    bytes.resize(bytes.size() - 3);
    server.Expect(Code("GET_TABLE_DATA_EX")).SendBytes(bytes);
    driver.LoadScene(kRoot);
    driver.Frames(1);
    ASSERT_TRUE(Until([&] { return !Sent("GET_TABLE_DATA_EX").empty(); }));
    ASSERT_TRUE(Sync());
    // Nothing half-read may be kept: without the end of the data there is neither a player list
    // nor a single state.
    EXPECT_FALSE(Controller().players.has_value());
    EXPECT_TRUE(Controller().statesById.empty());
    EXPECT_FALSE(driver.IsActive(Seat(0, "Info")));
}

} // namespace
