/*
 * Plays the end of a match by pushing server messages into a table and letting frame time run,
 * then checks where chips went and what lit up or was written. A test enters a table with stakes,
 * starts the match, and pushes the bowl's result. After that it either advances to a chosen moment
 * and reads the nodes, or follows the chips frame by frame and sorts their flights by starting
 * place. The stakes must be on the board before the result arrives, because they are what the
 * settlement moves.
 */
#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace {

using namespace xocdiatest;
using engine::Vec2;
using games::dice::xocdia::XocDiaControler;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Takes a view seat, counted from the own player at 0, not a server seat. The index isn't
// range-checked, so callers must pass a view that has an entry in the table.
constexpr Vec2 SeatAt(int view) {
    return XocDiaControler::kSeatPositions[static_cast<std::size_t>(view)];
}

class XocDiaSettlementTests : public XocDiaFixture {
protected:
    // The own player at server seat 0, the dealer at 1 (view seat 3), "binh" at 2 (view seat 2).
    XocDiaControler& EnterMatch(const xocdia::Board& stakes, int dealerSeat = 1) {
        auto& table = Enter(Table(0, dealerSeat, {Seated(2, "binh")}));
        PushStartMatch(stakes);
        return table;
    }

    // gateId is the main winning gate and viId the second one. Without payouts the result still
    // opens the bowl and moves chips.
    void PushDivide(int result, int gateId, int viId, const std::vector<xocdia::Payout>& payouts = {}) {
        Push("DIVIDE_CHIP", [&](Frame& f) { xocdia::WriteDivideChip(f, result, gateId, viId, payouts); });
    }

    // Every chip seen on the board while time runs: where it was first seen and last seen, and whether it was
    // made meanwhile (a copy paid by the dealer or a buyer).
    struct Flight {
        // The reference turns empty once the chip is destroyed, so a flight can outlive its node
        // and a test can later ask whether the chip has gone.
        engine::Ref<engine::Node> chip;
        Vec2 first;
        Vec2 last;
        bool copy = false;
    };
    // Samples the board before running each frame, so the first pass sees the stakes where they
    // lie. A chip's last position is the one sampled before it was destroyed, which is how its
    // destination can be read after it has left.
    std::vector<Flight> Follow(double seconds) {
        std::vector<Flight> flights;
        engine::Node& board = driver.Get("XocDia/Board");
        for (double t = 0; t < seconds; t += driver.FrameSeconds()) {
            for (std::size_t i = 0; i < board.ChildCount(); ++i) {
                engine::Node* child = board.Child(i);
                // A chip waiting for destruction is still a child of the board; skipping it leaves
                // its last living position in the flight.
                if (child->Name() != "Chip" || child->PendingDestroy()) {
                    continue;
                }
                // Chips are matched by node identity, since they share one name. A destroyed
                // chip's flight no longer points at a node, so it can't be mistaken for a newer
                // chip.
                auto known = std::find_if(flights.begin(), flights.end(),
                                          [child](const Flight& f) { return f.chip.Get() == child; });
                const Vec2 at = child->Rect().AnchoredPosition();
                if (known == flights.end()) {
                    // Time is exactly 0 on the first pass, so stakes already lying there get copy
                    // = false and a chip that turns up on a later pass gets true.
                    flights.push_back({*child, at, at, t > 0});
                } else {
                    known->last = at;
                }
            }
            driver.Frames(1);
        }
        return flights;
    }
    // Keeps the order in which chips were first seen, not the order in which they landed, so tests
    // with several chips compare without order.
    static std::vector<Vec2> Lasts(const std::vector<Flight>& flights, bool (*keep)(const Flight&)) {
        std::vector<Vec2> at;
        for (const Flight& f : flights) {
            if (keep(f)) {
                at.push_back(f.last);
            }
        }
        return at;
    }
    // A copy is first seen one frame into its flight, near the seat it starts from.
    static bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 150 && std::abs(a.y - b.y) < 150; }
    // View 3 is the dealer only while the dealer sits at server seat 1. When the own player deals,
    // payments start at view 0 and FromOwnSeat is the filter to use.
    static bool FromDealer(const Flight& f) { return f.copy && Near(f.first, SeatAt(3)); }
    static bool FromBuyer(const Flight& f) { return f.copy && Near(f.first, SeatAt(2)); }
    static bool FromOwnSeat(const Flight& f) { return f.copy && Near(f.first, SeatAt(0)); }
    static bool OnTheTable(const Flight& f) { return !f.copy; }
};

// One bowl and what it should show: result and viId are sent, the other fields are expected.
// counted is the number of discs with the counted face, and litMain and litSpecial are gate
// numbers.
struct DiscCase {
    int result;
    int viId;
    int counted;
    int litMain;
    int litSpecial; // -1 none
};

class XocDiaDiscTests : public XocDiaSettlementTests, public testing::WithParamInterface<DiscCase> {};

