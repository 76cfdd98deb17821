/*
 * Checks who sits where at the Xóc Đĩa table and what each seat shows. The server numbers its
 * seats absolutely, and the table turns them so that the own player is at view seat 0 and another
 * player who deals is at view seat 3. Seat changes, a new dealer, balances and chat are then
 * pushed or called in, and the tests read the result from the scene and from the controller's
 * records. Timed effects are checked by advancing the driver's clock, so the order of advances and
 * checks matters.
 */
#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include "core/services/EventBusShortcuts.h"
#include "core/session/SessionState.h"
#include "lobby/lobby/SessionPushHandlers.h"
#include "shell/overlay/LoadingControl.h"
#include "tests/support/TableChat.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace xocdiatest;

class XocDiaSeatsTests : public XocDiaFixture {
protected:
    // The nickname at each view seat, "" where the seat is empty.
    std::vector<std::string> Nicks() {
        std::vector<std::string> nicks;
        for (int seat = 0; seat < 7; ++seat) {
            // An inactive Info node is what makes a seat empty. Its text is not read, since it
            // could still hold the last player's name.
            nicks.push_back(driver.IsActive(Seat(seat, "Info")) ? Nick(seat) : "");
        }
        return nicks;
    }
    // Which view seats show the dealer's mark. Comparing all seven also catches an old mark that
    // was left on.
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (int seat = 0; seat < 7; ++seat) {
            marks.push_back(driver.IsActive(Seat(seat, "Owner")));
        }
        return marks;
    }
};

// `mySeat`, `dealerSeat` and the numbers in `others` are server seats, with -1 for a watcher. The
// order of `others` is part of the case, because players are seated in that order.
struct PlacementCase {
    const char* name;
    int mySeat;
    int dealerSeat;
    std::vector<std::pair<int, const char*>> others;
    std::vector<std::string> nicks; // by view seat
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class XocDiaPlacementTests : public XocDiaSeatsTests, public testing::WithParamInterface<PlacementCase> {};

TEST_P(XocDiaPlacementTests, TheOwnPlayerSitsAtTheBottomAndTheDealerAtTheTop) {
    const PlacementCase& c = GetParam();
    std::vector<cardtable::Player> others;
    for (const auto& [seat, nick] : c.others) {
        others.push_back(Seated(seat, nick));
    }
    auto& table = Enter(Table(c.mySeat, c.dealerSeat, others));
    EXPECT_EQ(Nicks(), c.nicks);
    for (int seat = 0; seat < 7; ++seat) {
        // The controller's own record of taken seats must agree with what the scene shows, as
        // later arrivals are placed by it.
        EXPECT_EQ(table.seatTaken[seat], !c.nicks[seat].empty()) << seat;
    }
}

// A view seat is (server seat - own seat) mod 7. In "Rotated" the own seat is 2, so seat 0 goes to
// 5 and seat 6 to 4. In "OnTheDealersSeat" seat 3 would fall on the dealer's place and gets 1
// instead. In "OwnDealer" binh is placed first and takes 1, so chi, whose turned seat is also 1,
// moves on to 2. A watcher's seats are not turned.
INSTANTIATE_TEST_SUITE_P(
    Seats, XocDiaPlacementTests,
    testing::Values(PlacementCase{"Rotated", 2, 5, {{0, "binh"}, {6, "chi"}}, {"an", "", "", "cai", "chi", "binh", ""}},
                    // A player whose rotated seat is the dealer's takes the first free seat.
                    PlacementCase{
                        "OnTheDealersSeat", 0, 1, {{2, "binh"}, {3, "chi"}}, {"an", "chi", "binh", "cai", "", "", ""}},
                    PlacementCase{"Watching", -1, 1, {{0, "binh"}}, {"binh", "", "", "cai", "", "", ""}},
                    // The own dealer stays at the bottom and the dealer's seat stays empty.
                    PlacementCase{"OwnDealer", 0, 0, {{3, "binh"}, {1, "chi"}}, {"an", "binh", "chi", "", "", "", ""}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(XocDiaSeatsTests, TheOwnPlayerWhoBecomesTheDealerStaysAtTheBottom) {
    auto& table = Enter(Table(0, 1));
    ASSERT_EQ(Marks(), (std::vector<bool>{false, false, false, true, false, false, false}));
    // The byte is the new dealer's server seat. The former dealer keeps view seat 3 and loses only
    // the mark, as the own player never leaves the bottom.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(0); });
    EXPECT_TRUE(table.IsDealer());
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(Nick(3), "cai");
    EXPECT_FALSE(table.PlayerAt(3)->IsOwner());
    EXPECT_TRUE(table.PlayerAt(0)->IsOwner());
}

TEST_F(XocDiaSeatsTests, ANewDealerExchangesSeatsWithThePreviousOne) {
    auto others = std::vector<cardtable::Player>{Seated(5, "binh-nguyen-van", 2500000)};
    auto& table = Enter(Table(0, 1, others));
    ASSERT_EQ(table.ToViewSlot(5), 5);
    const std::string dealerPicture = driver.Sprite(Seat(3, "Avatar"));
    const std::string playerPicture = driver.Sprite(Seat(5, "Avatar"));
    // The pictures have to differ, or the exchange checked below would pass without anything
    // having moved.
    ASSERT_NE(dealerPicture, playerPicture);

    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(5); });
    EXPECT_EQ(table.ownerSvSlot, 5);
    // A long nickname is cut to its first ten characters plus dots.
    EXPECT_EQ(Nick(3), "binh-nguye...");
    EXPECT_EQ(Nick(5), "cai");
    EXPECT_EQ(driver.Text(Seat(3, "Info/Balance")), "2,500,000");
    EXPECT_EQ(driver.Text(Seat(5, "Info/Balance")), "500,000");
    EXPECT_EQ(driver.Sprite(Seat(3, "Avatar")), playerPicture);
    EXPECT_EQ(driver.Sprite(Seat(5, "Avatar")), dealerPicture);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, false, false, false}));
    // The seat mapping has to follow the exchange, or later pushes for server seats 5 and 1 would
    // reach the wrong player.
    EXPECT_EQ(table.ToViewSlot(5), 3);
    EXPECT_EQ(table.ToViewSlot(1), 5);

    // A dealer no record holds changes only the owner's seat.
    Push("OWNER_CHANGED", [](Frame& f) { f.Byte(6); });
    EXPECT_EQ(table.ownerSvSlot, 6);
    // Seat 6 has no player, so nobody is moved and binh stays in the dealer's place.
    EXPECT_EQ(Nick(3), "binh-nguye...");
}

