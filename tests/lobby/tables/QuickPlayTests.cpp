/*
 * Checks quick play from the table list: a press on a bet moves to a zone, asks for its tables,
 * and either enters the first that fits or creates one. Entering asks for the table's data first,
 * because the max bet is taken from it, while a created table needs no ENTER_PLACE. The server's
 * answers are scripted before the press, and the recorded frames prove both the order and the
 * bytes. The last tests cover refusals, a list without a client, and the way back to the lobby.
 */
#include "tests/lobby/tables/TableListFixture.h"

#include "platform/engine/Log.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/ui/PopupFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tablestest::Bet;
using tablestest::Code;
using tablestest::Frame;
using tablestest::FrameList;
using tablestest::kBets;
using tablestest::Row;
using Names = std::vector<std::string>;

// Buttons and frames name a bet by its position here: index 2 is 1000 and index 7 is 500000.
const std::vector<Bet> kOpenBets{{100}, {500}, {1000}, {5000}, {10000}, {50000}, {100000}, {500000}};

class QuickPlayTests : public tablestest::TableListFixture {
protected:
    // The scenes loaded after the table list, which is where a table scene must follow at once.
    Names ScenesAfterTheList() const {
        // Searches from the end for the latest TableList. The base of a reverse iterator points
        // one past the element found, so {"TableList", "TLMN"} gives {"TLMN"}. If the list was
        // never loaded, all scenes are returned.
        auto list = std::find(loadedScenes.rbegin(), loadedScenes.rend(), "TableList");
        return {list.base(), loadedScenes.end()};
    }
};

TEST_F(QuickPlayTests, CodeThirteenGoesToZoneOneAndEntersAnOpenTableOfBetSeven) {
    OpenWithBets("1", kOpenBets);
    // Differs from the 250 in the table's data, so the check below can tell that the value was
    // replaced.
    core::SessionState::MaxBet = 10;
    // Full (four seated), locked, another bet, then the one table that qualifies.
    AnswerTables({{1, 7, 4}, {2, 7, 1, true}, {3, 6, 0}, {4, 7, 2}});
    AnswerTableData({{"formattedName", "x"}, {"maxBet", "250"}});
    server.Expect(Code("ENTER_PLACE")).Reply();
    driver.Click(kBets + "7");
    EXPECT_TRUE(driver.IsActive("Canvas/transPanel"));
    ASSERT_TRUE(UntilScene("TLMN"));

    // The first three frames come from opening the list with its bets; the press sends the other
    // four, each step after the one before.
    EXPECT_EQ(RoadNames(), (Names{"ENTER_CHILD_PLACE", "ENTER_CHILD_PLACE", "LIST_BET_AMT", "ENTER_SIBLING_PLACE",
                                  "LIST_ZONE_TABLE", "GET_TABLE_DATA", "ENTER_PLACE"}));
    EXPECT_EQ(Frames("ENTER_SIBLING_PLACE"),
              FrameList{Frame(Code("ENTER_SIBLING_PLACE")).Ascii("1").Unicode("").Byte(0).Bytes()});
    EXPECT_EQ(Frames("LIST_ZONE_TABLE"), FrameList{Frame(Code("LIST_ZONE_TABLE")).Byte(1).Ascii("1").Bytes()});
    // The path is made of Lobby, the game, the zone and the table id: game 1, zone 1, table 4.
    EXPECT_EQ(Frames("GET_TABLE_DATA"), FrameList{Frame(Code("GET_TABLE_DATA")).Ascii("Lobby.1.1.4").Bytes()});
    EXPECT_EQ(Frames("ENTER_PLACE"),
              FrameList{Frame(Code("ENTER_PLACE")).Ascii("Lobby.1.1.4").Unicode("").Byte(1).Bytes()});

    using core::SessionState;
    EXPECT_EQ(SessionState::CurrentZone, 1);
    EXPECT_EQ(SessionState::QuickPlayBetIndex, 7);
    EXPECT_EQ(SessionState::MaxBet, 250);
    EXPECT_EQ(SessionState::CurrentTableId, "4");
    EXPECT_EQ(SessionState::CurrentBet, "500000");
    EXPECT_EQ(SessionState::RequestedClientMode, 1);
    EXPECT_EQ(SessionState::ClientMode, 0);
    EXPECT_EQ(SessionState::CurrentPlace, "TableList");
    EXPECT_EQ(ScenesAfterTheList(), Names{"TLMN"}); // no loading screen between them
}

