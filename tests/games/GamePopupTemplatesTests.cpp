/*
 * Drives the registered game windows through the popup manager with simulated time and pointer
 * input: making them on request, dropping them when the game is reinitialised, lifting them by
 * their board and closing them. The fixture registers the templates and clears the shared drag
 * flag before a test asks for a window. A lifted window moves under the manager's DragMiniGame
 * node and returns to the manager on release, so its node path changes in the middle of a drag.
 */
#include "games/GamePopupTemplates.h"

#include "games/mini/frame/UIDrag.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/BoardPopup.h"
#include "shell/ui/Draggable.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/WindowDragState.h"
#include "tests/shell/ui/PopupFixture.h"

#include <string>

namespace {

using shell::PopupType;

constexpr double kBoard = shell::popupstyle::kBoardSeconds;

class GamePopupTemplatesTests : public popuptest::PopupFixture {
protected:
    GamePopupTemplatesTests() {
        // The flag is static and outlives a test, so it is cleared here and again in the
        // destructor. A test that ended between press and release would otherwise hand a running
        // drag to the next one.
        shell::WindowDragState::isDragging = false;
        games::RegisterPopups();
        Manager();
    }
    ~GamePopupTemplatesTests() override { shell::WindowDragState::isDragging = false; }

    engine::Node* Holder() { return &Manager().dragMiniGame->GetNode(); }
};

TEST_F(GamePopupTemplatesTests, EveryGameWindowIsMadeByTheManagerAndMadeAnewAfterALostConnection) {
    EXPECT_TRUE(shell::PopupTemplates::Paths(shell::PopupList::Kept).empty());
    const PopupType types[] = {PopupType::TaiXiu,    PopupType::BauCua,         PopupType::Tracking_TaiXiu,
                               PopupType::MiniPoker, PopupType::Help_MiniPoker, PopupType::History_MiniPoker,
                               PopupType::DaoMo,     PopupType::HaiTac};
    std::vector<engine::Ref<shell::UguiPopUpBase>> before;
    for (PopupType type : types) {
        shell::UguiPopUpBase* popup = Manager().GetPopup(type);
        ASSERT_NE(popup, nullptr) << static_cast<int>(type);
        EXPECT_EQ(popup->Type, type);
        EXPECT_FALSE(popup->IsShown());
        // The Ref does not keep the window alive. It turns empty once the window is destroyed,
        // which is how the check after ReInitGame() sees that the old windows are gone.
        before.emplace_back(popup);
    }
    Manager().ReInitGame();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FALSE(before[i]);
        EXPECT_NE(Manager().GetPopup(types[i]), nullptr);
    }
}

// The floating windows can be lifted by their drag handle only while they are open.
TEST_F(GamePopupTemplatesTests, AFloatingWindowCanBeDraggedWhileOpenAndItsCloseTakesTheHolderAway) {
    for (const char* name : {"TaiXiu", "BauCua", "MiniPoker", "DaoMo", "HaiTac"}) {
        SCOPED_TRACE(name);
        std::string path = std::string("PopupManager/") + name;
        auto& popup = driver.Component<shell::UguiPopUpBase>(path);
        auto& drag = driver.Component<games::mini::TOVIUIDrag>(path);
        EXPECT_FALSE(drag.fatherDrag);

        Manager().ShowPopup(popup.Type);
        driver.Advance(kBoard);
        EXPECT_EQ(drag.fatherDrag.Get(), Holder());
        driver.PointerDown(path + "/Board");
        EXPECT_EQ(popup.GetNode().Parent(), Holder());
        // While held, the window hangs under DragMiniGame, so the release has to name the board by
        // its new path.
        driver.PointerUp(std::string("PopupManager/DragMiniGame/") + name + "/Board");
        EXPECT_EQ(popup.GetNode().Parent(), &Manager().GetNode());
        EXPECT_FALSE(shell::WindowDragState::isDragging);

        driver.Click(path + "/Board/ButtonClose");
        EXPECT_FALSE(drag.fatherDrag);
        EXPECT_TRUE(driver.IsActive(path));
        // Closing unhooks the drag at once but leaves the window active until its closing time has
        // run; the check comes 0.15 s after kBoard.
        driver.Advance(kBoard + 0.15);
        EXPECT_FALSE(driver.IsActive(path));
    }
}

TEST_F(GamePopupTemplatesTests, TheMiniPokerHelpAndHistoryOpenAtTheTopOfTheirList) {
    for (PopupType type : {PopupType::Help_MiniPoker, PopupType::History_MiniPoker}) {
        auto* popup = dynamic_cast<shell::BoardPopup*>(Manager().GetPopup(type));
        ASSERT_TRUE(popup && popup->scrollView);
        // The tall content gives the list something to scroll. Position 0 is the bottom end, so
        // the 1 expected below can only come from showing the window.
        popup->scrollView->GetNode().Get("Content").Rect().SetSizeDelta({0, 3000});
        popup->scrollView->SetVerticalNormalizedPosition(0);
        Manager().ShowPopup(type);
        driver.Advance(0.5);
        EXPECT_FLOAT_EQ(popup->scrollView->VerticalNormalizedPosition(), 1.0f);
    }
}

} // namespace
