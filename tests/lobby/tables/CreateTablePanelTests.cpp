/*
 * Checks the panel for creating a table: its slide, the bet it opens at, its sliders and the
 * request it sends. The fixture opens the table list with a scripted set of bets, and the tests
 * work the panel through clicks, slider values or direct calls on the list. Creating goes through
 * a move to the bet's zone, then CREATE_RULE, and then the game's scene if the reply names a
 * table. SessionState is shared with the list, so the values a test depends on are set before the
 * step that reads them.
 */
#include "tests/lobby/tables/TableListFixture.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using tablestest::Bet;
using tablestest::Code;
using tablestest::Frame;
using tablestest::FrameList;

const std::string kPanel = "Canvas/CreateTablePanel";
// Ends with a slash, unlike kPanel, so widget names are appended to it directly.
const std::string kContent = kPanel + "/Body/Content/";
// The position in this list is what the bet slider holds and CREATE_RULE carries: index 5 stands
// for 50000.
const std::vector<Bet> kOpenBets{{100},   {500},    {1000},   {5000},    {10000},
                                 {50000}, {100000}, {500000}, {1000000}, {5000000}};

class CreateTablePanelTests : public tablestest::TableListFixture {
protected:
    // The opening bet is derived from the player's chips, so a test sets SessionState::Chip before
    // calling this. The 0.6 seconds outlast the slide, which the first test below finds finished
    // after 0.55.
    lobby::TableList& OpenPanel(const std::string& game, const std::vector<Bet>& bets = kOpenBets) {
        lobby::TableList& list = OpenWithBets(game, bets);
        driver.Click("Canvas/TabList/ButtonCreateTable");
        driver.Advance(0.6);
        return list;
    }
    // Sliders hold floats; the bet slider's value is a whole index into the bets.
    int BetIndex(lobby::TableList& list) const { return static_cast<int>(list.slider[0]->Value()); }
};

TEST_F(CreateTablePanelTests, ThePanelSlidesInAndOutAndItsRootHidesOnceItIsOut) {
    lobby::TableList& list = OpenWithBets("1", kOpenBets);
    EXPECT_FALSE(driver.IsActive(kPanel));
    list.showCreateTablePanels(true);
    EXPECT_TRUE(driver.IsActive(kPanel));
    EXPECT_FLOAT_EQ(list.sliderRtf[1]->Rect().AnchoredPosition().y, 1000);
    driver.Advance(0.55);
    EXPECT_FLOAT_EQ(list.sliderRtf[1]->Rect().AnchoredPosition().y, 0);
    driver.Click(kPanel + "/Body/ButtonClose");
    // Halfway out the root must still be active, or the slide would vanish from view. After the
    // second 0.3 seconds the body is back at 1000 and the root is hidden.
    driver.Advance(0.3);
    EXPECT_TRUE(driver.IsActive(kPanel));
    driver.Advance(0.3);
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_FLOAT_EQ(list.sliderRtf[1]->Rect().AnchoredPosition().y, 1000);
}

// One game with its chips and bets, and the state in which the panel must open. The bet index and
// the bubble text are checked separately, so a slider that moves without updating its text is
// caught.
struct PreselectCase {
    const char* game;
    std::int64_t chip;
    std::vector<Bet> bets;
    int betIndex;
    const char* betText;
    bool seatsShown;
    bool maxBetShown;
};
void PrintTo(const PreselectCase& c, std::ostream* os) {
    *os << c.game;
}

class CreateTablePreselectTests : public CreateTablePanelTests, public testing::WithParamInterface<PreselectCase> {};

// The bet the panel opens at is the largest one strictly below the game's share of the player's chips.
TEST_P(CreateTablePreselectTests, ThePanelOpensAtABetTheBalanceCanCarry) {
    const PreselectCase& c = GetParam();
    // Set before the panel opens, since the preselection reads the balance at that moment.
    core::SessionState::Chip = c.chip;
    lobby::TableList& list = OpenPanel(c.game, c.bets);
    EXPECT_EQ(BetIndex(list), c.betIndex);
    EXPECT_EQ(driver.Text(kContent + "BetGroup/Slider/HandleArea/Handle/Bubble/Value"), c.betText);
    EXPECT_EQ(driver.IsActive(kContent + "SeatGroup"), c.seatsShown);
    EXPECT_EQ(driver.IsActive(kContent + "MaxBetGroup"), c.maxBetShown);
    if (c.maxBetShown) {
        EXPECT_EQ(list.slider[1]->Value(), 5); // asked for 6, held at the top
        EXPECT_EQ(driver.Text(kContent + "MaxBetGroup/Slider/HandleArea/Handle/Bubble/Value"), "1,000");
    }
}

