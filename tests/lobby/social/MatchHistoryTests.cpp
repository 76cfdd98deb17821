/*
 * Checks the match-history popup on a scripted server: which requests it sends for a page, a day
 * and a game, and which rows and buttons each reply leaves behind. The picker's today and the list
 * of games are static and outlive a popup, so the fixture sets both before a test and resets them
 * after it. Tests script the replies first, then act through AndWait, which returns once the
 * request has been answered. Searches are held back for two seconds of game time after the last
 * one, so tests advance the driver before they search again.
 */
#include "lobby/social/ModuleUIGameHistory.h"
#include "lobby/social/ProfileHistoryController.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "shell/ui/PopupStyle.h"
#include "tests/lobby/social/SocialFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;
using lobby::ProfileHistoryController;
using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;
using socialtest::FrameReader;
using testing::ElementsAre;

constexpr const char* kBoard = "PopupManager/GameHistory/Board/";
constexpr const char* kRows = "PopupManager/GameHistory/Board/Rows/Scroll View/Content";

// One "MATCH.HISTORY" request: game key, page, first day, last day.
using Request = std::tuple<std::string, int, std::string, std::string>;

// One row as the server sends it. Everything except the code is ready-made text, so the amount
// keeps its sign and separators exactly as given.
struct Row {
    std::int64_t code;
    const char* time;
    const char* game;
    const char* description;
    const char* amount;
};

// The match-history popup under the popup manager, on the scripted server, on 31-12-2026.
class MatchHistoryTests : public socialtest::SocialFixture {
protected:
    // Today and the built-in games are set before GetPopup is first called, so the popup starts
    // from known values. The pointer kept in list is borrowed from the popup and stays in use
    // after a Close, as the popup object is kept for reopening.
    MatchHistoryTests() {
        ui::DatePicker::SetTodayForTests(ui::DatePicker::Day{2026y / 12 / 31});
        ProfileHistoryController::RestoreBuiltInGames();
        lobby::RegisterProfilePopups();
        LoadOverlay();
        Popups();
        list = dynamic_cast<lobby::ModuleUIGameHistory&>(*Popups().GetPopup(PopupType::GameHistory))
                   .historyController.Get();
    }
    // Without this, the fixed day and a game list enlarged by a reply would carry over into later
    // tests of the same process.
    ~MatchHistoryTests() override {
        ui::DatePicker::SetTodayForTests(std::nullopt);
        ProfileHistoryController::RestoreBuiltInGames();
    }

    // Builds the reply writer: the rows, then the game names and their keys as two comma-separated
    // texts paired by position, so "Tài Xỉu" goes with "taixiu". The default lists equal the
    // built-in games and therefore leave the filter as it is.
    static auto Page(std::vector<Row> rows, std::string names = "Tất cả,Bầu Cua,Tài Xỉu",
                     std::string keys = "all,baucua,taixiu") {
        // Captured by copy, because the server runs the writer after this function has returned
        // and, with Always, more than once.
        return [=](Frame& f) {
            f.Byte(static_cast<int>(rows.size()));
            for (const Row& r : rows) {
                f.Long(r.code).Unicode(r.time).Unicode(r.game).Unicode("x").Unicode(r.description).Unicode(r.amount);
            }
            f.Unicode(names).Unicode(keys);
        };
    }
    // Runs `act` and waits until the request it makes has been answered and handled.
    template <class Act> void AndWait(Act act) {
        // Counted before acting, so the wait is for one frame more: with 1 received it waits for
        // 2. An action that sends nothing makes the wait fail, so this helper suits only actions
        // that must send. A failed ASSERT here leaves the helper, not the test that called it.
        const std::size_t before = server.Received().size();
        act();
        ASSERT_TRUE(server.WaitForFrames(before + 1));
        ASSERT_TRUE(Sync());
    }
    void Open() {
        AndWait([&] { Popups().ShowPopup(PopupType::GameHistory); });
        // Lets the board finish coming in before a test clicks on it.
        driver.Advance(shell::popupstyle::kBoardSeconds);
    }
    void Click(const char* name) { driver.Click(std::string(kBoard) + name); }