TEST_F(XocDiaSeatsTests, ADealerAnnouncedBySeatChangeMovesToTheEmptyDealersSeat) {
    auto others = std::vector<cardtable::Player>{Seated(4, "binh", 12000)};
    // The own player deals, which leaves view seat 3 empty and ready for the next dealer.
    auto& table = Enter(Table(0, 0, others));
    ASSERT_EQ(table.ToViewSlot(4), 4);
    // The change is for a server seat already taken, and only the dealer flag is new. That flag
    // moves binh from view seat 4 to 3 and takes the role from the own player.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(4, "binh", 12000, 1)); });
    EXPECT_FALSE(table.IsDealer());
    EXPECT_EQ(Nicks(), (std::vector<std::string>{"an", "", "", "binh", "", "", ""}));
    EXPECT_EQ(driver.Text(Seat(3, "Info/Balance")), "12 K");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(driver.Sprite(Seat(4, "Avatar")), "xocdia_seat_empty");
}

TEST_F(XocDiaSeatsTests, SeatsFillAndEmptyWithTheirPlayers) {
    auto& table = Enter(Table(0, 1));
    // A running countdown shows the difference between the two departures below: it survives the
    // first and is stopped by the second.
    table.SetCountdown(10, true);
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(4, "binh")); });
    EXPECT_EQ(Nick(4), "binh");
    // A second change for a taken server seat keeps its view seat with the new data.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, Seated(4, "binh2", 7000)); });
    EXPECT_EQ(Nick(4), "binh2");
    // Still "an", "cai" and one player at seat 4: the second change replaced the record instead of
    // adding one.
    EXPECT_EQ(table.PlayerCount(), 3);
    // A left seat that no record holds changes nothing.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(6)); });
    EXPECT_EQ(table.PlayerCount(), 3);
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(4)); });
    EXPECT_FALSE(driver.IsActive(Seat(4, "Info")));
    EXPECT_EQ(driver.Sprite(Seat(4, "Avatar")), "xocdia_seat_empty");
    // Two players are left, so the match can go on and the countdown stays.
    EXPECT_TRUE(driver.IsActive("XocDia/Countdown"));
    // The last other player leaves: the table waits.
    Push("SLOT_IN_TABLE_CHANGED", [](Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(1)); });
    EXPECT_EQ(Status(), "Vui lòng chờ...");
    EXPECT_FALSE(driver.IsActive("XocDia/Countdown"));
    // The dealer sat at view seat 3, though his server seat was 1.
    EXPECT_FALSE(table.seatTaken[3]);
}

