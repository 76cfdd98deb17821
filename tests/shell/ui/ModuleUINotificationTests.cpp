/*
 * PopupManager fills a notification dialog with a text, a button layout and up to two actions, and
 * these tests press its buttons and follow what happens. A press runs its action at once, while
 * the dialog stays active until its board tween has run back; currentPopup is cleared at that
 * later point. An action can therefore fill and show the same dialog again before the close is
 * over, which several tests rely on. A second, child dialog appears only after a delay and is
 * checked last.
 */
#include "shell/ui/ModuleUINotification.h"

#include "platform/engine/Time.h"
#include "tests/shell/ui/PopupFixture.h"

#include <string>
#include <vector>

namespace {

using shell::NoticeType;
using shell::PopupType;

constexpr double kBoard = 0.25; // the dialogs' board tween
const std::string kDialog = "PopupManager/Notification";
const std::string kChild = "PopupManager/ChildNotification";

class ModuleUINotificationTests : public popuptest::PopupFixture {
protected:
    // The result is dropped: the call is there so that the manager exists before a test looks for
    // its dialogs.
    ModuleUINotificationTests() { Manager(); }

    // Tells whether the dialog is active, which stays true while its board runs back after a
    // press.
    bool Shown(const std::string& dialog) { return driver.IsActive(dialog); }
    bool ButtonShown(const std::string& dialog, const std::string& button) {
        return driver.IsActive(dialog + "/Board/" + button);
    }
    // Opened and past the frame in which it appeared, as a player would see it.
    void Open(std::string content, shell::PopupManager::Action onYes = {}, NoticeType type = NoticeType::Normal,
              shell::PopupManager::Action onNo = {}) {
        Manager().OpenNotification(std::move(content), std::move(onYes), type, std::move(onNo));
        driver.Frames(1);
    }
    // Gives direct access to the button methods, so a test can press a dialog that is hidden or
    // closing, where a click would not do.
    shell::ModuleUINotification& Dialog() { return *Manager().moduleUINoti; }

    // Actions write here when they run, so one comparison checks which ran, how often and in what
    // order.
    std::vector<std::string> log;
};

TEST_F(ModuleUINotificationTests, NormalShowsTheTextUnderItsTitleWithOneOkButtonThatRunsItsAction) {
    // Sounds are compared with a count taken beforehand, since others may have been played before
    // this point.
    size_t shownBefore = Played(shell::SoundType::ShowPopUp);
    Open("Game sắp ra mắt", [this] { log.push_back("ok"); });
    EXPECT_TRUE(Shown(kDialog));
    EXPECT_EQ(driver.Text(kDialog + "/Board/Title"), "THÔNG BÁO");
    EXPECT_EQ(driver.Text(kDialog + "/Board/Content"), "Game sắp ra mắt");
    EXPECT_TRUE(ButtonShown(kDialog, "ButtonOk"));
    EXPECT_FALSE(ButtonShown(kDialog, "YesNoBar"));
    EXPECT_FALSE(ButtonShown(kDialog, "ReverseYesNoBar"));
    EXPECT_EQ(Manager().currentPopup, PopupType::Notification);
    EXPECT_EQ(Played(shell::SoundType::ShowPopUp), shownBefore + 1);

    driver.Click(kDialog + "/Board/ButtonOk");
    // The action runs as the close begins; the dialog goes once its board has run back.
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    EXPECT_TRUE(Shown(kDialog));
    EXPECT_EQ(Manager().currentPopup, PopupType::Notification);
    // 0.30 seconds, just past the 0.25 of the tween.
    driver.Advance(kBoard + 0.05);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(Manager().currentPopup, PopupType::None);
    EXPECT_GE(Played(shell::SoundType::HidePopUp), 1u);
}

TEST_F(ModuleUINotificationTests, YesNoShowsBothButtonsAndEachRunsItsOwnAction) {
    Open(
        "Bạn có muốn thoát game?", [this] { log.push_back("yes"); }, NoticeType::YesNo,
        [this] { log.push_back("no"); });
    EXPECT_FALSE(ButtonShown(kDialog, "ButtonOk"));
    EXPECT_TRUE(ButtonShown(kDialog, "YesNoBar"));
    EXPECT_FALSE(ButtonShown(kDialog, "ReverseYesNoBar"));

    driver.Click(kDialog + "/Board/YesNoBar/ButtonNo");
    EXPECT_EQ(log, std::vector<std::string>{"no"});
    // No runs once: its action is cleared; Yes keeps its action until the next fill.
    Dialog().ClickBtnNo();
    // The No press has already begun the close, yet Yes still runs its action, and runs it twice.
    Dialog().ClickBtnYes();
    Dialog().ClickBtnYes();
    EXPECT_EQ(log, (std::vector<std::string>{"no", "yes", "yes"}));
}

TEST_F(ModuleUINotificationTests, ThePressOfAHiddenDialogPlaysTheHideSoundAndClearsTheCurrentPopup) {
    // Set by hand because the dialog has never been opened. With no board to run back, the press
    // clears it at once: no frame runs before the checks.
    Manager().currentPopup = PopupType::Notification;
    size_t hideBefore = Played(shell::SoundType::HidePopUp);
    Dialog().ClickBtnYes();
    EXPECT_EQ(Played(shell::SoundType::HidePopUp), hideBefore + 1);
    EXPECT_EQ(Manager().currentPopup, PopupType::None);
    EXPECT_FALSE(Shown(kDialog));
}

// CloseNoti picks the button by the dialog's type, Ok where there is one and No on a yes/no
// dialog, and never Yes. The second dialog is opened while the first is still closing.
TEST_F(ModuleUINotificationTests, CloseNotiIsOkOnAnOkDialogAndNoOnAYesNoDialog) {
    Open("Một", [this] { log.push_back("ok"); });
    Dialog().CloseNoti();
    Open(
        "Hai", [this] { log.push_back("yes"); }, NoticeType::YesNo, [this] { log.push_back("no"); });
    Dialog().CloseNoti();
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "no"}));
}

