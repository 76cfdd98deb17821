/*
 * Takes invitations to a table through the ways they reach the list and checks the question shown,
 * the frames sent and the session state left behind. An invitation is caught by the loading
 * control in the lobby, planted with its pending flag before the list opens, or delivered to an
 * open list as an event or a server push. Answers are scripted before the step that makes the
 * client ask, then the test waits for the result and clicks. Refusals are told apart from
 * questions by the dialog they use.
 */
#include "tests/lobby/tables/TableListFixture.h"

#include "core/services/EventBusShortcuts.h"
#include "lobby/lobby/SessionPushHandlers.h"

#include <any>
#include <string>
#include <vector>

namespace {

using tablestest::Bet;
using tablestest::Code;
using tablestest::Frame;
using tablestest::FrameList;
using tablestest::kAlert;
using tablestest::kDialog;
using Names = std::vector<std::string>;

// An invitation names its bet by zero-based position here: 2 is 1,000 and 5 is 50,000. Eight
// amounts make 7 the last valid index.
const std::vector<Bet> kBets{{100}, {500}, {1000}, {5000}, {10000}, {50000}, {100000}, {500000}};

class TableInvitationTests : public tablestest::TableListFixture {
protected:
    // The lobby's "INVITE" handler hands an invitation that comes while the list is open to it as a UI event.
    void Receive(lobby::TableList& list, const shell::InviteCardGameData& invite) {
        core::EventBusShortcuts::PostEvent(list, core::UiEventId::AcceptInviteAtCardGame, std::any(invite));
        driver.Advance(0.3);
    }
    // The table entered and the scene loaded for it.
    void ExpectEntered(const std::string& path, const std::string& password, const std::string& scene) {
        // A failed assert leaves only this helper, so the calling test still runs its own later
        // checks. Comparing against one-element lists also proves that each frame was sent exactly
        // once.
        ASSERT_TRUE(UntilScene(scene));
        EXPECT_EQ(Frames("GET_TABLE_DATA"), FrameList{Frame(Code("GET_TABLE_DATA")).Ascii(path).Bytes()});
        EXPECT_EQ(Frames("ENTER_PLACE"),
                  FrameList{Frame(Code("ENTER_PLACE")).Ascii(path).Unicode(password).Byte(1).Bytes()});
        EXPECT_TRUE(Frames("ENTER_SIBLING_PLACE").empty()); // the path carries the zone
    }
    // Scripts the two replies a join needs, table data with no rules and then the entry itself.
    // Call it before the question is answered with yes.
    void AnswerEntry() {
        AnswerTableData({});
        server.Expect(Code("ENTER_PLACE")).Reply();
    }
    // Looks only at the Notification dialog. Alerts appear under ChildNotification, so a refusal
    // leaves this false.
    bool Asking() const { return driver.IsActive("(singleton) PopupManager/Notification"); }
};

TEST_F(TableInvitationTests, AnInvitationAcceptedInTheLobbyIsConfirmedAtItsAmountThenJoinsTheTable) {
    shell::RegisterSceneManagerTemplate();
    Connect();
    AnswerPlaceMoves();
    AnswerBets(kBets);
    AnswerEntry();
    // The path and amount below come from these fields: zone 1, table 12, password "mk", bet index
    // 2 and game "maubinh" give "Lobby.maubinh.1.12" and 1,000.
    shell::LoadingControl::instance->CatchInviteCardgame({"an", 1, 12, "mk", "0", 2, "maubinh"});
    ASSERT_TRUE(Until([&] { return Asking(); }));
    driver.Advance(0.3);
    EXPECT_EQ(driver.Text(kDialog + "Content"), "Xác nhận tham gia chơi với mức cược 1,000?");
    // The flag is already down while the question still waits for its answer.
    EXPECT_FALSE(core::SessionState::InvitePending);
    driver.Click(kDialog + "ButtonOk");
    ExpectEntered("Lobby.maubinh.1.12", "mk", "MauBinh");
    EXPECT_EQ(core::SessionState::CurrentZone, 1);
    EXPECT_EQ(core::SessionState::CurrentBet, "1000");
    EXPECT_EQ(RoadNames(),
              (Names{"ENTER_CHILD_PLACE", "ENTER_CHILD_PLACE", "LIST_BET_AMT", "GET_TABLE_DATA", "ENTER_PLACE"}));
}

TEST_F(TableInvitationTests, AnInvitationFromTheLobbyIsDroppedWhenAQuickPlayBeganBeforeTheBets) {
    Connect();
    AnswerPlaceMoves();
    // Both requests stay unanswered: the first holds the arrival just before its bets, the second
    // keeps quick play from finishing.
    server.Expect(Code("LIST_BET_AMT")).NoAnswer();
    server.Expect(Code("LIST_ZONE_TABLE")).NoAnswer();
    shell::LoadingControl::instance->invitations.acceptedInvite =
        shell::InviteCardGameData{"an", 0, 3, "", "0", 1, "1"};
    core::SessionState::InvitePending = true;
    lobby::TableList& list = Open("1");
    ASSERT_TRUE(Until([&] { return !Frames("LIST_BET_AMT").empty(); }));
    // Quick play starts while the bet list is still empty, so it is under way when the push below
    // brings the bets.
    list.enterTable(0);
    // Same layout as WriteBets: the count, the two amounts, then one enabled flag for each.
    server.Push(Frame::Reply(Code("LIST_BET_AMT")).Byte(2).Int(100).Int(500).Int(1).Int(1));
    ASSERT_TRUE(Until([&] { return list.betAmounts.size() == 2; }));
    driver.Advance(0.3);
    // Bet index 1 exists in the pushed list, as 500, so the missing question is due to quick play
    // and not to a bad bet.
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(core::SessionState::InvitePending);
    EXPECT_TRUE(Frames("GET_TABLE_DATA").empty());
}

TEST_F(TableInvitationTests, AnInvitationToThisGameAsksWithItsAmountAndJoinsOnYes) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    AnswerEntry();
    // Index 5 gives 50,000, and game "1", zone 1 and table 7 give the path "Lobby.1.1.7".
    Receive(list, {"binh", 1, 7, "", "0", 5, "1"});
    EXPECT_EQ(driver.Text(kDialog + "Content"),
              "Bạn nhận được lời mời chơi từ người chơi binh ở mức cược 50,000. Bạn có muốn tham gia không?");
    driver.Click(kDialog + "YesNoBar/ButtonYes");
    ExpectEntered("Lobby.1.1.7", "", "TLMN");
    EXPECT_EQ(core::SessionState::CurrentBet, "50000");
}

