#include "tests/lobby/tables/TableListFixture.h"

#include <string>
#include <vector>

namespace {

using tablestest::Bet;
using tablestest::Code;
using tablestest::Frame;
using tablestest::FrameList;
using tablestest::kBets;

const std::vector<Bet> kFourBets{{100}, {500}, {1000}, {5000}};

class TableRoadTests : public tablestest::TableListFixture {};

// The whole road of a card game: in through quick play, then back out of the table the way a table goes.
TEST_F(TableRoadTests, AStandInTableShowsItsBetAndGoesBackToTheListWithItsMarker) {
    OpenWithBets("1", kFourBets);
    AnswerTables({{4, 0, 1}});
    AnswerTableData({});
    server.Expect(Code("ENTER_PLACE")).Reply();
    driver.Click(kBets + "0");
    ASSERT_TRUE(UntilScene("TLMN"));
    driver.Frames(2);
    EXPECT_EQ(driver.Text("Canvas/Title"), "Tiến Lên Miền Nam");
    EXPECT_EQ(driver.Text("Canvas/Table"), "Mức cược 100");

    AnswerBets(kFourBets);
    driver.Click("Canvas/ButtonBack");
    EXPECT_EQ(core::SessionState::CurrentPlace, "TLMN");
    ASSERT_TRUE(UntilScene("TableList"));
    ASSERT_TRUE(Until([&] { return Frames("LIST_BET_AMT").size() == 2; }));
    // Out of the table to its zone, and from there straight to the bets.
    EXPECT_EQ(Frames("ENTER_PARENT_PLACE"), FrameList{Frame(Code("ENTER_PARENT_PLACE")).Unicode("").Byte(0).Bytes()});
    EXPECT_EQ(Frames("ENTER_CHILD_PLACE").size(), 2u); // the first arrival's only
    EXPECT_TRUE(
        Until([&] { return lobby::TableList::instance && lobby::TableList::instance->betAmounts.size() == 4; }));
}

} // namespace
