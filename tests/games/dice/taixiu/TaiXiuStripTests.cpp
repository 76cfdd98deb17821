/*
 * Checks the row of result dots and the panel that a click on a dot opens. A click first asks for
 * the report of recent matches, picks the record that belongs to the dot's place, and then asks
 * for that match's details. The tests script both replies and compare the match numbers the client
 * sent. The strip itself is filled from the entry's results and rebuilt from those of the
 * game-over push.
 */
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace taixiutest;

// The strip of recent results in the open window and the details of a dot's match, on the scripted server.
class TaiXiuStripTests : public TaiXiuWindowFixture {
protected:
    // The dots' pictures, oldest first, and whether the marker stands after them.
    std::vector<std::string> Dots() {
        std::vector<std::string> sprites;
        engine::Node& strip = driver.Get(kStrip);
        for (size_t i = 0; i < strip.ChildCount(); ++i) {
            engine::Node& child = *strip.Child(i);
            // Switched-off children are skipped along with the marker, so dots that are no longer
            // in use do not appear in the list.
            if (child.ActiveSelf() && child.Name() != "Marker") {
                sprites.push_back(driver.Sprite(std::string(kStrip) + "/" + child.Name()));
            }
        }
        return sprites;
    }
    bool MarkerLast() { return driver.Get(kStrip).LastChild()->Name() == "Marker"; }

    // A report of `count` matches numbered from 5001, oldest first.
    void ReportMatches(int count) {
        // Always, not Expect: each click on a dot asks for the report again.
        server.Always(Code("TAIXIU.REPORT")).Reply([count](Frame& f) {
            f.Int(count);
            for (int i = 0; i < count; ++i) {
                f.Int(5001 + i).Int(1).Int(2).Int(3).Int(6);
            }
        });
    }
    std::vector<std::int32_t> AskedMatches() {
        std::vector<std::int32_t> asked;
        for (testsupport::FrameReader& frame : Sent("TAIXIU.MATCH_INFO")) {
            // The match number is the first field of the request.
            asked.push_back(frame.Int());
        }
        return asked;
    }
    std::string Info(const std::string& part) { return Board("MatchInfo/" + part); }
};

TEST_F(TaiXiuStripTests, TheStripShowsTheRecentResultsOldestFirstAndIsRebuiltAtTheMatchEnd) {
    OpenWindow();
    // These are the default results of Entry, 0, 1, 1, 0, 1, where 0 draws the Tài dot and 1 the
    // Xỉu dot.
    EXPECT_EQ(Dots(), (std::vector<std::string>{"tx_dot_tai", "tx_dot_xiu", "tx_dot_xiu", "tx_dot_tai", "tx_dot_xiu"}));
    EXPECT_TRUE(MarkerLast());

    // The 3 is neither gate's number and draws the Xỉu dot.
    PushGameOver({1, 0, 3});
    EXPECT_EQ(Dots(), (std::vector<std::string>{"tx_dot_xiu", "tx_dot_tai", "tx_dot_xiu"}));
    EXPECT_TRUE(MarkerLast());
}