    std::vector<Request> Requests() const {
        std::vector<Request> requests;
        for (FrameReader frame : Sent("MATCH.HISTORY")) {
            // Each field is read into a local first, because the order in which function arguments
            // are evaluated is not fixed; only the last read may stand inside the call.
            std::string game = frame.Unicode();
            const int page = frame.Byte();
            std::string first = frame.Unicode();
            requests.emplace_back(game, page, first, frame.Unicode());
            // Nothing may follow the last day, so a field added to the request is noticed here.
            EXPECT_EQ(frame.Remaining(), 0u);
        }
        return requests;
    }
    std::vector<std::string> Filter() {
        return driver.Component<ui::Dropdown>(std::string(kBoard) + "dropdownGame").Options();
    }
    // Counts the rows out of the pool, which also catches rows that were hidden but never given
    // back.
    std::size_t RowsShown() { return SpawnedIn(std::string(ProfileHistoryController::kPoolName)); }

    ProfileHistoryController* list = nullptr;
};

TEST_F(MatchHistoryTests, TheFirstRequestAsksForTheLastGamePageOneAndTodayTwice) {
    server.Always(Code("MATCH.HISTORY")).Reply(Page({}));
    Connect();
    Open();
    EXPECT_EQ(driver.Text(std::string(kBoard) + "datetime/inputDate"), "31-12-2026");
    EXPECT_FALSE(driver.IsInteractable(std::string(kBoard) + "buttonPrePage"));
    EXPECT_THAT(Filter(), ElementsAre("Tất cả", "Bầu Cua", "Tài Xỉu"));

    // A game chosen in the filter is asked for by the next request only, also after the popup reopens.
    driver.Component<ui::Dropdown>(std::string(kBoard) + "dropdownGame").SetValue(2);
    // Choosing a game sends nothing by itself: after half a second there is still only the opening
    // request.
    driver.Advance(0.5);
    EXPECT_EQ(Requests().size(), 1u);
    Popups().GetPopup(PopupType::GameHistory)->Close();
    driver.Advance(0.5);
    Open();
    // Value 2 of the filter stands for the third key, "taixiu", and it survives the close.
    EXPECT_THAT(Requests(), ElementsAre(Request{"all", 1, "31-12-2026", "31-12-2026"},
                                        Request{"taixiu", 1, "31-12-2026", "31-12-2026"}));
}

TEST_F(MatchHistoryTests, PagingStepsThePageAndNeverGoesBeforeTheFirst) {
    server.Always(Code("MATCH.HISTORY")).Reply(Page({{1, "10:00", "Tài Xỉu", "Đặt Tài", "-5,000"}}));
    Connect();
    Open();
    AndWait([&] { Click("buttonNextPage"); });
    EXPECT_EQ(driver.Text(std::string(kBoard) + "txtPageValue"), "2");
    EXPECT_TRUE(driver.IsInteractable(std::string(kBoard) + "buttonPrePage"));
    AndWait([&] { Click("buttonPrePage"); });
    EXPECT_EQ(driver.Text(std::string(kBoard) + "txtPageValue"), "1");
    EXPECT_FALSE(driver.IsInteractable(std::string(kBoard) + "buttonPrePage"));
    // A step of 0 asks again for the page on show, which gives the second 1 at the end of the list
    // below.
    AndWait([&] { list->ChangePage(0); });
    EXPECT_EQ(driver.Text(std::string(kBoard) + "txtPageValue"), "1");

    std::vector<int> pages;
    for (const Request& r : Requests()) {
        pages.push_back(std::get<1>(r));
    }
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 1));
}

TEST_F(MatchHistoryTests, TheNextPageIsOfferedForAnyRowsAndNotForNone) {
    // Replies are used up in order: the empty one answers the opening, the one with a row answers
    // the search.
    server.Expect(Code("MATCH.HISTORY")).Reply(Page({}));
    server.Expect(Code("MATCH.HISTORY")).Reply(Page({{7, "10:00", "Tài Xỉu", "Đặt Tài", "-5,000"}}));
    Connect();
    Open();
    EXPECT_FALSE(driver.IsInteractable(std::string(kBoard) + "buttonNextPage"));
    EXPECT_EQ(RowsShown(), 0u);
    driver.Advance(2);
    AndWait([&] { Click("buttonSearch"); });
    EXPECT_TRUE(driver.IsInteractable(std::string(kBoard) + "buttonNextPage")) << "one row is enough";
    ASSERT_EQ(RowsShown(), 1u);
    // Taken from the end, so the lookup does not rely on the new row being the content's only
    // child.
    const engine::Node& row = *driver.Get(kRows).Child(driver.Get(kRows).ChildCount() - 1);
    const char* fields[] = {"transactionCode", "time", "gameName", "problem", "amount"};
    const char* expected[] = {"7", "10:00", "Tài Xỉu", "Đặt Tài", "-5,000"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(row.Get<ui::Text>(fields[i]).GetText(), expected[i]);
    }
}

