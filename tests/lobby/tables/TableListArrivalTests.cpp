/*
 * Follows the table list from the loading of its scene until its bets are on the buttons. The
 * marker in the session's current place decides which place moves come before the bet request, and
 * each move waits for its reply. Whatever a test puts in the session or the loading control has to
 * be there before the list opens, because opening loads the scene and starts the arrival. The
 * later tests check what the bet list feeds: buttons, slider, invitations and new tables.
 */
#include "tests/lobby/tables/TableListFixture.h"

#include "core/services/EventBusShortcuts.h"
#include "platform/ui/Slider.h"

#include <any>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tablestest::Bet;
using tablestest::Code;
using tablestest::Frame;
using Names = std::vector<std::string>;

// The last bet, at index 7, is closed.
const std::vector<Bet> kEightBets{{100}, {500}, {1000}, {5000}, {10000}, {50000}, {100000}, {500000, false}};

// Builds the expected bytes of a move down: the place's name, an empty password and a zero byte.
std::vector<std::uint8_t> EnterChild(const std::string& child) {
    return Frame(Code("ENTER_CHILD_PLACE")).Ascii(child).Unicode("").Byte(0).Bytes();
}

class TableListArrivalTests : public tablestest::TableListFixture {};

TEST_F(TableListArrivalTests, FromTheLobbyEntersTheGameThenItsFirstZoneThenAsksForTheBets) {
    // Raised beforehand, so that finding it down later proves the arrival cleared it.
    shell::LoadingControl::instance->invitations.hasSendInvite = true;
    lobby::TableList& list = OpenWithBets("maubinh", kEightBets);
    EXPECT_EQ(RoadNames(), (Names{"ENTER_CHILD_PLACE", "ENTER_CHILD_PLACE", "LIST_BET_AMT"}));
    // The game's code goes first and then "0", its first zone.
    EXPECT_EQ(Frames("ENTER_CHILD_PLACE"), (tablestest::FrameList{EnterChild("maubinh"), EnterChild("0")}));
    EXPECT_EQ(Frames("LIST_BET_AMT"), (tablestest::FrameList{Frame(Code("LIST_BET_AMT")).Bytes()}));
    // The overlay refreshes its copy of the place once the bets are asked for, and its invitation cooldown ends.
    const Names sent = SentNames();
    EXPECT_LT(std::find(sent.begin(), sent.end(), "LIST_BET_AMT"),
              std::find(sent.begin(), sent.end(), "GET_CURRENT_PATH"));
    EXPECT_FALSE(shell::LoadingControl::instance->invitations.hasSendInvite);
    // Open writes the same title for every game code, which is why "maubinh" shows this one.
    EXPECT_EQ(driver.Text("Canvas/TopBar/gameNameFull"), "TIẾN LÊN MIỀN NAM");
    EXPECT_EQ(driver.Text("Canvas/TopBar/AvatarElement/UserName"), "khach_demo");
    // The closed bet keeps its place in the amounts, so indexes match the server's list.
    EXPECT_EQ(list.betAmounts, (std::vector<std::int32_t>{100, 500, 1000, 5000, 10000, 50000, 100000, 500000}));
}

TEST_F(TableListArrivalTests, EachMoveWaitsForTheReplyToTheOneBefore) {
    Connect();
    // With the first move never answered, the second must not be sent.
    server.Expect(Code("ENTER_CHILD_PLACE")).NoAnswer();
    Open("1");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    // Extra frames give a move sent too early the time to show up.
    driver.Frames(5);
    EXPECT_EQ(RoadNames(), (Names{"ENTER_CHILD_PLACE"}));
}

// A return marker and the commands expected after it.
struct ArrivalCase {
    const char* place;
    Names road;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// ArrivalCase. A failure then names the marker.
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.place;
}

class TableListArrivalByPlaceTests : public tablestest::TableListFixture,
                                     public testing::WithParamInterface<ArrivalCase> {};

