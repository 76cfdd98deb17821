/*
 * Drives the window around the game: choosing chips, sliding the chat away, opening the guide and
 * listing the personal history. It also covers opening without a connection and building a second
 * window. Most tests open the window through the fixture, click its buttons and compare nodes,
 * texts and the commands the server received. Where the window stands depends on
 * SessionState::InCardGame, which is shared by the whole process and read as the window opens.
 */
#include "games/dice/baucua/ModulePopupUIBauCua.h"

#include "games/dice/baucua/BauCuaHistoryPanel.h"
#include "games/dice/baucua/BauCuaWindowPrefab.h"
#include "lobby/social/ChatControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/games/dice/baucua/BauCuaWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace baucuatest;
using games::dice::DiceChatBoard;
using games::dice::ModulePopupUIBauCua;

constexpr const char* kChat = "PopupManager/BauCua/ChatBoard";
constexpr const char* kToast = "PopupManager/Toast";
constexpr const char* kHistory = "PopupManager/BauCua/Board/History";

// The Bầu Cua window itself: its chips, its chat board, its guide and the personal history.
class ModulePopupUIBauCuaTests : public BauCuaWindowFixture {
protected:
    // The flag is static and would outlive the test, so it is reset here even when an assertion
    // ends a test early.
    ~ModulePopupUIBauCuaTests() override { core::SessionState::InCardGame = false; }

    lobby::ChatControl& Chat() { return driver.Component<lobby::ChatControl>(kChat); }
    float BoardX() { return driver.Get(kBoard).Rect().AnchoredPosition().x; }
    size_t ChatLoads() const { return Sent("CHAT.LOAD").size(); }

    // The reply is a row count in one byte, then five texts per row with no count of their own:
    // session, time, bet, result and win. A row with another number of texts would shift all that
    // follow.
    static void HistoryReply(Frame& f, const std::vector<std::vector<std::string>>& rows) {
        f.Byte(static_cast<int>(rows.size()));
        for (const auto& row : rows) {
            for (const std::string& text : row) {
                f.Unicode(text);
            }
        }
    }
    engine::Node& HistoryRows() { return *Window().historyPanel->scrollContent->Content(); }
    std::string HistoryText(size_t row, const char* column) {
        return HistoryRows().Child(row)->Get<ui::Text>(column).GetText();
    }
};

TEST_F(ModulePopupUIBauCuaTests, TheChipsSetTheBetPerClick) {
    auto& game = OpenWindow();
    EXPECT_EQ(game.currentBet, 1000);
    driver.Click(Board("Chips/Chip4"));
    EXPECT_EQ(game.currentBet, 100000);
    // The cell shows the pending bet at once, before any confirmation, and in full rather than
    // shortened.
    ClickCell(3);
    EXPECT_EQ(OwnBet(3), "100,000");

    // Shown again, the window keeps the chip it had.
    CloseWindow();
    OpenWindow();
    // The same reference is read after closing and opening, so this relies on the window being
    // hidden and kept, not rebuilt.
    EXPECT_EQ(game.currentBet, 100000);
}

TEST_F(ModulePopupUIBauCuaTests, InTheLobbyTheChatComesWithTheWindowAndItsButtonSlidesItAwayAndBack) {
    OpenWindow();
    EXPECT_TRUE(driver.IsActive(kChat));
    EXPECT_TRUE(Window().chat.chatOpen);
    EXPECT_TRUE(Chat().IsShowing());
    EXPECT_EQ(BoardX(), Window().chat.boardHomeX);

    driver.Click(Board("ButtonChat"));
    EXPECT_FALSE(Window().chat.chatOpen);
    EXPECT_FALSE(Chat().IsShowing());
    // The chat's state changes with the click, but its node stays active until the slide has
    // ended; the extra 0.05 seconds steps past that end.
    driver.Advance(Window().chat.chatBoardAnim->Duration() + 0.05);
    EXPECT_FALSE(driver.IsActive(kChat));

    driver.Click(Board("ButtonChat"));
    EXPECT_TRUE(driver.IsActive(kChat));
    EXPECT_TRUE(Chat().IsShowing());

    // Closing clears the chat and runs both boards back before the window hides.
    CloseWindow();
    EXPECT_FALSE(Chat().IsShowing());
    EXPECT_FALSE(driver.IsActive(kWindow));
}

TEST_F(ModulePopupUIBauCuaTests, InTheCardGameAreaTheBoardStandsInTheMiddleWithoutChat) {
    // Has to be set before the window opens, since the opening decides between chat and centred
    // board.
    core::SessionState::InCardGame = true;
    OpenWindow();
    EXPECT_FALSE(driver.IsActive(kChat));
    EXPECT_FALSE(Window().chat.chatOpen);
    EXPECT_EQ(ChatLoads(), 0u);
    // The board first plays its own animation and then moves to the centre, so both times are
    // waited out before x is compared with 0.
    driver.Advance(Window().boardAnim->Duration() + DiceChatBoard::kCenterSeconds + 0.05);
    EXPECT_EQ(BoardX(), 0);

    // In this area the button only raises a toast, and the chat board stays hidden.
    driver.Click(Board("ButtonChat"));
    EXPECT_TRUE(driver.IsActive(kToast));
    EXPECT_EQ(driver.Text(kToast), DiceChatBoard::kCardGameChatToast);
    EXPECT_FALSE(driver.IsActive(kChat));

    CloseWindow();
    core::SessionState::InCardGame = false;
    OpenWindow();
    // A window that was centred before must find its way back to the home position once the flag
    // is off.
    EXPECT_EQ(BoardX(), Window().chat.boardHomeX);
    EXPECT_TRUE(driver.IsActive(kChat));
}