// With 8000 chips game 1 opens at 500 and not at 1000, so its share is above 500 and at most 1000.
// With 0 chips no bet lies below the share, and poker falls back to index 0.
INSTANTIATE_TEST_SUITE_P(
    Games, CreateTablePreselectTests,
    testing::Values(PreselectCase{"1", 8000, {{100}, {500}, {1000}, {5000}}, 1, "500", true, false},
                    PreselectCase{"0", 300, {{100}, {500}}, 0, "100", false, false},
                    PreselectCase{"maubinh", 9000, {{100}, {500}, {1000}}, 1, "500", false, false},
                    PreselectCase{"blackjack", 3003, {{100}, {1000}, {5000}}, 1, "1,000", false, false},
                    PreselectCase{"xocdia", 100000, {{100}, {500}, {1000}}, 1, "500", false, false},
                    PreselectCase{"xito", 1000000, kOpenBets, 7, "500,000", false, true},
                    PreselectCase{"poker", 0, kOpenBets, 0, "100", false, true},
                    // Chắn has no share: the first bet, and the seat toggle is left as it was (shown).
                    PreselectCase{"chan", 1000000000, kOpenBets, 0, "100", true, false}));

TEST_F(CreateTablePanelTests, TheValueBubbleFlipsToTheHandlesLeftFromTheEighthBetOn) {
    core::SessionState::Chip = 0;
    lobby::TableList& list = OpenPanel("1");
    engine::Node& bubble = *list.sliderRtf[0];
    engine::Node& text = list.sliderTxt[0]->GetNode();
    // Indexes count from 0, so the eighth bet is index 7.
    for (int index = 0; index < 10; ++index) {
        list.slider[0]->SetValue(static_cast<float>(index));
        const bool left = index >= 7;
        EXPECT_EQ(bubble.Rect().AnchoredPosition(), left ? engine::Vec2(-105, 60) : engine::Vec2(140, 60)) << index;
        // An x scale of -1 mirrors the bubble. Its text is mirrored as well, so the two cancel out
        // and the digits still read the right way round.
        EXPECT_EQ(bubble.Rect().LocalScale().x, left ? 1 : -1) << index;
        EXPECT_EQ(text.Rect().LocalScale().x, left ? 1 : -1) << index;
    }
    EXPECT_EQ(driver.Text(kContent + "BetGroup/Slider/HandleArea/Handle/Bubble/Value"), "5,000,000");

    // The max-bet bubble flips from its fourth step on.
    list.slider[1]->SetValue(2);
    EXPECT_EQ(list.sliderRtf[2]->Rect().AnchoredPosition(), engine::Vec2(140, 60));
    list.slider[1]->SetValue(3);
    EXPECT_EQ(list.sliderRtf[2]->Rect().AnchoredPosition(), engine::Vec2(-105, 60));
    EXPECT_EQ(driver.Text(kContent + "MaxBetGroup/Slider/HandleArea/Handle/Bubble/Value"), "200");
}

TEST_F(CreateTablePanelTests, ThePlusAndMinusButtonsStepTheSliderWithinItsRange) {
    core::SessionState::Chip = 0;
    lobby::TableList& list = OpenPanel("1", {{100}, {500}, {1000}});
    // With 0 chips the panel opens at index 0, so this press must leave the slider where it is.
    driver.Click(kContent + "BetGroup/ButtonMinus");
    EXPECT_EQ(BetIndex(list), 0);
    // Four presses on three bets: the slider reaches 2 on the second press and has to stay there.
    for (int i = 0; i < 4; ++i) {
        driver.Click(kContent + "BetGroup/ButtonPlus");
    }
    EXPECT_EQ(BetIndex(list), 2);
    EXPECT_EQ(driver.Text(kContent + "BetGroup/Slider/HandleArea/Handle/Bubble/Value"), "1,000");
}

// One game with the panel's settings and the rule bytes they must produce. The max-bet slider
// starts at step 5, which is 1,000; one step down is 500 and two are 200, the value the xito and
// poker cases expect.
struct PanelRulesCase {
    const char* game;
    bool fourSeats;
    int maxBetStepsDown; // presses of the max-bet minus button
    const char* scene;
    std::vector<std::uint8_t> rules; // CREATE_RULE after the bet index
};
void PrintTo(const PanelRulesCase& c, std::ostream* os) {
    *os << c.game;
}

class CreateTableRulesTests : public CreateTablePanelTests, public testing::WithParamInterface<PanelRulesCase> {};

