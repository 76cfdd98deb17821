/*
 * Runs the board against a scripted server and checks what it sends, which seats it lights up and
 * what it shows after each push. Most tests enter a table of up to four players, push frames and
 * then read the scene nodes or the board's fields. Server seats are turned into view seats counted
 * from the player's own, so one push lands on different nodes depending on where the player sits.
 * Sending and answering are asynchronous, so a test waits for a request to be counted and syncs
 * before it checks what the reply did. The chat tests raise the session's event directly instead,
 * and the profile tests start from calls or clicks on the board.
 */
#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "casino/BuildSettings.h"
#include "core/net/IncomingMessage.h"
#include "shell/overlay/LoadingControl.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace {

using namespace boardtest;
using testing::ElementsAre;

class BoardSessionTests : public BoardFixture {
protected:
    // Counts what has been sent since the start of the test, so the request made on entering the
    // table is included in each expected number.
    size_t TableDataRequests() { return Sent("GET_TABLE_DATA_EX").size(); }
};

// From the table list the client asks for mode 1 and the table starts in mode 0.
TEST_F(BoardSessionTests, TheClientModeGoesFirstAndItsReplyAsksForTheTableDataAgain) {
    // Set before the scene loads, because entering the board is what sends the requested mode.
    core::SessionState::RequestedClientMode = 1;
    // The late reply keeps the two table data requests apart: the first goes out on entry, the
    // second only once the mode has been accepted, which makes the count of 2 below.
    server.Expect(Code("SET_CLIENT_MODE")).Delay(std::chrono::milliseconds(100)).Reply();
    server.Always(Code("GET_TABLE_DATA_EX")).Reply([](Frame& f) { cardtable::WriteTableData(f, FourPlayers(0)); });
    Connect();
    LoadOverlayInLobby();
    driver.LoadScene(kRoot);
    driver.Frames(1);
    ASSERT_TRUE(Until([&] { return TableDataRequests() == 2; }));
    ASSERT_TRUE(Sync());
    EXPECT_THAT(SentNames(), testing::IsSupersetOf({"SET_CLIENT_MODE", "GET_TABLE_DATA_EX"}));
    FrameReader mode = Sent("SET_CLIENT_MODE").at(0);
    EXPECT_EQ(mode.Byte(), 1);
    EXPECT_EQ(core::SessionState::ClientMode, 1);
    EXPECT_EQ(Sent("SET_CLIENT_MODE").size(), 1u);
    EXPECT_EQ(driver.Text(Path("Title")), "TLMN - 25,000 Gold");

    // Entering another table from the board asks for the same mode with the configured password, and the
    // table data that follows goes alone.
    server.Expect(Code("ENTER_PLACE")).Reply();
    Board().requestEnterPlace("Lobby.1.0.7");
    ASSERT_TRUE(Until([&] { return TableDataRequests() == 3; }));
    // The reader moves on with each read, so these checks must keep the order of the fields in the
    // frame: place, password, mode.
    FrameReader enter = Sent("ENTER_PLACE").at(0);
    EXPECT_EQ(enter.Ascii(), "Lobby.1.0.7");
    EXPECT_EQ(enter.Unicode(), casino::build::kBoardTablePassword);
    EXPECT_EQ(enter.Byte(), 1);
    EXPECT_EQ(Sent("SET_CLIENT_MODE").size(), 1u);
    // The pushes are subscribed once again, not twice.
    EXPECT_EQ(Board().handlerNames.size(), 13u);
}

TEST_F(BoardSessionTests, ARefusedClientModeLeavesTheModesAsTheyWere) {
    core::SessionState::RequestedClientMode = 1;
    server.Expect(Code("SET_CLIENT_MODE")).ReplyError("Không được");
    Enter(FourPlayers(0));
    EXPECT_EQ(core::SessionState::ClientMode, 0);
    // Just the request made on entry: the second one depends on the mode being accepted.
    EXPECT_EQ(TableDataRequests(), 1u);
}