TEST_F(MatchHistoryTests, ASearchWaitsTwoSecondsBeforeTheNextOneButPagingDoesNot) {
    server.Always(Code("MATCH.HISTORY")).Reply(Page({{1, "10:00", "Bầu Cua", "Đặt Cua", "-1,000"}}));
    Connect();
    Open();
    // A day picked with the picker is the day searched. The presses come from code while the busy overlay waits
    // for a reply, and nothing waits for the network in between, so the game time is exactly what is advanced.
    Click("datetime/ButtonPreviousDay");
    // The first press searches for 30-12; the second comes at the same game time and sends
    // nothing.
    list->buttonSearch();
    list->buttonSearch();
    // At 1.9 seconds paging goes through and asks for page 2, while the search is still refused.
    // At 2.1 seconds the search passes, so neither the paging nor the refused press restarted the
    // wait, and it begins at page 1 again.
    driver.Advance(1.9);
    list->ChangePage(1);
    list->buttonSearch();
    driver.Advance(0.2);
    list->buttonSearch();
    // The opening, two searches and one page step; the two refused presses add no frame.
    ASSERT_TRUE(server.WaitForFrames(4));
    ASSERT_TRUE(Sync());
    EXPECT_THAT(Requests(), ElementsAre(Request{"all", 1, "31-12-2026", "31-12-2026"},
                                        Request{"all", 1, "30-12-2026", "30-12-2026"},
                                        Request{"all", 2, "30-12-2026", "30-12-2026"},
                                        Request{"all", 1, "30-12-2026", "30-12-2026"}));
    EXPECT_EQ(RowsShown(), 1u) << "each request clears the rows before";
}

TEST_F(MatchHistoryTests, ALongerGameListReplacesTheFilterForTheRestOfTheRun) {
    server.Expect(Code("MATCH.HISTORY")).Reply(Page({}, "Tất cả,Bầu Cua,Tài Xỉu,Xóc Đĩa", "all,baucua,taixiu,xocdia"));
    server.Expect(Code("MATCH.HISTORY")).Reply(Page({}, "Tất cả,Bầu Cua,Tài Xỉu", "all,baucua,taixiu"));
    Connect();
    Open();
    EXPECT_THAT(Filter(), ElementsAre("Tất cả", "Bầu Cua", "Tài Xỉu", "Xóc Đĩa"));
    // Index 3 exists only in the longer list. Had the shorter reply replaced it, this choice could
    // not stay and the search could not send "xocdia".
    driver.Component<ui::Dropdown>(std::string(kBoard) + "dropdownGame").SetValue(3);
    driver.Advance(2);
    AndWait([&] { Click("buttonSearch"); });
    EXPECT_THAT(Filter(), ElementsAre("Tất cả", "Bầu Cua", "Tài Xỉu", "Xóc Đĩa")) << "a shorter list keeps the four";
    EXPECT_EQ(driver.Component<ui::Dropdown>(std::string(kBoard) + "dropdownGame").Value(), 3);
    EXPECT_EQ(std::get<0>(Requests().back()), "xocdia");
}

