#include "games/GamePopupTemplates.h"
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"
#include "games/dice/taixiu/TXControl.h"
#include "shell/dock/TaiXiuTime.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/games/dice/taixiu/TaiXiuWindowFixture.h"

#include <string>
#include <vector>

namespace {

using docktest::kButton;
using docktest::kCount;
using docktest::kPanel;

// A player's road: the dock counts the Tài Xỉu turns, a tap on the dock and on its Tài Xỉu tile opens the game's
// window, which takes the game over, and its close button gives the game back to the dock.
class TaiXiuFromTheDockTests : public taixiutest::TaiXiuWindowFixture {};

TEST_F(TaiXiuFromTheDockTests, TheDockHandsTheGameToTheWindowAndTakesItBackWhenTheWindowCloses) {
    shell::MiniGameControl& dock = FollowOnServer();
    PushPhase("TAIXIU.START", 40);
    driver.Advance(25.0);
    EXPECT_EQ(driver.Text(kCount), "15");
    EXPECT_EQ(CountColor(), shell::kTaiXiuTimeColors[1]);

    driver.Click(kButton);
    driver.Advance(0.6);
    driver.Click(std::string(kPanel) + "/Games/ButtonTaiXiu");
    ASSERT_TRUE(TaiXiuSent(3));
    EXPECT_EQ(taixiutest::TaiXiuCommands(server),
              (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(driver.IsActive("PopupManager/TaiXiu"));
    auto& window = driver.Component<games::dice::ModulePopupUITaiXiu>("PopupManager/TaiXiu");
    EXPECT_TRUE(window.txControl->InGame());
    EXPECT_FALSE(dock.Following());
    EXPECT_EQ(driver.Text(kCount), "");
    driver.Advance(0.3);
    EXPECT_FALSE(driver.IsActive(kPanel));

    // The window follows the turns now; the dock shows nothing of them.
    PushResult(2, 5, 6, 1, 15);
    EXPECT_EQ(driver.Text(kCount), "");

    driver.Click("PopupManager/TaiXiu/Board/ButtonClose");
    driver.Advance(1.0);
    EXPECT_FALSE(driver.IsActive("PopupManager/TaiXiu"));
    ASSERT_TRUE(TaiXiuSent(5));
    EXPECT_EQ(taixiutest::TaiXiuCommands(server),
              (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(dock.Following());

    PushResult(2, 5, 6, 0, 15);
    EXPECT_EQ(driver.Text(kCount), "TÀI");
    PushPhase("TAIXIU.PREPARE", 5);
    EXPECT_EQ(driver.Text(kCount), "5");
    EXPECT_EQ(CountColor(), shell::kTaiXiuTimeColors[0]);
}

} // namespace