TEST_P(XocDiaDiscTests, TheOpenBowlShowsTheDiscsAndLightsTheWinningGates) {
    const DiscCase& c = GetParam();
    EnterMatch({});
    // The main gate follows the parity of the result: 0, 2 and 4 give gate 0, and 3 gives gate 1.
    PushDivide(c.result, c.result % 2, c.viId);
    EXPECT_EQ(Status(), "Mở bát");
    engine::Node& bowl = driver.Get("XocDia/Bowl");
    // The template, four discs and the lid. The loop below relies on this order when it reads
    // children 1 to 4 as the discs.
    ASSERT_EQ(bowl.ChildCount(), 6u);
    EXPECT_EQ(bowl.FirstChild()->Name(), "DiscTemplate");
    EXPECT_EQ(bowl.LastChild()->Name(), "Lid");
    int counted = 0;
    for (std::size_t i = 1; i < 5; ++i) {
        counted += bowl.Child(i)->Get<ui::Image>().SpriteName() == "xocdia_result_4" ? 1 : 0;
    }
    EXPECT_EQ(counted, c.counted);
    driver.Advance(1.1);
    for (int gate = 0; gate < 6; ++gate) {
        const std::string face = driver.Sprite(GateButton(gate));
        if (gate == c.litMain) {
            EXPECT_EQ(face, "xocdia_gate_lit");
        } else if (gate == c.litSpecial) {
            EXPECT_EQ(face, "xocdia_special_lit");
        } else {
            // An unlit gate must go by its own kind's picture: gates 0 and 1 use the plain face, 2
            // to 5 the special one. The gate number is printed on failure because the loop covers
            // six.
            EXPECT_EQ(face, gate < 2 ? "xocdia_gate" : "xocdia_special") << gate;
        }
    }
    // A second bowl replaces the discs.
    PushDivide(1, 1, 0);
    // Four old discs left in place would make this 10.
    EXPECT_EQ(bowl.ChildCount(), 6u);
}

// A viId of 0 or 1 adds no special light. With {4, 4, 4, 0, 4} gate 0 lights as the even gate and
// gate 4 as the special one; in the last case 9 names no gate, so gate 0 lights alone.
INSTANTIATE_TEST_SUITE_P(Results, XocDiaDiscTests,
                         testing::Values(DiscCase{0, 0, 0, 0, -1}, DiscCase{3, 1, 3, 1, -1}, DiscCase{4, 4, 4, 0, 4},
                                         DiscCase{2, 9, 2, 0, -1}));

TEST_F(XocDiaSettlementTests, TheSummaryShowsGainsAndLossesFourSecondsAfterTheLid) {
    EnterMatch({});
    // The pairs are server seat and amount: a gain for the own player, a loss for binh, zero for
    // the dealer, and 900 for seat 5, where nobody sits.
    PushDivide(2, 0, 0, {{0, 25000}, {2, -25000}, {1, 0}, {5, 900}});
    // The two advances bracket the moment: nothing yet at 4.9 seconds, the summary by 5.2.
    driver.Advance(4.9);
    EXPECT_NE(Status(), "Tổng kết");
    driver.Advance(0.3);
    EXPECT_EQ(Status(), "Tổng kết");
    EXPECT_EQ(driver.Text(Seat(0, "Money")), "+25000");
    // Gains and losses differ in font as well as in sign.
    EXPECT_EQ(driver.Component<ui::Text>(Seat(0, "Money")).Font(), "DejaVuSans-Bold");
    EXPECT_EQ(driver.Text(Seat(2, "Money")), "-25000");
    EXPECT_EQ(driver.Component<ui::Text>(Seat(2, "Money")).Font(), "DejaVuSans");
    // No money, no text; a seat no player holds shows on no seat.
    EXPECT_FALSE(driver.IsActive(Seat(3, "Money")));
    for (int seat : {1, 4, 5, 6}) {
        EXPECT_FALSE(driver.IsActive(Seat(seat, "Money"))) << seat;
    }
    // The text is still moving here, so the next match has to stop the tween as well as hide the
    // text.
    EXPECT_TRUE(driver.IsTweening(Seat(0, "Money")));
    PushStartMatch();
    EXPECT_FALSE(driver.IsActive(Seat(0, "Money")));
    EXPECT_FALSE(driver.IsTweening(Seat(0, "Money")));
}

TEST_F(XocDiaSettlementTests, GameOverPutsTheLidBackAndResetsTheMatch) {
    xocdia::Board stakes;
    // A stake is written amount-gate and stakes are joined by semicolons, so this is 1000 from
    // server seat 0 on gate 0.
    stakes.entries = {{0, "1000-0"}};
    auto& table = EnterMatch(stakes);
    table.clientModePending = true;
    // Lights gates 0 and 2, the two whose plain faces are checked again after the match ends.
    PushDivide(4, 0, 2);
    driver.Advance(1.1);
    // The lid is 1000 units up when the bowl is open and at 0 when it covers the bowl.
    EXPECT_FLOAT_EQ(driver.Get("XocDia/Bowl/Lid").Rect().AnchoredPosition().y, 1000);
    Push("GAMEOVER");
    driver.Advance(2.1);
    EXPECT_FLOAT_EQ(driver.Get("XocDia/Bowl/Lid").Rect().AnchoredPosition().y, 0);
    EXPECT_EQ(driver.Get("XocDia/Bowl").LastChild()->Name(), "Lid");
    EXPECT_EQ(driver.Sprite(GateButton(0)), "xocdia_gate");
    EXPECT_EQ(driver.Sprite(GateButton(2)), "xocdia_special");
    // A gate without stakes shows an empty text, not a zero.
    EXPECT_EQ(driver.Text(Gate(0, "Total")), "");
    EXPECT_FALSE(table.matchRunning);
    // At server seat 0 the player sees the watcher's buttons: none.
    for (const char* button : {"ButtonRebet", "ButtonBuy", "ButtonReady"}) {
        EXPECT_FALSE(driver.IsActive(Button(button))) << button;
    }
}