TEST_F(BoardSessionTests, SeatsFollowTheFormulaAlsoForASeatNoRecordHoldsYet) {
    cardtable::TableData table = FourPlayers(1);
    table.players.resize(2); // "an" at 1, "binh" at 2
    auto& board = Enter(table);
    EXPECT_EQ(driver.Text(Seat(0, "Info/Name")), "an");
    EXPECT_EQ(driver.Text(Seat(1, "Info/Name")), "binh");
    // The own seat spells the balance out, while another player's seat shortens it to thousands.
    EXPECT_EQ(driver.Text(Seat(0, "Info/Balance")), "100,000");
    EXPECT_EQ(driver.Text(Seat(1, "Info/Balance")), "101 K");
    EXPECT_FALSE(driver.IsActive(Seat(2, "Info")));
    // The own seat is 1, so server seat 3 lies two places further on and maps to view seat 2. Seat
    // 4 is outside 0 to 3 and gives -1.
    EXPECT_EQ(board.ToViewSlot(3), 2); // no record: the formula, not the own seat
    EXPECT_EQ(board.ToViewSlot(4), -1);

    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(3, "chi")); });
    EXPECT_EQ(board.PlayerAt(2)->NickName(), "chi");
    EXPECT_EQ(driver.Text(Seat(2, "Info/Name")), "chi");
    EXPECT_THAT(board.seatTaken, ElementsAre(true, true, true, false));

    // Server seat 2 is view seat 1 here, so it is "binh" who leaves, and the avatar turns back
    // into the add-player picture.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(2)); });
    EXPECT_FALSE(driver.IsActive(Seat(1, "Info")));
    EXPECT_EQ(driver.Sprite(Seat(1, "Avatar")), "ico_add_player");
    EXPECT_EQ(board.PlayerAt(1), nullptr);
}

// The server may name a seat the table does not have: nothing shows for it.
TEST_F(BoardSessionTests, ServerSeatsBeyondTheTableShowNothing) {
    auto& board = Enter(FourPlayers(0));
    // The 20 seconds are a valid time, so the unknown seat alone must keep the ring from starting.
    PushTurn(5, 20);
    EXPECT_FALSE(board.turnTimerRunning);
    for (int view = 0; view < 4; ++view) {
        EXPECT_FALSE(driver.IsActive(Seat(view, "TimeLeap"))) << view;
    }
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {3, 4}, 7); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 6, "freeze", "", 0); });
    EXPECT_THAT(board.resultPrefix, ElementsAre("", "", "", ""));
    // The entry for seat 9 comes first, which shows that skipping it does not stop the entry for
    // seat 1 from being read.
    Push("GAMEOVER", [](Frame& f) { cardtable::WriteGameOver(f, {{9, 1, 5000}, {1, 2, -5000}}); });
    EXPECT_EQ(driver.Text(Seat(1, "Result")), "Thua\n-5000");
    for (int view : {0, 2, 3}) {
        EXPECT_FALSE(driver.IsActive(Seat(view, "Result"))) << view;
    }
}

TEST_F(BoardSessionTests, TurnsRunTheRingOfTheirSeatAndATurnOfNoSecondsRunsNone) {
    cardtable::TableData table = FourPlayers(0);
    table.turnSeat = 2;
    table.turnSeconds = 20;
    table.turnElapsed = 5;
    auto& board = Enter(table);
    EXPECT_TRUE(driver.IsActive(Seat(2, "TimeLeap")));
    // 5 of 20 seconds are gone, so (20 - 5) / 20 = 0.75 of the ring is left.
    EXPECT_NEAR(RingFill(2), 0.75f, 0.01f);
    EXPECT_FALSE(driver.IsActive(Path("PlayButtons/ButtonFire")));

    PushTurn(0, 10);
    EXPECT_FALSE(driver.IsActive(Seat(2, "TimeLeap")));
    EXPECT_TRUE(driver.IsActive(Seat(0, "TimeLeap")));
    EXPECT_TRUE(driver.IsActive(Path("PlayButtons/ButtonFire")));
    EXPECT_TRUE(driver.IsActive(Path("PlayButtons/ButtonPass")));
    driver.Advance(5);
    EXPECT_NEAR(RingFill(0), 0.5f, 0.02f);

    // A turn of no seconds still ends the one before it: the own ring and the fire button must go
    // although no new ring starts.
    PushTurn(1, 0);
    EXPECT_FALSE(board.turnTimerRunning);
    EXPECT_FALSE(driver.IsActive(Seat(0, "TimeLeap")));
    EXPECT_FALSE(driver.IsActive(Seat(1, "TimeLeap")));
    EXPECT_FALSE(driver.IsActive(Path("PlayButtons/ButtonFire")));
    // Gives a per-frame update the chance to run. Dividing by a length of zero would leave NaN in
    // the fill.
    driver.Frames(2);
    EXPECT_FALSE(std::isnan(RingFill(1)));

    // Table data naming a turn of no seconds starts no ring either.
    table.turnSeat = 1;
    table.turnSeconds = 0;
    // The lambda copies the table here, so the turn has to be changed before this line to reach
    // the reply.
    server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table](Frame& f) { cardtable::WriteTableData(f, table); });
    server.Expect(Code("ENTER_PLACE")).Reply();
    board.requestEnterPlace("Lobby.1.0.2");
    ASSERT_TRUE(Until([&] { return Sent("GET_TABLE_DATA_EX").size() == 2; }));
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(driver.IsActive(Seat(1, "TimeLeap")));
    EXPECT_FALSE(board.turnTimerRunning);
}