TEST_F(TaiXiuStripTests, ADotAsksForTheMatchOfItsPlaceInTheReport) {
    OpenWindow();
    ReportMatches(20);
    server.Always(Code("TAIXIU.MATCH_INFO")).Reply([](Frame& f) { f.Byte(2).Byte(5).Byte(6).Byte(0); });

    driver.Click(std::string(kStrip) + "/0");
    ASSERT_TRUE(Until([&] { return driver.IsActive(Board("MatchInfo")); }));
    driver.Click(Info("ButtonClose"));
    driver.Click(std::string(kStrip) + "/4");
    ASSERT_TRUE(Until([&] { return driver.IsActive(Board("MatchInfo")); }));
    // Dots and records are matched from the newest end: with 20 records and 5 dots, dot 0 takes
    // index 15, match 5016, and dot 4 takes index 19, match 5020.
    EXPECT_EQ(AskedMatches(), (std::vector<std::int32_t>{5016, 5020}));

    EXPECT_TRUE(driver.IsActive(Board("MatchInfo")));
    EXPECT_EQ(Text(Info("Title")), "<color=white>Phiên: </color>#5020");
    EXPECT_EQ(Text(Info("Sum")), "13");
    EXPECT_EQ(driver.Sprite(Info("Die0")), "tx_die_2");
    EXPECT_EQ(driver.Sprite(Info("Die1")), "tx_die_5");
    EXPECT_EQ(driver.Sprite(Info("Die2")), "tx_die_6");
    // The reply's fourth byte is the winning gate; 0 lights Tài.
    EXPECT_TRUE(driver.IsTweening(Info("LightTai")));
    EXPECT_FALSE(driver.IsTweening(Info("LightXiu")));

    driver.Click(Info("ButtonClose"));
    EXPECT_FALSE(driver.IsActive(Board("MatchInfo")));
}

TEST_F(TaiXiuStripTests, ADotWithoutItsRecordInTheReportAsksForNothing) {
    OpenWindow();
    ReportMatches(3);
    driver.Click(std::string(kStrip) + "/0");
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.REPORT").size() == 1; }));
    ASSERT_TRUE(Sync());
    driver.Click(std::string(kStrip) + "/4");
    ASSERT_TRUE(Until([&] { return Sent("TAIXIU.REPORT").size() == 2; }));
    ASSERT_TRUE(Sync());
    // With 3 records for 5 dots, dot 0 falls two places before the first record and sends nothing,
    // while dot 4 takes the last, 5003. No reply is scripted for that request, so the panel stays
    // closed.
    EXPECT_EQ(AskedMatches(), (std::vector<std::int32_t>{5003}));
    EXPECT_FALSE(driver.IsActive(Board("MatchInfo")));
}

TEST_F(TaiXiuStripTests, MatchDetailsOutOfRangeShowNoFaceNoSumAndNoLight) {
    OpenWindow();
    ReportMatches(5);
    // Faces 9 and -3 and gate 4 are out of range; the 5 between them is still drawn.
    server.Always(Code("TAIXIU.MATCH_INFO")).Reply([](Frame& f) { f.Byte(9).Byte(5).Byte(-3).Byte(4); });
    driver.Click(std::string(kStrip) + "/2");
    ASSERT_TRUE(Until([&] { return driver.IsActive(Board("MatchInfo")); }));
    EXPECT_FALSE(driver.IsActive(Info("Die0")));
    EXPECT_TRUE(driver.IsActive(Info("Die1")));
    EXPECT_FALSE(driver.IsActive(Info("Die2")));
    EXPECT_EQ(Text(Info("Sum")), "");
    EXPECT_FALSE(driver.IsTweening(Info("LightTai")));
    EXPECT_FALSE(driver.IsTweening(Info("LightXiu")));
}

TEST_F(TaiXiuStripTests, ClosingTheWindowGivesTheDotsBackAndTheNextEntryBuildsTheStripAnew) {
    OpenWindow();
    CloseWindow();
    // The fifth command is the dock's own entry after the close. Waiting for it keeps the dock
    // from using up the one-time answer queued below for the window.
    ASSERT_TRUE(TaiXiuSent(5));
    Entry entry;
    entry.results = {1, 1};
    server.Expect(Code("TAIXIU.ENTER")).Reply([entry](Frame& f) { WriteEntry(f, entry); });
    Popups().ShowPopup(shell::PopupType::TaiXiu);
    ASSERT_TRUE(TaiXiuSent(7));
    // Two dots, not seven or five: nothing of the first opening's strip is left among the active
    // ones.
    EXPECT_EQ(Dots(), (std::vector<std::string>{"tx_dot_xiu", "tx_dot_xiu"}));
}

} // namespace