TEST_F(MatchHistoryTests, NamesAndKeysOfDifferentLengthsPairUpToTheShorterList) {
    struct Case {
        const char* names;
        const char* keys;
        std::vector<std::string> shown;
        std::vector<std::string> keysHeld;
    };
    // The first case has five names and four keys, so "Poker" finds no key and is dropped. The
    // second has three names and five keys, so the last two keys are dropped.
    const Case cases[] = {
        {"Tất cả,Bầu Cua,Tài Xỉu,Xóc Đĩa,Poker",
         "all,baucua,taixiu,xocdia",
         {"Tất cả", "Bầu Cua", "Tài Xỉu", "Xóc Đĩa"},
         {"all", "baucua", "taixiu", "xocdia"}},
        {"Tất cả,Bầu Cua,Tài Xỉu",
         "all,baucua,taixiu,xocdia,poker",
         {"Tất cả", "Bầu Cua", "Tài Xỉu"},
         {"all", "baucua", "taixiu"}},
        {"", "", {"Tất cả", "Bầu Cua", "Tài Xỉu"}, {"all", "baucua", "taixiu"}},
    };
    // The opening uses this reply; after it there is one for each case, in the same order as the
    // loop below.
    server.Expect(Code("MATCH.HISTORY")).Reply(Page({}));
    for (const Case& c : cases) {
        server.Expect(Code("MATCH.HISTORY")).Reply(Page({}, c.names, c.keys));
    }
    Connect();
    Open();
    for (const Case& c : cases) {
        // Needed before each case: a shorter list does not replace a longer one, so the four games
        // of the first case would otherwise still be there in the second.
        ProfileHistoryController::RestoreBuiltInGames();
        driver.Advance(2);
        AndWait([&] { list->buttonSearch(); });
        EXPECT_EQ(Filter(), c.shown) << c.names << " / " << c.keys;
        EXPECT_EQ(list->ShownKeys, c.keysHeld) << c.names << " / " << c.keys;
    }
}

TEST_F(MatchHistoryTests, ClosingGivesTheRowsBackAndStopsFollowingTheDayField) {
    server.Always(Code("MATCH.HISTORY"))
        .Reply(Page({{1, "10:00", "Bầu Cua", "Đặt Cua", "-1,000"}, {2, "10:01", "Bầu Cua", "Đặt Bầu", "+2,000"}}));
    Connect();
    Open();
    EXPECT_EQ(RowsShown(), 2u);
    Popups().GetPopup(PopupType::GameHistory)->Close();
    driver.Advance(0.5);
    EXPECT_EQ(RowsShown(), 0u);
    // The field is changed after the close, and the controller must keep the old day because it no
    // longer listens.
    driver.Component<ui::InputField>(std::string(kBoard) + "datetime/inputDate").SetText("01-01-2020");
    EXPECT_EQ(list->SelectedDate, "31-12-2026");
}

TEST_F(MatchHistoryTests, ARefusalOrAShortReplyLeavesTheListEmpty) {
    server.Expect(Code("MATCH.HISTORY")).ReplyError("Lỗi hệ thống");
    // The count promises two rows but only one follows, and the game lists are absent too. The
    // reader runs out of data after a complete first row, and even that row must not be shown.
    server.Expect(Code("MATCH.HISTORY")).Reply([](Frame& f) {
        f.Byte(2).Long(1).Unicode("10:00").Unicode("Bầu Cua").Unicode("x").Unicode("Đặt Cua").Unicode("-1,000");
    });
    Connect();
    Open();
    EXPECT_EQ(RowsShown(), 0u);
    driver.Advance(2);
    AndWait([&] { list->buttonSearch(); });
    EXPECT_EQ(RowsShown(), 0u) << "nothing of a reply cut short is shown";
}

TEST_F(MatchHistoryTests, WithoutAConnectionTheRowsAreClearedAndThePageShown) {
    Popups().ShowPopup(PopupType::GameHistory);
    driver.Advance(0.5);
    // Called without AndWait, since no request can reach the server and the wait would fail. The
    // page number moves on all the same.
    list->ChangePage(1);
    EXPECT_EQ(driver.Text(std::string(kBoard) + "txtPageValue"), "2");
    EXPECT_EQ(server.Received().size(), 0u);
}

TEST_F(MatchHistoryTests, ThePageThatOneByteCarriesIsTheLastOneAskedFor) {
    server.Always(Code("MATCH.HISTORY")).Reply(Page({{1, "10:00", "Bầu Cua", "Đặt Cua", "-1,000"}}));
    Connect();
    Open();
    // Starts one page below the limit: 126 + 1 gives 127, the largest value of a signed byte, and
    // the next step stays at 127. The second step calls the controller directly because the button
    // is already disabled.
    list->Page = ProfileHistoryController::kLastPage - 1;
    AndWait([&] { list->ChangePage(1); });
    EXPECT_FALSE(driver.IsInteractable(std::string(kBoard) + "buttonNextPage"));
    AndWait([&] { list->ChangePage(1); });
    EXPECT_EQ(std::get<1>(Requests().back()), 127);
    // The request before the last one; both steps must have asked for the same page.
    EXPECT_EQ(std::get<1>(Requests()[Requests().size() - 2]), 127);
}

} // namespace
