/*
 * Opens the session charts from the statistics button and checks the headers, the points and the
 * links drawn from a scripted report. A test lists its records oldest first, and the helpers
 * script the reply, click the button and wait until the charts are drawn. The checks then walk the
 * active children of the sum chart and the dice chart, where points come newest first and links in
 * the reverse of their drawing order. Expected places are worked out from the spacing and scale
 * written in the tests, so a change to the chart's layout has to be made here too.
 */
#include "games/dice/taixiu/ModulePopupUITaixiuTracking.h"
#include "platform/ui/Image.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace taixiutest;
using Tracking = games::dice::ModulePopupUITaixiuTracking;

constexpr const char* kTracking = "PopupManager/TaixiuTracking";
constexpr const char* kSums = "PopupManager/TaixiuTracking/Board/TrackScroll/Content/SubTrack";
constexpr const char* kDice = "PopupManager/TaixiuTracking/Board/TrackScroll/Content/EachTrack";

// One reported match. The sum is sent on its own and not worked out from the dice, so a test can
// report values that don't agree.
struct Record {
    std::int32_t match;
    std::array<int, 3> dice;
    int sum;
};

// The session charts, opened from the Tài Xỉu window's statistics button, on the scripted server.
class ModulePopupUITaixiuTrackingTests : public TaiXiuWindowFixture {
protected:
    // The next report answers these records, oldest first.
    void Report(std::vector<Record> records) {
        // The frame is a record count, then per record the match, three dice and the sum, each as
        // an Int. The records are captured by value because the reply is written after this method
        // has returned.
        server.Expect(Code("TAIXIU.REPORT")).Reply([records](Frame& f) {
            f.Int(static_cast<int>(records.size()));
            for (const Record& r : records) {
                f.Int(r.match).Int(r.dice[0]).Int(r.dice[1]).Int(r.dice[2]).Int(r.sum);
            }
        });
    }
    // The window must be open already, since its button is clicked. A failed ASSERT here ends only
    // this helper, not the test that called it.
    void OpenCharts(std::vector<Record> records) {
        Report(std::move(records));
        // Counted before the click, so a second opening in the same test waits for its own request
        // and not for the earlier one.
        size_t asked = Sent("TAIXIU.REPORT").size();
        driver.Click(Board("Buttons/ButtonTracking"));
        ASSERT_TRUE(driver.IsActive(kTracking));
        ASSERT_TRUE(Until([&] { return Sent("TAIXIU.REPORT").size() > asked; }));
        // The request having arrived is not enough: the reply has to come back and be handled, and
        // the charts get two frames to be drawn.
        ASSERT_TRUE(Sync());
        driver.Frames(2);
    }
    std::string Header(const char* name) { return std::string(kTracking) + "/Board/" + name; }
    // Looks at direct children only and skips inactive ones, so the result keeps the chart's child
    // order and holds what is shown now.
    std::vector<engine::Node*> Elements(const char* chart, const char* name) {
        std::vector<engine::Node*> found;
        engine::Node& parent = driver.Get(chart);
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i)->Name() == name && parent.Child(i)->ActiveSelf()) {
                found.push_back(parent.Child(i));
            }
        }
        return found;
    }
    // The points in the order they were drawn: the newest match first.
    std::vector<engine::Vec2> Points(const char* chart, const char* name) {
        std::vector<engine::Vec2> places;
        for (engine::Node* point : Elements(chart, name)) {
            places.push_back(point->Rect().AnchoredPosition());
        }
        return places;
    }
};

TEST_F(ModulePopupUITaixiuTrackingTests, TheHeadersTellOfTheNewestMatchAndElevenIsTai) {
    OpenWindow();
    // The last record is the newest. Its sum of 11 is the lowest that counts as Tài, and the 10
    // reported further down is the highest that counts as Xỉu.
    OpenCharts({{7001, {1, 2, 3}, 6}, {7002, {3, 4, 4}, 11}});
    EXPECT_EQ(Text(Header("SessionOne")), "Phiên gần nhất: #7002");
    EXPECT_EQ(Text(Header("SessionTwo")), "Tài 11 (3 + 4 + 4)");
    std::vector<engine::Node*> points = Elements(kSums, "SumPoint");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->Get<ui::Image>().SpriteName(), "tx_dot_tai"); // 11, the newest, drawn first

    driver.Click(Header("ButtonClose"));
    // Gives the close time to end before the button in the window is clicked again.
    driver.Advance(0.5);
    OpenCharts({{7003, {2, 4, 4}, 10}});
    EXPECT_EQ(Text(Header("SessionTwo")), "Xỉu 10 (2 + 4 + 4)");
    points = Elements(kSums, "SumPoint");
    ASSERT_EQ(points.size(), 1u); // closing emptied the charts
    EXPECT_EQ(points[0]->Get<ui::Image>().SpriteName(), "tx_dot_xiu");
}