TEST_F(XocDiaSeatsTests, TheOwnBalanceCountsUpInTwentyStepsAndOthersChangeAtOnce) {
    auto others = std::vector<cardtable::Player>{Seated(2, "binh", 5000)};
    auto& table = Enter(Table(0, 1, others));
    const std::string own = Seat(0, "Info/Balance");
    // The gain of 20000 is shown in twenty steps of 1000. The first step is immediate, hence
    // 101,000 at the seat, while the betting area jumps straight to the new balance.
    table.balanceChanged(0, 120000, 0);
    EXPECT_EQ(driver.Text("XocDia/OwnBalance"), "120,000");
    EXPECT_EQ(driver.Text(own), "101,000");
    // The text is enlarged while a balance rises and shrunk to 0.8 when it falls, then returns to
    // 1.
    EXPECT_FLOAT_EQ(driver.Get(own).Rect().LocalScale().x, 1.2f);
    // Steps follow each other about 0.1 s apart: ten more after the first give 111,000, and the
    // remaining nine are done within the next 1.1 s.
    driver.Advance(1.02);
    EXPECT_EQ(driver.Text(own), "111,000");
    driver.Advance(1.1);
    EXPECT_EQ(driver.Text(own), "120,000");
    EXPECT_FLOAT_EQ(driver.Get(own).Rect().LocalScale().x, 1);

    const std::string other = Seat(2, "Info/Balance");
    table.balanceChanged(2, 3000, 0);
    EXPECT_EQ(driver.Text(other), "3 K");
    EXPECT_FLOAT_EQ(driver.Get(other).Rect().LocalScale().x, 0.8f);
    driver.Advance(2.1);
    EXPECT_FLOAT_EQ(driver.Get(other).Rect().LocalScale().x, 1);
    EXPECT_EQ(table.PlayerAt(2)->ChipBalance(), 3000);

    // A seat no record holds changes no seat.
    table.balanceChanged(5, 1, 0);
    EXPECT_EQ(table.seatChips[5], 0);
}

TEST_F(XocDiaSeatsTests, CountUpsBeyondTwoBillionAndBelowTwentyEndOnTheNewValue) {
    auto& table = Enter(Table(0, 1));
    const std::string own = Seat(0, "Info/Balance");
    // The difference is 5,000,000,000, more than 32 bits hold. A twentieth of it is 250,000,000,
    // so the first step shows 250,100,000.
    table.balanceChanged(0, 5000100000, 0);
    EXPECT_EQ(driver.Text(own), "250,100,000");
    driver.Advance(2.2);
    EXPECT_EQ(driver.Text(own), "5,000,100,000");

    // A difference of 10 is less than one per step. Taken as 10 * step / 20, the first step adds 0
    // and the eleventh adds 5; a fixed whole-number step of 10 / 20 = 0 would never move.
    table.balanceChanged(0, 5000100010, 0);
    EXPECT_EQ(driver.Text(own), "5,000,100,000");
    driver.Advance(1.05);
    EXPECT_EQ(driver.Text(own), "5,000,100,005");
    driver.Advance(1.1);
    EXPECT_EQ(driver.Text(own), "5,000,100,010");
}

TEST_F(XocDiaSeatsTests, AClickOnASeatInvitesOrShowsThePlayerOnceTheProfileHasAnswered) {
    auto others = std::vector<cardtable::Player>{Seated(5, "binh", 7000)};
    Enter(Table(0, 1, others));
    // Seat 2 is empty, so the click must not ask for a profile.
    driver.Click(Seat(2, "Avatar"));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("PLAYER_PROFILE").empty());

    server.Expect(Code("PLAYER_PROFILE")).Reply([](Frame& f) { xocdia::WriteSeatProfile(f, true); });
    driver.Click(Seat(5, "Avatar"));
    // The panel opens only after the server has answered, so the test waits for it instead of
    // checking right after the click.
    ASSERT_TRUE(Until([&] { return driver.IsActive("LoadingControl/SmallInfoPanel"); }));
    FrameReader request = Sent("PLAYER_PROFILE").at(0);
    EXPECT_EQ(request.Long(), 1005);
    EXPECT_EQ(request.Byte(), 15);
    EXPECT_EQ(request.Ascii(), "");
    EXPECT_EQ(driver.Text("LoadingControl/SmallInfoPanel/Name"), "binh");
}

