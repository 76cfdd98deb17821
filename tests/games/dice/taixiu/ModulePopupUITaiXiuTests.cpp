/*
 * Drives the Tài Xỉu window through opening, closing and opening again, in the lobby and in the
 * card-game area, and checks what is on screen and what reached the scripted server. A test opens
 * the window by the fixture or the popup manager, moves time on with the driver, then reads nodes
 * by path and the commands the server received. Order matters throughout: the dock and the window
 * take turns in the same game, so an enter of one must follow the exit of the other. The card-game
 * flag is static state shared with other tests, so it is set before opening and cleared at the
 * end.
 */
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"

#include "core/session/SessionState.h"
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuWindowPrefab.h"
#include "lobby/social/ChatControl.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenAnimation.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace taixiutest;
using games::dice::DiceChatBoard;
using games::dice::ModulePopupUITaiXiu;

constexpr const char* kChat = "PopupManager/TaiXiu/ChatBoard";
constexpr const char* kToast = "PopupManager/Toast";

// The Tài Xỉu window as the popup manager makes, shows and hides it: its chat board, its place in the card-game
// area and its hand-over with the overlay's dock, on the scripted server.
class ModulePopupUITaiXiuTests : public TaiXiuWindowFixture {
protected:
    // The flag is static and would outlive the test. Clearing it here also covers a test whose
    // ASSERT returned early.
    ~ModulePopupUITaiXiuTests() override { core::SessionState::InCardGame = false; }

    lobby::ChatControl& Chat() { return driver.Component<lobby::ChatControl>(kChat); }
    // Read from the animation itself, so the waits below follow the board's own length. The window
    // must exist by then.
    float ChatSeconds() { return Window().chat.chatBoardAnim->Duration(); }
    float BoardX() { return driver.Get(kBoard).Rect().AnchoredPosition().x; }
    size_t ChatLoads() const { return Sent("CHAT.LOAD").size(); }
};