// The shared session only hides the first mark it finds; the board moves the mark in one step.
TEST_F(BoardSessionTests, ANewOwnerTakesTheOnlyOwnerMark) {
    auto& board = Enter(FourPlayers(2)); // "an" owns, at view seat 0
    EXPECT_TRUE(driver.IsActive(Seat(0, "Owner")));
    // The own seat is 2, so server seat 0 becomes (0 - 2 + 4) % 4 = 2, and seat 3 further down
    // becomes 1.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(0); }); // view seat 2
    EXPECT_EQ(board.ownerSvSlot, 0);
    EXPECT_FALSE(driver.IsActive(Seat(0, "Owner")));
    EXPECT_TRUE(driver.IsActive(Seat(2, "Owner")));
    EXPECT_FALSE(driver.IsActive(Seat(1, "Owner")));
    EXPECT_FALSE(driver.IsActive(Seat(3, "Owner")));
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(3); }); // view seat 1
    EXPECT_FALSE(driver.IsActive(Seat(2, "Owner")));
    EXPECT_TRUE(driver.IsActive(Seat(1, "Owner")));
    // No view seat matches 8, yet the old mark must still be taken away.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(8); });
    for (int view = 0; view < 4; ++view) {
        EXPECT_FALSE(driver.IsActive(Seat(view, "Owner"))) << view;
    }
}

TEST_F(BoardSessionTests, ASecondCountdownRunsBesideTheFirstAndANonPositiveOneChangesNothing) {
    auto& board = Enter(FourPlayers(0));
    // A turn for seat -2 starts the countdown before the match instead of a seat's ring.
    PushTurn(-2, 10);
    EXPECT_TRUE(driver.IsActive(Path("CountDown")));
    EXPECT_EQ(driver.Text(Path("CountDown")), "CHUẨN BỊ");
    // Kept aside because the field is read again after the later pushes, when it may stand for
    // another run.
    auto first = board.startCountdown;
    PushTurn(-2, 0);
    EXPECT_TRUE(driver.IsActive(Path("CountDown")));
    PushTurn(-2, 6);
    EXPECT_TRUE(board.IsRunning(first));
    EXPECT_TRUE(board.IsRunning(board.startCountdown));
}

TEST_F(BoardSessionTests, SelectCardsAndEnterStateChangeNothing) {
    auto& board = Enter(FourPlayers(0));
    Push("SELECT_CARDS");
    Push("ENTER_STATE", [](Frame& f) { f.Byte(42); });
    EXPECT_EQ(board.PlayerCount(), 4);
    EXPECT_FALSE(board.matchRunning);
}

} // namespace