TEST_F(QuickPlayTests, ATableWithAMaxBetThatIsNoNumberKeepsThePreviousMaxBetAndLogs) {
    OpenWithBets("xito", kOpenBets);
    core::SessionState::MaxBet = 77;
    AnswerTables({{5, 0, 1}});
    // The dot keeps this from being read as a whole number, so the 77 set above must survive.
    AnswerTableData({{"maxBet", "1.000"}});
    server.Expect(Code("ENTER_PLACE")).Reply();
    // Capturing has to start before the press, because the line is logged while the table's data
    // is handled.
    engine::LogCapture log;
    driver.Click(kBets + "0");
    ASSERT_TRUE(UntilScene("XiTo"));
    EXPECT_EQ(core::SessionState::MaxBet, 77);
    EXPECT_TRUE(log.Contains("maxBet \"1.000\" is no number"));
    EXPECT_EQ(core::SessionState::CurrentTableId, "5"); // the entry goes on
}

TEST_F(QuickPlayTests, FourSeatedPlayersFillAPhomTableButNotAXiToTable) {
    OpenWithBets("xito", kOpenBets);
    // Four seated players ruled a table out in the first test, for game 1. For xito the table is
    // still open, as the cases below treat it as full only at five.
    AnswerTables({{3, 1, 4}});
    AnswerTableData({});
    server.Expect(Code("ENTER_PLACE")).Reply();
    driver.Click(kBets + "1");
    ASSERT_TRUE(UntilScene("XiTo"));
    EXPECT_TRUE(Frames("CREATE_RULE").empty());
    EXPECT_EQ(Frames("GET_TABLE_DATA"), FrameList{Frame(Code("GET_TABLE_DATA")).Ascii("Lobby.xito.0.3").Bytes()});
}

// One game, the number of seated players at which its table counts as full, the scene that must
// follow and the rule bytes sent.
struct QuickPlayRulesCase {
    const char* game;
    int seats;
    const char* scene;               // empty: a game without a table scene
    std::vector<std::uint8_t> rules; // CREATE_RULE after the bet index
};
void PrintTo(const QuickPlayRulesCase& c, std::ostream* os) {
    *os << c.game;
}

class QuickPlayRulesTests : public QuickPlayTests, public testing::WithParamInterface<QuickPlayRulesCase> {};

// Every table of the bet is full, so quick play creates one; the new table is the player's at once.
TEST_P(QuickPlayRulesTests, AFullZoneCreatesATableWithTheGamesOwnRules) {
    const QuickPlayRulesCase& game = GetParam();
    OpenWithBets(game.game, kOpenBets);
    // One table exactly full and one with a player more, so the check has to be "at least" and not
    // "equal". For a limit of 0, as with tala, even an empty table counts as full.
    AnswerTables({{1, 2, game.seats}, {2, 2, game.seats + 1}});
    server.Expect(Code("CREATE_RULE")).Reply([](Frame& f) { f.Ascii("99"); });
    driver.Click(kBets + "2");
    // An empty scene name marks a game for which no scene is loaded.
    if (*game.scene) {
        ASSERT_TRUE(UntilScene(game.scene));
        EXPECT_EQ(core::SessionState::CurrentBet, "1000");
        EXPECT_EQ(core::SessionState::CurrentPlace, "TableList");
    } else {
        // There is no scene to wait for here, so the test waits for the request itself and then
        // gives a wrong load time to show.
        ASSERT_TRUE(server.WaitForFrames(1));
        ASSERT_TRUE(Until([&] { return !Frames("CREATE_RULE").empty(); }));
        ASSERT_TRUE(Sync());
        driver.Frames(3);
        EXPECT_EQ(ActiveScene(), "TableList"); // a game without a table scene loads nothing
    }
    EXPECT_EQ(Frames("CREATE_RULE"), FrameList{tablestest::CreateRuleFrame(2, game.rules)});
    // A created table is neither looked up nor entered, so these two requests must be missing.
    EXPECT_TRUE(Frames("GET_TABLE_DATA").empty());
    EXPECT_TRUE(Frames("ENTER_PLACE").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Games, QuickPlayRulesTests,
    testing::Values(
        QuickPlayRulesCase{"0", 4, "Phom", tablestest::SeatRules("4")},
        QuickPlayRulesCase{"1", 4, "TLMN", tablestest::SeatRules("4")},
        QuickPlayRulesCase{"maubinh", 4, "MauBinh", tablestest::SeatRules("4")},
        QuickPlayRulesCase{"xito", 5, "XiTo", tablestest::MaxBetRules("1000")},
        QuickPlayRulesCase{"poker", 9, "Poker", tablestest::MaxBetRules("1000")},
        QuickPlayRulesCase{"blackjack", 6, "XiDach", tablestest::NameAndPasswordRules()},
        QuickPlayRulesCase{
            "chan", 4, "Chan",
            tablestest::Rules({{"formattedName", ""}, {"password", ""}, {"pigType", "1"}, {"restriction", "0"}})},
        QuickPlayRulesCase{"xocdia", 7, "XocDia", tablestest::Rules({})},
        // A game without a list: the frame ends after the bet index.
        QuickPlayRulesCase{"tala", 0, "", {}}));

TEST_F(QuickPlayTests, AnEmptyCreateReplyLeavesThePlayerInTheList) {
    OpenWithBets("0", kOpenBets);
    // With no tables in the zone there is nothing to join, and the press leads straight to
    // CREATE_RULE.
    AnswerTables({});
    server.Expect(Code("CREATE_RULE")).Reply([](Frame& f) { f.Ascii(""); });
    driver.Click(kBets + "0");
    ASSERT_TRUE(Until([&] { return !Frames("CREATE_RULE").empty(); }));
    ASSERT_TRUE(Sync());
    // The panel is cleared about two seconds after the press, so the check comes just after that.
    driver.Advance(2.1);
    EXPECT_EQ(ActiveScene(), "TableList");
    EXPECT_FALSE(driver.IsActive("Canvas/transPanel"));
    // The empty reply is passed over silently: the list becomes usable again without a
    // notification.
    EXPECT_FALSE(driver.IsActive("(singleton) PopupManager/Notification"));
}

TEST_F(QuickPlayTests, ASecondPressWithinTwoSecondsIsRefusedAndARefusedMoveStillClearsThePanel) {
    lobby::TableList& list = OpenWithBets("1", kOpenBets);
    server.Expect(Code("ENTER_SIBLING_PLACE")).ReplyError("Bàn đang bận");
    driver.Click(kBets + "0");
    // Half of the two seconds during which the list refuses another press.
    driver.Advance(1);
    list.enterTable(lobby::TableList::ButtonCode(1)); // the panel covers the buttons; the call is refused too
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Frames("ENTER_SIBLING_PLACE").size(), 1u);
    EXPECT_TRUE(Frames("LIST_ZONE_TABLE").empty()); // the refusal stops the flow
    EXPECT_FALSE(list.ready);
    // Together with the first second this makes 2.1, just past the two-second limit. The list is
    // ready again although the move was refused.
    driver.Advance(1.1);
    EXPECT_TRUE(list.ready);
    EXPECT_FALSE(driver.IsActive("Canvas/transPanel"));
    EXPECT_EQ(ActiveScene(), "TableList");
}