TEST_F(ModuleUINotificationTests, ASecondNotificationReplacesTheFirstWhoseActionsNeverRun) {
    Open(
        "Một", [this] { log.push_back("first yes"); }, NoticeType::YesNo, [this] { log.push_back("first no"); });
    Open("Hai", [this] { log.push_back("second ok"); });
    EXPECT_EQ(driver.Text(kDialog + "/Board/Content"), "Hai");
    EXPECT_TRUE(ButtonShown(kDialog, "ButtonOk"));
    EXPECT_FALSE(ButtonShown(kDialog, "YesNoBar"));
    driver.Click(kDialog + "/Board/ButtonOk");
    // Far longer than the tween, so an action of the replaced dialog that ran late would still
    // show up in the log.
    driver.Advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"second ok"});
}

// The dialog filled and shown again from its own action stays on screen with the new message: the close that
// the press began does not hide it.
TEST_F(ModuleUINotificationTests, ADialogShownAgainFromItsOwnActionStaysWithTheNewMessage) {
    struct Case {
        const char* button;
        NoticeType type;
    };
    for (Case c : {Case{"ButtonOk", NoticeType::Normal}, Case{"YesNoBar/ButtonYes", NoticeType::YesNo},
                   Case{"YesNoBar/ButtonNo", NoticeType::YesNo}}) {
        SCOPED_TRACE(c.button);
        // Cases share the dialog and the log. Each ends with the dialog hidden, so the next one
        // opens it afresh.
        log.clear();
        // Given below as both the Yes and the No action, so whichever button the case presses
        // fills the dialog again.
        auto again = [this] {
            Manager().OpenNotification(
                "Lần hai", [this] { log.push_back("second yes"); }, NoticeType::YesNo,
                [this] { log.push_back("second no"); });
        };
        Open("Lần một", again, c.type, again);
        driver.Click(kDialog + "/Board/" + c.button);
        // Well beyond the end of the close that the press began; if that close still hid the
        // dialog, it would be gone by now.
        driver.Advance(kBoard + 0.5);
        EXPECT_TRUE(Shown(kDialog));
        EXPECT_EQ(driver.Text(kDialog + "/Board/Content"), "Lần hai");
        EXPECT_TRUE(ButtonShown(kDialog, "YesNoBar"));
        EXPECT_EQ(Manager().currentPopup, PopupType::Notification);

        // The new No action, set while the old one ran, is the one the next No runs.
        driver.Click(kDialog + "/Board/YesNoBar/ButtonNo");
        EXPECT_EQ(log, std::vector<std::string>{"second no"});
        driver.Advance(kBoard + 0.05);
        EXPECT_FALSE(Shown(kDialog));
    }
}

// OpenNotification_SetTitle takes no No action, so the one left by the earlier fill must be
// dropped and not run under the new text. The title does not stick either: the next plain open
// brings the usual one back.
TEST_F(ModuleUINotificationTests, SetTitleReplacesTheTitleAndLeavesNoNoAction) {
    Open("Một", {}, NoticeType::YesNo, [this] { log.push_back("old no"); });
    Manager().OpenNotification_SetTitle(
        "MỜI CHƠI", "Hai", [this] { log.push_back("yes"); }, NoticeType::YesNo);
    driver.Frames(1);
    EXPECT_EQ(driver.Text(kDialog + "/Board/Title"), "MỜI CHƠI");
    EXPECT_EQ(driver.Text(kDialog + "/Board/Content"), "Hai");
    driver.Click(kDialog + "/Board/YesNoBar/ButtonNo");
    EXPECT_TRUE(log.empty());
    Open("Ba");
    EXPECT_EQ(driver.Text(kDialog + "/Board/Title"), "THÔNG BÁO");
}

TEST_F(ModuleUINotificationTests, TheChildDialogShowsAfterItsBoardTimeInRealTimeAndTheLaterCallWins) {
    // With game time stopped, the child can appear only if its delay counts real time.
    engine::Time::SetTimeScale(0);
    Manager().OpenChildNotification("Sai mật khẩu", [this] { log.push_back("first"); });
    Manager().OpenChildNotification(
        "Tài khoản không tồn tại", [this] { log.push_back("second"); }, true);
    // 0.125 seconds is half of the delay. The next step brings the total to 0.375, past 0.25, and
    // only the later of the two calls has its text on screen.
    driver.Advance(kBoard / 2);
    EXPECT_FALSE(Shown(kChild));
    driver.Advance(kBoard);
    EXPECT_TRUE(Shown(kChild));
    EXPECT_EQ(driver.Text(kChild + "/Board/Content"), "Tài khoản không tồn tại");
    // The third argument, true in the second call, gives the child its yes/no layout.
    EXPECT_TRUE(ButtonShown(kChild, "YesNoBar"));
    EXPECT_EQ(Manager().currentPopup, PopupType::ChildNotification);
    EXPECT_FALSE(Shown(kDialog));

    driver.Click(kChild + "/Board/YesNoBar/ButtonNo"); // the child never has a No action
    EXPECT_TRUE(log.empty());
    driver.Advance(kBoard + 0.05);
    EXPECT_FALSE(Shown(kChild));
    EXPECT_EQ(Manager().currentPopup, PopupType::None);
    // The time scale is static and would stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1);
}

} // namespace