TEST_F(XocDiaSeatsTests, TheLobbysBalanceChangeReachesTheTableOfTheGame) {
    auto& table = Enter(Table(0, 1, {Seated(4, "binh", 5000)}));
    // Registered after Enter, because the handlers need both the connected client and the table
    // they report to.
    lobby::SessionPushHandlers::RegisterHandlers(*core::NetworkHub::Client(), table);
    // The fields start with the server seat and the new balance, which is the full amount and not
    // a difference.
    Push("BALANCE_CHANGED", [](Frame& f) { f.Byte(4).Long(9000).Long(0); });
    EXPECT_EQ(table.PlayerAt(4)->ChipBalance(), 9000);
    EXPECT_EQ(driver.Text(Seat(4, "Info/Balance")), "9 K");
    Push("BALANCE_CHANGED", [](Frame& f) { f.Byte(0).Long(100020).Long(0); });
    // The betting area is read because it takes the new balance at once; the seat would still be
    // counting up.
    EXPECT_EQ(driver.Text("XocDia/OwnBalance"), "100,020");
}

TEST_F(XocDiaSeatsTests, ChatLinesAndEmojisShowAtTheSendersSeat) {
    auto& table = Enter(Table(0, 1, {Seated(4, "binh")}));
    // The sender is found by nickname, not by seat.
    table.showChatPanels("binh", "xin chào", "", "");
    EXPECT_TRUE(driver.IsActive(Seat(4, "Chat")));
    EXPECT_EQ(driver.Text(Seat(4, "Chat/Text")), "xin chào");
    driver.Advance(1.5);
    // A second line while the bubble shows keeps its 3 s.
    table.showChatPanels("binh", "lần nữa", "", "");
    EXPECT_EQ(driver.Text(Seat(4, "Chat/Text")), "lần nữa");
    // 3.2 s have passed since the first line but only 1.7 s since the second. The bubble is gone,
    // so the second line changed the text without restarting the time.
    driver.Advance(1.7);
    EXPECT_FALSE(driver.IsActive(Seat(4, "Chat")));

    table.showChatPanels("cai", "", "smile", "emoji_3");
    EXPECT_TRUE(driver.IsActive(Seat(3, "Emoji")));
    EXPECT_EQ(driver.Sprite(Seat(3, "Emoji")), "emoji_3");
    driver.Advance(4.1);
    EXPECT_FALSE(driver.IsActive(Seat(3, "Emoji")));
    // A nickname no seat holds shows nothing.
    table.showChatPanels("ai-do", "?", "", "");
    for (int seat = 0; seat < 7; ++seat) {
        EXPECT_FALSE(driver.IsActive(Seat(seat, "Chat"))) << seat;
    }
}

// The table follows the session's table chat as the card tables do, on its own bubbles, and lets it go while the
// table chat popup is open.
TEST_F(XocDiaSeatsTests, TheSessionsTableChatReachesTheSeatsWhileTheChatPopupIsClosed) {
    Enter(Table(0, 1, {Seated(4, "binh")}));
    // The chat sends an emoji as a position in this list, so "1" picks the second sprite.
    shell::LoadingControl::instance->emojiChatSprArr = {"ico_emo_0", "ico_emo_1"};
    const auto chat = testsupport::RaiseTableChat;
    chat("binh", "xin chào", "");
    EXPECT_TRUE(driver.IsActive(Seat(4, "Chat")));
    EXPECT_EQ(driver.Text(Seat(4, "Chat/Text")), "xin chào");
    chat("cai", "", "1");
    EXPECT_EQ(driver.Sprite(Seat(3, "Emoji")), "ico_emo_1");
    // Lets the first emoji disappear; otherwise the check after the unknown number would still
    // find it showing.
    driver.Advance(4.1);
    chat("cai", "", "7"); // an emoji number outside the list
    EXPECT_FALSE(driver.IsActive(Seat(3, "Emoji")));

    core::EventBusShortcuts::PostEvent(*shell::LoadingControl::instance, core::UiEventId::OpenChatPopup);
    // Earlier bubbles have run out by now, so a visible one could only come from this line.
    chat("binh", "hidden", "");
    EXPECT_FALSE(driver.IsActive(Seat(4, "Chat")));
    core::EventBusShortcuts::PostEvent(*shell::LoadingControl::instance, core::UiEventId::CloseChatPopup);
    chat("binh", "again", "");
    EXPECT_EQ(driver.Text(Seat(4, "Chat/Text")), "again");
}

} // namespace