// A table that the player left writes its marker; after a kick notice the marker ends in "K" and the player,
// put back at the game's level by the server, goes down to the first zone again.
TEST_P(TableListArrivalByPlaceTests, TheReturnMarkerDecidesTheMovesBeforeTheBets) {
    const ArrivalCase& arrival = GetParam();
    OpenWithBets("1", kEightBets, arrival.place);
    EXPECT_EQ(RoadNames(), arrival.road);
    // "TLMNK" expects two commands, so its move is checked to go to zone "0" and not to the game.
    // "TLMN" expects the bet request alone and has no move to compare.
    if (arrival.road.size() > 1) {
        EXPECT_EQ(Frames("ENTER_CHILD_PLACE"), (tablestest::FrameList{EnterChild("0")}));
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, TableListArrivalByPlaceTests,
                         testing::Values(ArrivalCase{"TLMNK", {"ENTER_CHILD_PLACE", "LIST_BET_AMT"}},
                                         ArrivalCase{"PhomK", {"ENTER_CHILD_PLACE", "LIST_BET_AMT"}},
                                         ArrivalCase{"MauBinhK", {"ENTER_CHILD_PLACE", "LIST_BET_AMT"}},
                                         ArrivalCase{"XocDiaK", {"ENTER_CHILD_PLACE", "LIST_BET_AMT"}},
                                         ArrivalCase{"TLMN", {"LIST_BET_AMT"}}, ArrivalCase{"Phom", {"LIST_BET_AMT"}},
                                         ArrivalCase{"MauBinh", {"LIST_BET_AMT"}},
                                         ArrivalCase{"XocDia", {"LIST_BET_AMT"}},
                                         ArrivalCase{"Xito", {"LIST_BET_AMT"}}));

TEST_F(TableListArrivalTests, AKickTextLeftByTheTableShowsOnceOnArrival) {
    core::SessionState::KickMessage = "Bạn đã bị mời ra khỏi bàn";
    OpenWithBets("1", kEightBets, "TLMNK");
    driver.Advance(1);
    EXPECT_EQ(driver.Text(tablestest::kAlert), "Bạn đã bị mời ra khỏi bàn");
    // The text is emptied once shown, so a later arrival has nothing to repeat.
    EXPECT_TRUE(core::SessionState::KickMessage.empty());
}

TEST_F(TableListArrivalTests, WithoutASignedInPlayerTheScreenStaysIdle) {
    Connect();
    // The fixture has already set a player's name, so it is replaced before the list opens.
    core::SessionState::UserName = "k";
    Open("1");
    driver.Frames(10);
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(RoadNames().empty());
    EXPECT_EQ(driver.Text("Canvas/TopBar/gameNameFull"), "");
}

TEST_F(TableListArrivalTests, TheBetsFillTheButtonsAndTheClosedOneIsDimmed) {
    OpenWithBets("1", kEightBets);
    // Amounts from a thousand up are shortened: 500 stays "500" while 1000 becomes "1 K".
    const std::vector<std::string> texts{"100", "500", "1 K", "5 K", "10 K", "50 K", "100 K", "500 K"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string button = tablestest::kBets + std::to_string(i);
        EXPECT_EQ(driver.Text(button + "/Text"), texts[i]);
        EXPECT_EQ(driver.IsInteractable(button), i < 7) << button;
        EXPECT_FLOAT_EQ(driver.Component<ui::CanvasGroup>(button).Alpha(), i < 7 ? 1.0f : 0.5f);
    }
    // There are twelve buttons, so eight bets leave numbers 8 to 11 hidden.
    for (int i = 8; i < 12; ++i) {
        EXPECT_FALSE(driver.IsActive(tablestest::kBets + std::to_string(i))); // no bet behind them
    }
}

TEST_F(TableListArrivalTests, MoreBetsThanButtonsFillTheButtonsAndKeepEveryAmount) {
    std::vector<Bet> bets;
    // Index n holds (n + 1) * 1000: button 11 shows 12,000 and index 13 holds 14,000.
    for (int i = 1; i <= 14; ++i) {
        bets.push_back({i * 1000});
    }
    lobby::TableList& list = OpenWithBets("1", bets);
    ASSERT_EQ(list.betAmounts.size(), 14u);
    EXPECT_EQ(list.betAmounts[13], 14000);
    EXPECT_EQ(driver.Text(tablestest::kBets + "11/Text"), "12 K");
    // The slider's value is a bet index, so fourteen bets end at 13.
    EXPECT_EQ(list.slider[0]->MaxValue(), 13); // the create-table slider reaches every bet

    // An invitation at a bet beyond the buttons asks with its amount.
    core::EventBusShortcuts::PostEvent(list, core::UiEventId::AcceptInviteAtCardGame,
                                       std::any(shell::InviteCardGameData{"an", 3, 5, "", "0", 13, "1"}));
    driver.Advance(0.3);
    EXPECT_EQ(driver.Text(tablestest::kDialog + "Content"),
              "Bạn nhận được lời mời chơi từ người chơi an ở mức cược 14,000. Bạn có muốn tham gia không?");

    // And a table made there takes its amount from the whole list.
    server.Expect(Code("CREATE_RULE")).Reply([](Frame& f) { f.Ascii("7"); });
    // The slider is set before the table is made because its position picks the bet: 13 stands for
    // 14,000.
    list.slider[0]->SetValue(13);
    list.createTalbe();
    ASSERT_TRUE(UntilScene("TLMN"));
    // The arrival entered zone "0"; making this table moves the player across to its sibling "3".
    EXPECT_EQ(Frames("ENTER_SIBLING_PLACE"),
              tablestest::FrameList{Frame(Code("ENTER_SIBLING_PLACE")).Ascii("3").Unicode("").Byte(0).Bytes()});
    EXPECT_EQ(core::SessionState::CurrentBet, "14000");
}

TEST_F(TableListArrivalTests, AShortBetListChangesNothingAndTheListStaysUsable) {
    Connect();
    AnswerPlaceMoves();
    // Announces three bets but carries one amount and no flags, so reading it runs out of data.
    server.Expect(Code("LIST_BET_AMT")).Reply([](Frame& f) { f.Byte(3).Int(100); });
    // This marker needs no place move, so the bet request is the first command of the road.
    lobby::TableList& list = Open("1", "TLMN");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    driver.Frames(2);
    // Not even the one amount that did arrive is kept, and the list is ready for use again.
    EXPECT_TRUE(list.betAmounts.empty());
    EXPECT_TRUE(list.ready);
}

} // namespace
