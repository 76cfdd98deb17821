#include "games/dice/taixiu/ModulePopupUITaiXiu.h"

#include "games/GamePopupTemplates.h"
#include "games/dice/taixiu/TXControl.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/shell/dock/DockFixture.h"

#include <string>
#include <vector>

namespace {

using docktest::kCount;
using shell::PopupType;

// The Tài Xỉu window as the popup manager makes, shows and hides it, beside the overlay's dock, on the scripted
// server.
class ModulePopupUITaiXiuTests : public docktest::DockFixture {
protected:
    ModulePopupUITaiXiuTests() {
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
        shell::RegisterPopupManagerTemplate();
        games::RegisterPopups();
    }
    ~ModulePopupUITaiXiuTests() override { shell::PopupTemplates::Clear(); }

    shell::PopupManager& Popups() {
        shell::PopupManager& popups = *shell::PopupManager::Instance();
        popups.Init();
        return popups;
    }
    bool SentCount(size_t count) {
        return Until([&] { return server.Received().size() >= count; }) && Sync();
    }
};

TEST_F(ModulePopupUITaiXiuTests, TheWindowTakesTheGameFromTheDockAndGivesItBackOnceItsCloseHasEnded) {
    shell::MiniGameControl& dock = FollowOnServer();
    Popups().ShowPopup(PopupType::TaiXiu);
    ASSERT_TRUE(SentCount(3));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    auto& window = driver.Component<games::dice::ModulePopupUITaiXiu>("PopupManager/TaiXiu");
    EXPECT_TRUE(window.txControl->InGame());
    EXPECT_FALSE(dock.Following());

    Popups().HidePopup(PopupType::TaiXiu);
    // The window stays while its board runs back, and a little longer; it still holds the game meanwhile.
    driver.Advance(shell::popupstyle::kBoardSeconds);
    EXPECT_TRUE(driver.IsActive("PopupManager/TaiXiu"));
    EXPECT_TRUE(window.txControl->InGame());
    driver.Advance(games::dice::ModulePopupUITaiXiu::kHideAfterChatSeconds + 0.05);
    EXPECT_FALSE(driver.IsActive("PopupManager/TaiXiu"));

    // Hidden, the window left the game before the dock entered it again.
    ASSERT_TRUE(SentCount(5));
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER", "TAIXIU.EXIT", "TAIXIU.ENTER"}));
    EXPECT_TRUE(dock.Following());
    PushPhase("TAIXIU.START", 40);
    EXPECT_EQ(driver.Text(kCount), "40");
}

} // namespace