TEST_F(ModulePopupUITaiXiuTests, TheWindowTakesTheGameFromTheDockAndGivesItBackOnlyOnceItsCloseHasEnded) {
    shell::MiniGameControl& dock = FollowOnServer();
    Popups().ShowPopup(shell::PopupType::TaiXiu);
    // Three commands: the dock's enter, then its exit, then the window's enter.
    ASSERT_TRUE(TaiXiuSent(3));
    EXPECT_EQ(TaiXiuCommands(server), (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(Controller().InGame());
    EXPECT_FALSE(dock.Following());

    Popups().HidePopup(shell::PopupType::TaiXiu);
    // The window stays while its chat board runs back, and a little longer; it still holds the game meanwhile.
    driver.Advance(ChatSeconds() + ModulePopupUITaiXiu::kHideAfterChatSeconds - 0.05);
    // 0.05 s before the hide is due. The next 0.1 s step crosses it and ends 0.05 s after.
    EXPECT_TRUE(driver.IsActive(kWindow));
    EXPECT_TRUE(Controller().InGame());
    EXPECT_EQ(TaiXiuCommands(server).size(), 3u);
    driver.Advance(0.1);
    EXPECT_FALSE(driver.IsActive(kWindow));

    // Hidden, the window left the game before the dock entered it again.
    ASSERT_TRUE(TaiXiuSent(5));
    EXPECT_EQ(TaiXiuCommands(server),
              (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(dock.Following());
    // A push that shows in the dock's count proves the dock has its handlers back, not just its
    // flag.
    PushStart(40, 77);
    EXPECT_EQ(driver.Text(docktest::kCount), "40");
}

TEST_F(ModulePopupUITaiXiuTests, InTheLobbyTheChatBoardComesWithTheWindowAndItsButtonSlidesItAwayAndBack) {
    OpenWindow();
    EXPECT_TRUE(driver.IsActive(kChat));
    EXPECT_TRUE(Window().chat.chatOpen);
    EXPECT_TRUE(Chat().IsShowing());
    EXPECT_EQ(ChatLoads(), 1u);
    EXPECT_EQ(BoardX(), Window().chat.boardHomeX);

    driver.Click(Board("Buttons/ButtonChat"));
    EXPECT_FALSE(Window().chat.chatOpen);
    EXPECT_FALSE(Chat().IsShowing());
    EXPECT_TRUE(driver.IsActive(kChat)); // running back
    // The node goes inactive only after the run back has ended, so the wait passes that end by
    // 0.05 s.
    driver.Advance(ChatSeconds() + 0.05);
    EXPECT_FALSE(driver.IsActive(kChat));

    driver.Click(Board("Buttons/ButtonChat"));
    EXPECT_TRUE(driver.IsActive(kChat));
    EXPECT_TRUE(Chat().IsShowing());
    // One load came with the window and this one with the reopened board. The request needs time
    // to reach the server, hence the wait instead of a plain check.
    EXPECT_TRUE(Until([&] { return ChatLoads() == 2; }));
}

TEST_F(ModulePopupUITaiXiuTests, ClosingWithTheChatShownClearsItAndRunsBothBoardsBack) {
    OpenWindow();
    CloseWindow();
    EXPECT_FALSE(Chat().IsShowing());
    EXPECT_FALSE(Window().chat.chatOpen);
    // Both tweens are still readable after the window is hidden, and their direction tells that
    // the close played them in reverse.
    EXPECT_TRUE(Window().mainBoard->GetTween().IsBackwards());
    EXPECT_TRUE(Window().chat.chatBoardAnim->GetTween().IsBackwards());
    EXPECT_FALSE(driver.IsActive(kWindow));
}

TEST_F(ModulePopupUITaiXiuTests, InTheCardGameAreaTheBoardStandsInTheMiddleWithoutChat) {
    // Set before opening, because the checks straight after it already expect a window without
    // chat.
    core::SessionState::InCardGame = true;
    OpenWindow();
    EXPECT_FALSE(driver.IsActive(kChat));
    EXPECT_FALSE(Window().chat.chatOpen);
    EXPECT_EQ(ChatLoads(), 0u);
    EXPECT_EQ(BoardX(), Window().chat.boardHomeX);
    // The board starts from its home place, so the wait covers the opening animation and then the
    // slide to the middle.
    driver.Advance(Window().mainBoard->Duration() + DiceChatBoard::kCenterSeconds + 0.05);
    EXPECT_EQ(BoardX(), 0);

    driver.Click(Board("Buttons/ButtonChat"));
    EXPECT_TRUE(driver.IsActive(kToast));
    EXPECT_EQ(driver.Text(kToast), "Không thể mở chat khi đang chơi game bài");
    EXPECT_FALSE(driver.IsActive(kChat));
    EXPECT_EQ(ChatLoads(), 0u);

    // Back in the lobby, the board stands beside its chat again.
    CloseWindow();
    core::SessionState::InCardGame = false;
    // The answer is scripted before the popup is shown, since showing it sends the enter.
    server.Expect(Code("TAIXIU.ENTER")).Reply([](Frame& f) { WriteEntry(f, Entry{}); });
    Popups().ShowPopup(shell::PopupType::TaiXiu);
    // No time has passed since the show, so the home place is set at once and not reached by a
    // slide.
    EXPECT_EQ(BoardX(), Window().chat.boardHomeX);
    EXPECT_TRUE(driver.IsActive(kChat));
}

TEST_F(ModulePopupUITaiXiuTests, ASecondWindowDestroysItselfAndTheFirstStays) {
    OpenWindow();
    ModulePopupUITaiXiu& first = Window();
    engine::Node& second = driver.GetEngine().CreateRoot("Second");
    second.AddChild(games::dice::BuildTaiXiuWindow());
    // The duplicate is gone after one frame. Looking for it straight after adding it would be too
    // early.
    driver.Frames(1);
    EXPECT_EQ(driver.Find("Second/TaiXiu"), nullptr);
    EXPECT_EQ(ModulePopupUITaiXiu::instance.Get(), &first);
    // The first window must still own the pushes after the duplicate's destruction, not merely
    // still exist.
    PushStart(40, 1005);
    EXPECT_EQ(Text(Board("MatchNumber")), "#1005");
}

} // namespace