TEST_F(XocDiaSettlementTests, LosingStakesGoToTheDealerWhoPaysBothWinningGates) {
    xocdia::Board stakes;
    stakes.entries = {{0, "1000-0;1000-2;1000-4"}, {2, "1000-1;1000-0"}};
    EnterMatch(stakes);
    driver.Advance(1);
    // Gates 0 and 4 win. The own stakes on 0 and 4 go home and the one on 2 goes to the dealer;
    // binh's stake on 1 goes to the dealer and the one on 0 goes home.
    PushDivide(2, 0, 4);
    const std::vector<Flight> flights = Follow(7);
    // Gates 1 and 2 lose to the dealer; the dealer pays a copy of each chip on gates 0 and 4 to its owner.
    EXPECT_THAT(Lasts(flights, OnTheTable),
                UnorderedElementsAreArray({SeatAt(0), SeatAt(3), SeatAt(0), SeatAt(3), SeatAt(2)}));
    EXPECT_THAT(Lasts(flights, FromDealer), UnorderedElementsAreArray({SeatAt(0), SeatAt(0), SeatAt(2)}));
    for (const Flight& f : flights) {
        EXPECT_FALSE(f.chip) << "every chip leaves the table";
    }
}

TEST_F(XocDiaSettlementTests, ABowlWonByNoGateOfTheTableSettlesNothing) {
    xocdia::Board stakes;
    stakes.entries = {{0, "1000-0;1000-3"}, {2, "1000-1"}};
    auto& table = EnterMatch(stakes);
    driver.Advance(1);
    // Neither 7 nor 9 is one of the six gates, so there is no winner to settle by and the three
    // stakes must stay where they are.
    PushDivide(2, 7, 9, {{0, 1000}});
    driver.Advance(8);
    EXPECT_EQ(ChipFaces().size(), 3u);
    EXPECT_EQ(table.gateChipLists.size(), 3u);
    // The summary is the server's and still shows.
    EXPECT_EQ(driver.Text(Seat(0, "Money")), "+1000");
}

TEST_F(XocDiaSettlementTests, ABoughtGateThatWinsIsPaidByTheBuyerBeforeTheDealerPays) {
    xocdia::Board stakes;
    stakes.entries = {{0, "1000-0;1000-1"}};
    auto& table = EnterMatch(stakes);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 1, "sell_gate", "0", 0); });
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "buy_gate", "", 0); });
    driver.Advance(1);
    PushDivide(0, 0, 0);
    const std::vector<Flight> flights = Follow(9);
    // binh is 2 both as server seat and as view seat, so this value alone doesn't tell which
    // numbering the slot uses.
    EXPECT_EQ(table.buyerSlot, 2);
    // The winning chip lay on the sold gate 0, so its copy starts at the buyer. The stake on gate
    // 1 wasn't sold and still goes to the dealer, who has nothing left to pay.
    EXPECT_THAT(Lasts(flights, FromBuyer), ElementsAre(SeatAt(0)));
    EXPECT_THAT(Lasts(flights, OnTheTable), UnorderedElementsAreArray({SeatAt(0), SeatAt(3)}));
    EXPECT_TRUE(Lasts(flights, FromDealer).empty());
}

TEST_F(XocDiaSettlementTests, AnUnboughtSaleReturnsItsStakesAndTheOwnDealerTakesTheLosers) {
    xocdia::Board stakes;
    stakes.entries = {{2, "1000-1;1000-0;1000-3"}};
    auto& table = Enter(Table(0, 0, {Seated(2, "binh")}));
    PushStartMatch(stakes);
    ASSERT_TRUE(table.IsDealer());
    // Gate 1 is put up for sale and no purchase follows. It also loses this bowl, so without the
    // sale its stake would have gone to the dealer; its return to binh is what shows the sale.
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 0, "sell_gate", "1", 0); });
    driver.Advance(1);
    PushDivide(2, 0, 0);
    const std::vector<Flight> flights = Follow(8);
    // The sold gate's stake goes home, gate 3 loses to the own seat, gate 0 wins and is paid from the own seat.
    EXPECT_THAT(Lasts(flights, OnTheTable), UnorderedElementsAreArray({SeatAt(2), SeatAt(0), SeatAt(2)}));
    EXPECT_THAT(Lasts(flights, FromOwnSeat), ElementsAre(SeatAt(2)));
}

} // namespace