TEST_F(TableInvitationTests, AnInviterNameShowsAsTypedInBothQuestions) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    // A name holding markup is wrapped so that its tag shows as text; the plain "binh" of the test
    // above gets no wrapping.
    Receive(list, {"<b>binh", 1, 7, "", "0", 5, "1"});
    EXPECT_EQ(driver.Text(kDialog + "Content"), "Bạn nhận được lời mời chơi từ người chơi <noparse><b>binh</noparse> "
                                                "ở mức cược 50,000. Bạn có muốn tham gia không?");
    // The first question is closed before the second invitation comes, so the text read next
    // belongs to the new one.
    driver.Click(kDialog + "YesNoBar/ButtonNo");
    driver.Advance(0.3);
    Receive(list, {"<i>chi", 3, 8, "", "0", 2, "xito"});
    EXPECT_EQ(driver.Text(kDialog + "Content"),
              "Bạn nhận được lời mời chơi Xì Tố từ người chơi <noparse><i>chi</noparse>. Bạn có muốn tham gia không?");
}

// The invitation's bet index and table belong to its own game: the session moves to that game and its bets
// before the amount is taken, the table's path is built and its scene is picked.
TEST_F(TableInvitationTests, AnInvitationPushedWhileTheListIsOpenReachesItThroughTheSessionsHandler) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    // The handlers need a live client, which OpenWithBets has connected by now.
    lobby::SessionPushHandlers::RegisterHandlers(*core::NetworkHub::Client(), list);
    // The frame carries the inviter, zone 1, table 7, an empty password, a byte, bet index 3 and
    // the game code. Index 3 is the 5,000 asked about below.
    server.Push(Frame(Code("INVITE")).Ascii("binh").Byte(1).Short(7).Unicode("").Byte(0).Byte(3).Unicode("1"));
    ASSERT_TRUE(Until([&] { return Asking(); }));
    EXPECT_EQ(driver.Text(kDialog + "Content"),
              "Bạn nhận được lời mời chơi từ người chơi binh ở mức cược 5,000. Bạn có muốn tham gia không?");
}