TEST_F(QuickPlayTests, WithoutAClientNothingIsSentAndTheListStaysUsable) {
    // Opened without connecting a client, so the calls below have nothing to send through. They
    // are made directly on the list, and each must return without failing.
    lobby::TableList& list = Open("1", "TLMN");
    list.enterTable(0);
    list.createTalbe();
    list.OnClickBack(); // the lobby loads all the same
    driver.Frames(2);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(QuickPlayTests, BackGoesUpTwiceClosesTaiXiuThenLoadsTheLobbyThroughTheLoadingScreen) {
    OpenWithBets("1", kOpenBets);
    core::SessionState::InCardGame = true;
    shell::PopupManager& popups = *shell::PopupManager::Instance();
    // The popup's node is added under the manager's own node, and the recording popup counts how
    // often it is closed.
    auto& taiXiu = *popups.GetNode()
                        .AddChild(popuptest::BuildRecordingPopup("TaiXiu", shell::PopupType::TaiXiu))
                        .GetComponent<popuptest::RecordingPopup>();
    // Entered in the manager's map by hand, so that showing and closing by type reach this popup.
    popups.popups[shell::PopupType::TaiXiu] = &taiXiu;
    popups.ShowPopup(shell::PopupType::TaiXiu);
    driver.Advance(0.5);
    // Opening the list has already sent frames, so the two moves up are awaited relative to this
    // count.
    const std::size_t before = server.Received().size();
    driver.Click("Canvas/TopBar/ButtonBack");
    ASSERT_TRUE(server.WaitForFrames(before + 2));
    // Lets a third move up arrive, if one were sent, before the frames are compared.
    ASSERT_TRUE(Sync());
    const std::vector<std::uint8_t> up = Frame(Code("ENTER_PARENT_PLACE")).Unicode("").Byte(0).Bytes();
    EXPECT_EQ(Frames("ENTER_PARENT_PLACE"), (FrameList{up, up}));
    EXPECT_EQ(core::SessionState::CurrentPlace, "TableList");
    EXPECT_FALSE(core::SessionState::InCardGame);
    EXPECT_EQ(taiXiu.closed, 1);
    auto loader = shell::QJSceneManager::SceneManager::Instance();
    // The loading screen must be current first, and only later the lobby; going straight to the
    // lobby would fail here.
    EXPECT_EQ(loader->CurrentScene, "sceneLoading");
    ASSERT_TRUE(Until([&] { return loader->CurrentScene == "Lobby"; }));
}

} // namespace