TEST_F(ModulePopupUITaixiuTrackingTests, PointsStandByMatchFromTheLeftAndByValueOnOneScaleForSumsAndDice) {
    OpenWindow();
    OpenCharts({{1, {1, 1, 1}, 3}, {2, {6, 6, 6}, 18}, {3, {2, 3, 5}, 10}});

    std::vector<engine::Vec2> sums = Points(kSums, "SumPoint");
    ASSERT_EQ(sums.size(), 3u);
    const float x0 = Tracking::kSumLeft;
    EXPECT_NEAR(sums[0].x, x0, 1e-3);
    // A sum stands at (sum - 3) / 3 steps of 39.6 above 14. The newest sum, 10, gives 7 / 3 steps,
    // or 106.4; 18 gives 5 steps, or 212; and 3 gives 14. A die uses (value - 1) steps, so a 6
    // also reaches 212 and a 1 also stands at 14.
    EXPECT_NEAR(sums[0].y, 7.0f / 3 * 39.6f + 14, 1e-3);
    EXPECT_NEAR(sums[1].x, x0 + 86.6f, 1e-3);
    EXPECT_NEAR(sums[1].y, 212, 1e-3);
    EXPECT_NEAR(sums[2].x, x0 + 2 * 86.6f, 1e-3);
    EXPECT_NEAR(sums[2].y, 14, 1e-3);

    std::vector<engine::Vec2> dice = Points(kDice, "DiePoint");
    ASSERT_EQ(dice.size(), 9u); // three per match, die by die
    EXPECT_NEAR(dice[0].x, Tracking::kDieLeft, 1e-3);
    EXPECT_NEAR(dice[0].y, 1 * 39.6f + 14, 1e-3); // die 1 of the newest: 2
    EXPECT_NEAR(dice[3].y, 212, 1e-3);            // the sixes of the middle match
    EXPECT_NEAR(dice[6].y, 14, 1e-3);
    EXPECT_EQ(Elements(kDice, "DiePoint")[1]->Get<ui::Image>().SpriteName(), "tx_chart_die_2");

    // A link starts at the newer point's centre, points at the older one and is stretched to reach it.
    std::vector<engine::Node*> links = Elements(kSums, "SumLink");
    ASSERT_EQ(links.size(), 2u);
    engine::Node* first = links[1]; // links go in front of the earlier ones: the first drawn is now last
    engine::Vec2 from = sums[0];
    engine::Vec2 to = sums[1];
    // The anchored position of a point is not its centre; the centre lies 16 to the right and 8
    // up.
    EXPECT_NEAR(first->Rect().AnchoredPosition().x, from.x + 16, 1e-3);
    EXPECT_NEAR(first->Rect().AnchoredPosition().y, from.y + 8, 1e-3);
    float distance = std::hypot(to.x - from.x, to.y - from.y);
    // The scale is a quarter of the distance. From (x0, 106.4) to (x0 + 86.6, 212) the distance is
    // about 136.6, so the link is scaled to about 34.1 and turned by about 50.6 degrees.
    EXPECT_NEAR(first->Rect().LocalScale().x, distance * 0.25f, 1e-3);
    EXPECT_NEAR(first->Rect().RotationZ(), std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f, 1e-2);
    // Two gaps between three matches, with one link per die in each gap.
    EXPECT_EQ(Elements(kDice, "DieLink").size(), 6u);

    // The content reaches 50 past the oldest match.
    float width = x0 + 2 * 86.6f + 50;
    // Two steps of 86.6 and the margin give x0 + 223.2. Both charts and the scrolled content must
    // share this width, or they would not scroll as one.
    EXPECT_NEAR(driver.Get(kSums).Rect().Size().x, width, 1e-2);
    EXPECT_NEAR(driver.Get(kDice).Rect().Size().x, width, 1e-2);
    EXPECT_NEAR(driver.Get(std::string(kTracking) + "/Board/TrackScroll/Content").Rect().Size().x, width, 1e-2);
}

TEST_F(ModulePopupUITaixiuTrackingTests, AnEmptyReportLeavesTheHeadersAndTheChartsEmpty) {
    OpenWindow();
    // A filled report comes first, so the empty headers and charts below can't simply be the state
    // before any report.
    OpenCharts({{1, {1, 2, 3}, 6}});
    driver.Click(Header("ButtonClose"));
    driver.Advance(0.5);
    OpenCharts({});
    EXPECT_EQ(Text(Header("SessionOne")), "");
    EXPECT_EQ(Text(Header("SessionTwo")), "");
    EXPECT_TRUE(Elements(kSums, "SumPoint").empty());
    EXPECT_TRUE(Elements(kDice, "DiePoint").empty());
}

TEST_F(ModulePopupUITaixiuTrackingTests, ValuesOutOfRangeAreLeftOffTheChartsWithTheirLinks) {
    OpenWindow();
    // The middle match has a sum of 40 and dice 0 and 9, which have no place on the scale; its
    // third die, 4, does.
    OpenCharts({{1, {1, 2, 3}, 6}, {2, {0, 9, 4}, 40}, {3, {2, 2, 2}, 6}});
    EXPECT_EQ(Points(kSums, "SumPoint").size(), 2u);
    // Both possible links would touch the middle sum. The chart leaves the gap open and does not
    // join the first match to the third.
    EXPECT_TRUE(Elements(kSums, "SumLink").empty());
    // Nine dice less the two out of range.
    EXPECT_EQ(Points(kDice, "DiePoint").size(), 7u);
    EXPECT_EQ(Elements(kDice, "DieLink").size(), 2u); // only the third die has neighbours on both sides
}

} // namespace