TEST_F(TableInvitationTests, AnInvitationToAnotherGameSwitchesTheSessionToThatGameFirst) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    const std::size_t before = server.Received().size();
    // Answers the second bet request, the one the switch makes. Three amounts instead of eight let
    // the wait below tell the new list from the old.
    AnswerBets({{200}, {2000}, {20000}});
    AnswerEntry();
    Receive(list, {"chi", 3, 8, "", "0", 2, "xito"});
    EXPECT_EQ(driver.Text(kDialog + "Content"),
              "Bạn nhận được lời mời chơi Xì Tố từ người chơi chi. Bạn có muốn tham gia không?");
    driver.Click(kDialog + "YesNoBar/ButtonYes");
    ASSERT_TRUE(Until([&] { return list.betAmounts.size() == 3; }));
    EXPECT_EQ(core::SessionState::CurrentGameCode, "xito");
    EXPECT_EQ(core::SessionState::CurrentGameTitle, "Xì Tố");
    EXPECT_EQ(driver.Text("Canvas/TopBar/gameNameFull"), "Xì Tố");

    Names since;
    const Names all = RoadNames();
    since.assign(all.begin() + 3, all.end()); // after the arrival's three
    // Two moves up leave the zone and the game, two moves down enter the new ones. The moves up
    // are scripted without an answer, so the switch must go on without one.
    EXPECT_EQ(since, (Names{"ENTER_PARENT_PLACE", "ENTER_PARENT_PLACE", "ENTER_CHILD_PLACE", "ENTER_CHILD_PLACE",
                            "LIST_BET_AMT"}));
    // Positions 0 and 1 are the arrival's moves, so position 2 is the switch's first move down and
    // names the new game.
    EXPECT_EQ(Frames("ENTER_CHILD_PLACE").at(2),
              Frame(Code("ENTER_CHILD_PLACE")).Ascii("xito").Unicode("").Byte(0).Bytes());
    EXPECT_GT(server.Received().size(), before);

    // The first question had no amount to show. With the new bets read, index 2 is 20,000 and a
    // second question confirms it.
    ASSERT_TRUE(Until([&] { return Asking(); }));
    driver.Advance(0.3);
    EXPECT_EQ(driver.Text(kDialog + "Content"), "Xác nhận tham gia chơi với mức cược 20,000?");
    driver.Click(kDialog + "ButtonOk");
    ExpectEntered("Lobby.xito.3.8", "", "XiTo");
    EXPECT_EQ(core::SessionState::CurrentBet, "20000");
}

TEST_F(TableInvitationTests, AnInvitationWhoseBetIsNotInTheListIsRefusedWithAnAlert) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    const std::size_t before = server.Received().size();
    // The two indexes just outside the list: 8 is one past the last bet and -1 is below the first.
    for (int betIndex : {8, -1}) {
        Receive(list, {"binh", 0, 7, "", "0", betIndex, "1"});
        driver.Advance(1);
        EXPECT_FALSE(Asking()) << betIndex;
        EXPECT_EQ(driver.Text(kAlert), "Lời mời có mức cược không hợp lệ.");
    }
    // Syncing before the count gives a frame sent by mistake the chance to be counted.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(server.Received().size(), before);
}

TEST_F(TableInvitationTests, AnInvitationFromTheLobbyWhoseBetIsNotInTheListIsRefusedWithAnAlert) {
    // Index 9 is past the eight bets. The invitation is planted before the list opens, so it can
    // be judged only when the bets arrive.
    shell::LoadingControl::instance->invitations.acceptedInvite =
        shell::InviteCardGameData{"an", 0, 3, "", "0", 9, "1"};
    core::SessionState::InvitePending = true;
    OpenWithBets("1", kBets);
    driver.Advance(1);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(driver.Text(kAlert), "Lời mời có mức cược không hợp lệ.");
    EXPECT_TRUE(Frames("GET_TABLE_DATA").empty());
}

TEST_F(TableInvitationTests, AnInvitationToAnotherGameWhoseBetThatGameLacksIsRefusedOnceItsBetsAreIn) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    AnswerBets({{200}, {2000}});
    // Index 5 would be valid among the bets now shown but not among the other game's two, so the
    // refusal proves that the new list is the one consulted.
    Receive(list, {"chi", 3, 8, "", "0", 5, "xito"});
    driver.Click(kDialog + "YesNoBar/ButtonYes");
    ASSERT_TRUE(Until([&] { return list.betAmounts.size() == 2; }));
    driver.Advance(1);
    EXPECT_EQ(driver.Text(kAlert), "Lời mời có mức cược không hợp lệ.");
    EXPECT_TRUE(Frames("GET_TABLE_DATA").empty());
}

TEST_F(TableInvitationTests, AnInvitationToAGameTheListDoesNotServeIsRefused) {
    lobby::TableList& list = OpenWithBets("1", kBets);
    // Bet index 0 is valid, so only the game code can cause this refusal. It comes before any
    // question, and the session stays on game "1".
    Receive(list, {"chi", 0, 1, "", "0", 0, "tala"});
    driver.Advance(1);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(driver.Text(kAlert), "Lời mời vào trò chơi này không được hỗ trợ.");
    EXPECT_EQ(core::SessionState::CurrentGameCode, "1");
}

} // namespace