// The panel moves to the bet's zone, then asks for the table with the game's own rules; the new table is the
// player's at once.
TEST_P(CreateTableRulesTests, CreatingSendsTheGamesRulesAfterTheMoveToTheBetsZone) {
    const PanelRulesCase& c = GetParam();
    // 77 is none of the slider's values, so finding it again at the end proves that nothing wrote
    // to MaxBet.
    core::SessionState::MaxBet = 77;
    lobby::TableList& list = OpenPanel(c.game);
    list.slider[0]->SetValue(5);
    // Set for every game, but it only matters where the panel offers the choice: maubinh has it
    // off and still sends four seats, while game 1 sends two.
    list.tog[0]->SetIsOn(c.fourSeats);
    for (int i = 0; i < c.maxBetStepsDown; ++i) {
        list.changeSliderValue2(false);
    }
    // A non-empty reply is the id of the new table and lets the scene load; the test of the empty
    // reply below shows the other case.
    server.Expect(Code("CREATE_RULE")).Reply([](Frame& f) { f.Ascii("12"); });
    driver.Click(kPanel + "/Body/ButtonCreate");
    ASSERT_TRUE(UntilScene(c.scene));

    EXPECT_EQ(Frames("ENTER_SIBLING_PLACE"),
              FrameList{Frame(Code("ENTER_SIBLING_PLACE")).Ascii("1").Unicode("").Byte(0).Bytes()});
    // The index goes out, not the amount: slider value 5 is sent as 5, while CurrentBet keeps the
    // text "50000".
    EXPECT_EQ(Frames("CREATE_RULE"), FrameList{tablestest::CreateRuleFrame(5, c.rules)});
    EXPECT_TRUE(Frames("ENTER_PLACE").empty());
    EXPECT_EQ(core::SessionState::CurrentBet, "50000");
    EXPECT_EQ(core::SessionState::CurrentZone, 1);
    // Only a Poker table keeps the step for its bet panel.
    EXPECT_EQ(core::SessionState::MaxBet, std::string(c.game) == "poker" ? 200 : 77);
}

INSTANTIATE_TEST_SUITE_P(
    Games, CreateTableRulesTests,
    testing::Values(PanelRulesCase{"0", true, 0, "Phom", tablestest::SeatRules("4")},
                    PanelRulesCase{"maubinh", false, 0, "MauBinh", tablestest::SeatRules("4")},
                    PanelRulesCase{"1", true, 0, "TLMN", tablestest::SeatRules("4")},
                    PanelRulesCase{"1", false, 0, "TLMN", tablestest::SeatRules("2")},
                    PanelRulesCase{"xito", true, 2, "XiTo", tablestest::MaxBetRules("200")},
                    PanelRulesCase{"poker", true, 2, "Poker", tablestest::MaxBetRules("200")},
                    PanelRulesCase{"blackjack", true, 0, "XiDach", tablestest::NameAndPasswordRules()},
                    // Count 1, then two pairs of empty keys and values.
                    PanelRulesCase{"xocdia", true, 0, "XocDia", tablestest::Rules({{"", ""}, {"", ""}}, 1)},
                    // No list: the frame ends after the bet index.
                    PanelRulesCase{"chan", true, 0, "Chan", {}}));

TEST_F(CreateTablePanelTests, APokerTableKeepsItsStepBeforeTheRequestGoesOut) {
    lobby::TableList& list = OpenPanel("poker");
    list.changeSliderValue2(false);
    // Without an answer the creation cannot finish, so a MaxBet of 500, one step below 1,000, must
    // have been stored before any reply.
    server.Expect(Code("CREATE_RULE")).NoAnswer();
    driver.Click(kPanel + "/Body/ButtonCreate");
    ASSERT_TRUE(Until([&] { return !Frames("CREATE_RULE").empty(); }));
    EXPECT_EQ(core::SessionState::MaxBet, 500);
}

TEST_F(CreateTablePanelTests, AnEmptyReplyLeavesThePlayerOnThePanel) {
    OpenPanel("0");
    server.Expect(Code("CREATE_RULE")).Reply([](Frame& f) { f.Ascii(""); });
    driver.Click(kPanel + "/Body/ButtonCreate");
    ASSERT_TRUE(Until([&] { return !Frames("CREATE_RULE").empty(); }));
    // Sync and the extra frames give a scene load that should not happen the time to show itself
    // before the checks.
    ASSERT_TRUE(Sync());
    driver.Frames(3);
    EXPECT_EQ(ActiveScene(), "TableList");
    EXPECT_TRUE(driver.IsActive(kPanel));
}

} // namespace
