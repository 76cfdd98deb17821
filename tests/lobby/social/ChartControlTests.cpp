/*
 * Runs the top-player chart inside the overlay against a scripted server. Showing the panel,
 * choosing a tab or choosing a game sends a request holding the game and the chart type, and the
 * reply fills the list of rows. AndWait ties an action to its request and reply, after which the
 * tests read the requests back from the server and the rows, fonts and positions from the screen.
 */
#include "lobby/social/ChartControl.h"
#include "lobby/social/ChartControlPrefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/lobby/social/SocialFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using lobby::ChartControl;
using socialtest::Frame;
using socialtest::FrameReader;
using testing::ElementsAre;

constexpr const char* kPanel = "LoadingControl/Panels/TopPlayerPanel";
constexpr const char* kRows = "LoadingControl/Panels/TopPlayerPanel/List/Rows/Scroll View/Content";

struct TopPlayer {
    std::int64_t avatar;
    std::string name;
    std::int64_t amount;
};

// The chart in the overlay's chart slot, on the scripted server. The chart has no code of its own, so it goes out
// and comes back with code 0.
class ChartControlTests : public socialtest::SocialFixture {
protected:
    // The chart's template must be registered before the overlay loads, as the panel is then taken
    // from the overlay's slot and its control looked up on it.
    ChartControlTests() {
        lobby::RegisterChartPanel();
        LoadOverlay();
        panel = shell::LoadingControl::instance->loadingGojList[shell::LoadingControl::kTopPlayerPanel].Get();
        chart = &panel->Get<ChartControl>();
    }
    // The registration is not tied to the overlay, so it is taken back here to keep it out of
    // later tests.
    ~ChartControlTests() override { engine::Resources::Unregister("UI/Overlay/TopPlayerPanel"); }

    // Writes a reply: the number of players in one byte, then avatar, name, a further text and
    // amount for each. The "x" fills that further text, which appears in no row.
    static auto Players(std::vector<TopPlayer> players) {
        return [players = std::move(players)](Frame& f) {
            f.Byte(static_cast<int>(players.size()));
            for (const TopPlayer& p : players) {
                f.Long(p.avatar).Unicode(p.name).Unicode("x").Long(p.amount);
            }
        };
    }
    // For actions that send a request; with any other the wait for one more frame fails. The count
    // is taken before the action, so a frame sent at once is not missed, and Sync then lets the
    // reply be handled.
    template <class Act> void AndWait(Act act) {
        const std::size_t before = server.Received().size();
        act();
        ASSERT_TRUE(server.WaitForFrames(before + 1));
        ASSERT_TRUE(Sync());
    }
    // Activating the panel is what sends the request. The time that follows lets the slide end, so
    // positions can be compared exactly.
    void Show() {
        AndWait([&] { panel->SetActive(true); });
        driver.Advance(ChartControl::kSlideSeconds);
    }
    // The (game, chart type) of every chart request.
    std::vector<std::pair<std::string, int>> Requests() const {
        std::vector<std::pair<std::string, int>> requests;
        for (auto& bytes : server.ReceivedWithCode(0)) {
            FrameReader frame(bytes);
            std::string game = frame.Unicode();
            requests.emplace_back(game, frame.Byte());
            // Proves that a request holds nothing beyond the game and the chart type.
            EXPECT_EQ(frame.Remaining(), 0u);
        }
        return requests;
    }
    // Each row on show: rank, nick name, amount.
    std::vector<std::vector<std::string>> Rows() const {
        std::vector<std::vector<std::string>> rows;
        const engine::Node& content = driver.Get(kRows);
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            const engine::Node& row = *content.Child(i);
            // A destroyed row is still a child until the engine removes it, so it is skipped here,
            // as is a row that is switched off.
            if (!row.ActiveSelf() || row.PendingDestroy()) {
                continue;
            }
            std::vector<std::string> texts;
            for (const ui::Text* text : row.GetComponentsInChildren<ui::Text>()) {
                texts.push_back(text->PlainText());
            }
            rows.push_back(texts);
        }
        return rows;
    }
    // The tab on show has the first sprite and cannot be clicked, which is why a test that chooses
    // it again has to call the control directly.
    bool TabShown(int type) {
        const std::string tab = std::string(kPanel) + "/Tabs/Tab" + std::to_string(type);
        return driver.Sprite(tab) == chart->sprts[0] && !driver.IsInteractable(tab);
    }
    engine::Vec2 At(const char* part) { return driver.Get(std::string(kPanel) + "/" + part).Rect().AnchoredPosition(); }

    engine::Node* panel = nullptr;
    ChartControl* chart = nullptr;
};