TEST_F(ModulePopupUIBauCuaTests, TheGuideOpensOverTheBoardAndClosesWithItsButton) {
    OpenWindow();
    EXPECT_FALSE(driver.IsActive(Board("Guide")));
    driver.Click(Board("ButtonGuide"));
    EXPECT_TRUE(driver.IsActive(Board("Guide")));
    driver.Click(Board("Guide/Frame/ButtonClose"));
    EXPECT_FALSE(driver.IsActive(Board("Guide")));
}

TEST_F(ModulePopupUIBauCuaTests, TheHistoryListsEveryReplyUntilItCloses) {
    OpenWindow();
    server.Expect(Code("BAUCUA.GET_INFO")).Reply([](Frame& f) {
        HistoryReply(f, {{"#4999", "12:01 30/12", "3,000", "Bầu-Cá-Cá", "+4,000"},
                         {"#4998", "12:00 30/12", "1,000", "Gà-Gà-Hươu", "0"}});
    });
    driver.Click(Board("ButtonHistory"));
    EXPECT_TRUE(driver.IsActive(kHistory));
    ASSERT_TRUE(BauCuaSent(2));
    ASSERT_EQ(HistoryRows().ChildCount(), 2u);
    EXPECT_EQ(HistoryText(0, "Session"), "#4999");
    EXPECT_EQ(HistoryText(0, "Time"), "12:01 30/12");
    EXPECT_EQ(HistoryText(0, "Bet"), "3,000");
    EXPECT_EQ(HistoryText(0, "Result"), "Bầu-Cá-Cá");
    EXPECT_EQ(HistoryText(0, "Win"), "+4,000");
    EXPECT_EQ(HistoryText(1, "Session"), "#4998");

    // Asked again without closing, the next rows come after these.
    server.Expect(Code("BAUCUA.GET_INFO")).Reply([](Frame& f) {
        HistoryReply(f, {{"#4990", "11:50 30/12", "500", "Tôm-Cua-Cá", "+500"}});
    });
    // The panel is still open, so nothing has cleared its rows: the new one lands at index 2,
    // behind the first two.
    Window().OnClickHistory();
    ASSERT_TRUE(BauCuaSent(3));
    ASSERT_EQ(HistoryRows().ChildCount(), 3u);
    EXPECT_EQ(HistoryText(2, "Session"), "#4990");

    // Closed, the rows go back to their pool; a refused request adds none.
    driver.Click(std::string(kHistory) + "/Frame/ButtonClose");
    // The panel needs a moment to close, and the rows are counted only after that.
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(kHistory));
    EXPECT_EQ(HistoryRows().ChildCount(), 0u);
    server.Expect(Code("BAUCUA.GET_INFO")).ReplyError("Lỗi hệ thống");
    driver.Click(Board("ButtonHistory"));
    // Four commands by now: the entry and three history requests, the refused one included.
    ASSERT_TRUE(BauCuaSent(4));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(HistoryRows().ChildCount(), 0u);
    EXPECT_EQ(alerts.notices, (std::vector<std::string>{"Lỗi hệ thống"}));
}

TEST_F(ModulePopupUIBauCuaTests, WithoutAConnectionTheWindowOpensPlaysNothingAndClosesQuietly) {
    Popups().ShowPopup(shell::PopupType::BauCua);
    driver.Frames(2);
    EXPECT_TRUE(driver.IsActive(kWindow));
    // The seven handlers are registered even though there is no client to deliver anything to
    // them.
    EXPECT_EQ(Game().handlerCommands.size(), 7u);
    ClickCell(0);
    Confirm();
    driver.Click(Board("ButtonHistory"));
    EXPECT_EQ(HistoryRows().ChildCount(), 0u);
    driver.Click(std::string(kHistory) + "/Frame/ButtonClose");
    driver.Advance(0.5);
    CloseWindow();
    EXPECT_FALSE(driver.IsActive(kWindow));
    // Cell, confirm, history and closing were all used, and still no command reached the server.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ModulePopupUIBauCuaTests, ASecondWindowDestroysItselfAndTheFirstStays) {
    OpenWindow();
    ModulePopupUIBauCua& first = Window();
    // The second window hangs under a root of its own, so its removal shows as that root having no
    // children left.
    engine::Node& second = driver.GetEngine().CreateRoot("Second");
    second.AddChild(games::dice::BuildBauCuaWindow());
    driver.Frames(2);
    EXPECT_EQ(second.ChildCount(), 0u);
    EXPECT_EQ(ModulePopupUIBauCua::instance.Get(), &first);
    // The instance pointer alone would not show that the first window still works; a push reaching
    // its text proves that its handlers survived the second one's end.
    PushStart(30, 7777);
    EXPECT_EQ(driver.Text(Board("SessionPill/Session")), "#7777");
}

} // namespace
