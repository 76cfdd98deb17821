/*
 * Scripts the bets the server lists for the player, opens the history panel by its button and
 * reads the rows back as plain text. Answer queues the reply, OpenHistory clicks and waits for the
 * exchange, and Rows collects what the panel then holds. The window has to be open before
 * OpenHistory, since the button sits on its board.
 */
#include "games/dice/taixiu/TaiXiuHistoryUIControl.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace taixiutest;

constexpr const char* kHistory = "PopupManager/TaiXiu/Board/History";
constexpr const char* kRows = "PopupManager/TaiXiu/Board/History/Scroll View/Content";

// One bet as the server lists it: match, time, amount, gate, the result's two parts, received, refunded.
using Bet = std::vector<std::string>;

// The player's own history, a panel of the open Tài Xỉu window, on the scripted server.
class TaiXiuHistoryUIControlTests : public TaiXiuWindowFixture {
protected:
    // The reply is a count byte, then the eight texts of each bet in turn. The bets are captured
    // by value because the reply is written later, after this call has returned.
    void Answer(std::vector<Bet> bets) {
        server.Expect(Code("TAIXIU.GET_INFO")).Reply([bets](Frame& f) {
            f.Byte(static_cast<int>(bets.size()));
            for (const Bet& bet : bets) {
                for (const std::string& text : bet) {
                    f.Unicode(text);
                }
            }
        });
    }
    void OpenHistory(std::vector<Bet> bets) {
        Answer(std::move(bets));
        // Counted before the click, so that a second opening in the same test waits for its own
        // request and is not satisfied by an earlier one.
        size_t asked = Sent("TAIXIU.GET_INFO").size();
        driver.Click(Board("Buttons/ButtonHistory"));
        ASSERT_TRUE(Until([&] { return Sent("TAIXIU.GET_INFO").size() > asked; }));
        ASSERT_TRUE(Sync());
    }
    // Each shown row's texts, column by column.
    std::vector<std::vector<std::string>> Rows() {
        // The column order differs from the order on the wire: the amount comes after the result,
        // and the refund before the sum received.
        static constexpr const char* kColumns[] = {"Phien",   "ThoiGian", "CuaDat",  "KetQua",
                                                   "DatCuoc", "TraLai",   "NhanTien"};
        std::vector<std::vector<std::string>> rows;
        engine::Node& content = driver.Get(kRows);
        // Hidden children count too, so an empty answer means that the rows have left the content
        // node, not that they were switched off.
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            engine::Node& row = *content.Child(i);
            std::vector<std::string> texts;
            for (const char* column : kColumns) {
                texts.push_back(row.Get<ui::Text>(column).GetText());
            }
            rows.push_back(texts);
        }
        return rows;
    }
};

TEST_F(TaiXiuHistoryUIControlTests, RowsShowTheServersTextsInItsOrderWithTheResultJoined) {
    OpenWindow();
    OpenHistory({{"#1001", "12:30 01/02", "10,000", "Tài", "4-5-6", "15", "19,600", "0"},
                 {"#1000", "12:29 01/02", "5,000", "Xỉu", "1-2-3", "6", "0", "1,000"}});
    EXPECT_TRUE(driver.IsActive(kHistory));
    // "4-5-6" and "15" become "4-5-6=15", and the trailing "19,600", "0" of the reply are read
    // here as "0", "19,600".
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                          {"#1001", "12:30 01/02", "Tài", "4-5-6=15", "10,000", "0", "19,600"},
                          {"#1000", "12:29 01/02", "Xỉu", "1-2-3=6", "5,000", "1,000", "0"}}));
}

TEST_F(TaiXiuHistoryUIControlTests, AnEmptyHistoryShowsNoRowAndAnOpeningAgainShowsOnlyItsOwnRows) {
    OpenWindow();
    OpenHistory({});
    EXPECT_TRUE(Rows().empty());

    driver.Click(std::string(kHistory) + "/ButtonClose");
    EXPECT_TRUE(driver.IsActive(kHistory)); // its board runs back first
    driver.Advance(0.3);
    EXPECT_FALSE(driver.IsActive(kHistory));

    OpenHistory({{"#1", "a", "1", "Tài", "1-1-1", "3", "0", "0"}});
    driver.Click(std::string(kHistory) + "/ButtonClose");
    driver.Advance(0.3);
    // Two rows after an opening with one: a leftover "#1" would make the size three.
    OpenHistory({{"#2", "b", "2", "Xỉu", "2-2-2", "6", "0", "0"}, {"#3", "c", "3", "Tài", "6-6-6", "18", "6", "0"}});
    std::vector<std::vector<std::string>> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "#2");
    EXPECT_EQ(rows[1][0], "#3");
}

TEST_F(TaiXiuHistoryUIControlTests, TheHistoryOpenWhenTheWindowClosesIsClosedWithItsOwnBoard) {
    OpenWindow();
    OpenHistory({{"#1", "a", "1", "Tài", "1-1-1", "3", "0", "0"}});
    auto& history = driver.Component<games::dice::TaiXiuHistoryUIControl>(kHistory);
    driver.Click(Board("ButtonClose"));
    EXPECT_TRUE(history.IsInvoking(games::dice::TaiXiuHistoryUIControl::kHideCall));
    driver.Advance(1.0);
    // ActiveSelf reads the panel's own flag, so the closed window above it cannot account for the
    // false.
    EXPECT_FALSE(driver.Get(kHistory).ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

} // namespace