TEST_F(ChartControlTests, ShowingStartsAtChartTypeTwoOfMiniPokerAndListsTheRowsInReplyOrder) {
    // Chosen for their edges: the first name holds markup that must come through as typed, the
    // second avatar number does not fit in 32 bits, and the amounts 5 and 0 come out as "05" and
    // "00", with at least two digits.
    server.Expect(0).Reply(
        Players({{3, "<color=red>[ADMIN]</color>", 12500000}, {0x100000005, "an", 5}, {7, "binh", 0}}));
    Connect();
    Show();
    EXPECT_THAT(Requests(), ElementsAre(std::pair<std::string, int>{"minipoker", 2}));
    EXPECT_TRUE(TabShown(2));
    EXPECT_FALSE(TabShown(0));
    EXPECT_FALSE(TabShown(1));
    // The first font marks the chosen game and the second the others.
    EXPECT_EQ(chart->txts[5]->Font(), chart->fonts[0]) << "Mini Poker's label";
    EXPECT_EQ(chart->txts[0]->Font(), chart->fonts[1]);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("1", "<color=red>[ADMIN]</color>", "12,500,000"),
                                    ElementsAre("2", "an", "05"), ElementsAre("3", "binh", "00")));
    // The avatar of the row's number, taken as its low 32 bits.
    const engine::Node& second = *driver.Get(kRows).Find("2");
    // 0x100000005 has 5 as its low 32 bits, so the row must show avatar 5.
    EXPECT_EQ(second.Get<ui::Image>("Avatar").ActiveSpriteName(), shell::LoadingControl::instance->GetAvatarImage(5));
    EXPECT_EQ(At("List"), (engine::Vec2{190, 19}));
    EXPECT_EQ(At("Games"), (engine::Vec2{12, 19}));
    EXPECT_EQ(At("Header"), (engine::Vec2{0, 0}));
}

// Tabs and games differ: choosing the current tab is ignored, but choosing the current game asks
// again. The chosen type 0 is kept when the game changes.
TEST_F(ChartControlTests, TheTabOnShowSendsNothingAndEveryGameLabelAsksAfresh) {
    server.Always(0).Reply(Players({{1, "an", 100}}));
    Connect();
    Show();
    // Already the type on show, so it must add no request; the full list of four requests below
    // would reveal one.
    chart->ChangeChartType(2);
    AndWait([&] { driver.Click(std::string(kPanel) + "/Tabs/Tab0"); });
    EXPECT_TRUE(TabShown(0));
    AndWait([&] { driver.Click(std::string(kPanel) + "/Games/Game1"); });
    AndWait([&] { driver.Click(std::string(kPanel) + "/Games/Game1"); });
    EXPECT_THAT(Requests(),
                ElementsAre(std::pair<std::string, int>{"minipoker", 2}, std::pair<std::string, int>{"minipoker", 0},
                            std::pair<std::string, int>{"slotmachine", 0},
                            std::pair<std::string, int>{"slotmachine", 0}));
    driver.Frames(1);
    EXPECT_EQ(Rows().size(), 1u) << "the old rows go before the new ones come";
    EXPECT_EQ(chart->txts[1]->Font(), chart->fonts[0]);
    EXPECT_EQ(chart->txts[5]->Font(), chart->fonts[1]);
}

// Leaves the chart on another game and another type, so that the return to Mini Poker and type 2
// cannot be a leftover of the first showing.
TEST_F(ChartControlTests, ShowingAgainStartsOverAndAnEmptyChartStillSlidesTheListIn) {
    server.Always(0).Reply(Players({}));
    Connect();
    Show();
    AndWait([&] { driver.Click(std::string(kPanel) + "/Games/Game8"); });
    AndWait([&] { driver.Click(std::string(kPanel) + "/Tabs/Tab1"); });
    driver.Click(std::string(kPanel) + "/Header/ButtonClose");
    // A little longer than the slide, because the panel is hidden only after the list has moved
    // out, from 190 to 1500.
    driver.Advance(ChartControl::kSlideSeconds + 0.05);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(At("List"), (engine::Vec2{1500, 19}));
    Show();
    EXPECT_EQ(Requests().back(), (std::pair<std::string, int>{"minipoker", 2}));
    EXPECT_TRUE(TabShown(2));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(At("List"), (engine::Vec2{190, 19}));
}

TEST_F(ChartControlTests, AShortReplyShowsNoRow) {
    // Announces two players but ends after the second one's avatar. The first player is complete
    // and yet gets no row: a reply is shown whole or not at all.
    server.Expect(0).Reply([](Frame& f) { f.Byte(2).Long(1).Unicode("an").Unicode("x").Long(5).Long(2); });
    Connect();
    Show();
    EXPECT_TRUE(Rows().empty());
}

} // namespace