namespace {

using namespace boardtest;

class BoardChatTests : public BoardFixture {};

// The board takes its seat chat from the session's table chat, as the common seats do.
TEST_F(BoardChatTests, TableChatShowsAsABubbleOrAnEmojiOnTheSendersSeat) {
    Enter(FourPlayers(0));
    // The emoji text in a chat is an index into this array: "1" picks the second sprite, "12" lies
    // past the end, and "-1" goes with a plain text line.
    shell::LoadingControl::instance->emojiChatSprArr = {"ico_emo_0", "ico_emo_1"};
    const auto chat = [](const std::string& sender, const std::string& text, const std::string& emoji) {
        Frame frame(1);
        frame.Ascii(sender).Unicode(text).Ascii(emoji).Byte(4);
        // Raising the event runs its handlers before the call returns, so the checks need no sync.
        core::SessionState::TableChat.Raise(core::IncomingMessage(frame.Bytes()));
    };
    chat("chi", "Xin chào", "-1");
    EXPECT_TRUE(driver.IsActive(Seat(2, "Chat")));
    EXPECT_EQ(driver.Text(Seat(2, "Chat/Text")), "Xin chào");
    driver.Advance(2);
    chat("chi", "Đánh đi", "-1"); // a shown bubble only changes its text
    EXPECT_EQ(driver.Text(Seat(2, "Chat/Text")), "Đánh đi");
    // This is 3.2 seconds after the bubble appeared but 1.2 after its text changed, so the new
    // text did not restart the time it stays.
    driver.Advance(1.2);
    EXPECT_FALSE(driver.IsActive(Seat(2, "Chat")));

    chat("binh", "", "1");
    EXPECT_TRUE(driver.IsActive(Seat(1, "Emoji")));
    EXPECT_EQ(driver.Sprite(Seat(1, "Emoji")), "ico_emo_1");
    driver.Advance(4.2);
    EXPECT_FALSE(driver.IsActive(Seat(1, "Emoji")));
    chat("dung", "", "12"); // no such emoji
    // The sender is looked up by nickname, and nobody at this table has this one.
    chat("stranger", "hi", "-1");
    EXPECT_FALSE(driver.IsActive(Seat(3, "Emoji")));
    EXPECT_FALSE(driver.IsActive(Seat(3, "Chat")));
}

} // namespace

namespace {

class BoardProfileTests : public BoardFixture {};

TEST_F(BoardProfileTests, ATakenSeatAsksForThePlayersProfileAndTheOwnSeatAsksNothing) {
    auto& board = Enter(FourPlayers(0));
    // View seat 0 is the player's own and 7 does not exist. The sync that follows gives a wrongly
    // sent request time to arrive before the list is checked.
    board.showPlayerInfo(0);
    board.showPlayerInfo(7);
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("PLAYER_PROFILE").empty());
    server.Expect(Code("PLAYER_PROFILE")).Reply();
    driver.Click(Seat(2, "Avatar"));
    ASSERT_TRUE(Until([&] { return Sent("PLAYER_PROFILE").size() == 1; }));
    FrameReader profile = Sent("PLAYER_PROFILE")[0];
    // The id belongs to the player at the clicked seat, and the zero bytes remaining at the end
    // prove that the request holds nothing more.
    EXPECT_EQ(profile.Long(), 1002);
    EXPECT_EQ(profile.Byte(), 15);
    EXPECT_EQ(profile.Ascii(), "");
    EXPECT_EQ(profile.Remaining(), 0u);
    // A short reply shows nothing and the table goes on.
    ASSERT_TRUE(Sync());
    PushTurn(1, 10);
    EXPECT_TRUE(board.turnTimerRunning);
}

TEST_F(BoardProfileTests, TheInvitePanelReadsThePlayerListPastAndSlidesAwayWhenClosed) {
    auto& board = Enter(FourPlayers(0));
    server.Expect(Code("LIST_ZONE_PLAYER")).Reply([](Frame& f) {
        f.Byte(1).Long(7).Ascii("em").Byte(1).Long(5000).Short(2).Byte(0).Byte(1).Ascii("fake2");
    });
    board.openInvitePanel(true);
    ASSERT_TRUE(Until([&] { return Sent("LIST_ZONE_PLAYER").size() == 1; }));
    ASSERT_TRUE(Sync());
    // Puts the panel in its open position by hand, so that the close has a known start: from y 0
    // it slides to -960 and is inactive within 0.4 seconds.
    driver.Get(Path("InvitePanel")).SetActive(true);
    driver.Get(Path("InvitePanel")).Rect().SetAnchoredPosition({0, 0});
    board.openInvitePanel(false);
    driver.Advance(0.4);
    EXPECT_FALSE(driver.IsActive(Path("InvitePanel")));
    EXPECT_FLOAT_EQ(driver.Get(Path("InvitePanel")).Rect().AnchoredPosition().y, -960);
}

} // namespace
