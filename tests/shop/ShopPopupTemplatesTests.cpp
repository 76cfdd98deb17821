/*
 * Opens and closes the shop and the event popups through the popup manager and checks which tabs
 * are called, in what order, and when the mini game button is hidden. Recording tabs replace the
 * shop's real panels and write each call to one shared log, which the tests compare as a whole.
 * Popups open and close over a board time, so the tests advance the clock before they look at the
 * final state.
 */
#include "shop/ShopPopupTemplates.h"

#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupStyle.h"
#include "shop/shop/ModuleUIShopPopup.h"
#include "shop/shop/ShopBaseUIControl.h"
#include "tests/shell/ui/PopupFixture.h"

#include <any>
#include <string>
#include <vector>

namespace {

using shell::PopupType;

constexpr double kBoard = shell::popupstyle::kBoardSeconds;

// A tab panel that logs what the shop asks of it.
class RecordingTab : public shop::ShopBaseUIControl {
public:
    std::string name;
    // Not owned, and it has to be set before the shop calls the tab, since Note uses it without a
    // check.
    std::vector<std::string>* log = nullptr;

    void InitData() override { Note("init"); }
    void Show() override { Note("show"); }
    void Close() override { Note("close"); }
    void RegisterListenerAgain() override { Note("register"); }

private:
    void Note(const std::string& what) { log->push_back(name + " " + what); }
};

class ShopPopupTemplatesTests : public popuptest::PopupFixture {
protected:
    ShopPopupTemplatesTests() {
        engine::Node& overlay = driver.GetEngine().CreateRoot("LoadingControl");
        auto& control = overlay.AddComponent<shell::LoadingControl>();
        control.miniGameButton = &overlay.CreateChild("MiniGameButton");
        shop::RegisterPopups();
        // Called for its effect, after the templates are registered: ShopWithTabs can then find
        // the shop's node although no test has opened it yet.
        Manager();
    }

    bool ButtonShown() { return driver.IsActive("LoadingControl/MiniGameButton"); }

    shop::ModuleUIShopPopup& ShopWithTabs() {
        auto& shop = driver.Component<shop::ModuleUIShopPopup>("PopupManager/ShopPopup");
        shop.shopPanelArr.clear(); // the recording tabs stand in for the real ones
        for (const char* name : {"RC", "GC", "CT"}) {
            auto& tab = shop.GetNode().CreateChild(name).AddComponent<RecordingTab>();
            tab.name = name;
            tab.log = &log;
            // The order of insertion is the tab index, and it has to match ShopTab: GC is second
            // here and is expected at index 1.
            shop.shopPanelArr.emplace_back(&tab);
        }
        return shop;
    }

    std::vector<std::string> log;
};

TEST_F(ShopPopupTemplatesTests, TheShopShowsTheAskedTabOnTheNextFrameAndCoversTheMiniGameButtonWhileOpen) {
    shop::ModuleUIShopPopup& shop = ShopWithTabs();
    Manager().ShowPopup(PopupType::ShopPopup, {std::any(shop::ShopTab::GC)});
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(driver.IsActive("PopupManager/ShopPopup"));
    // The popup is active at once, but -1 says that no tab is shown until a later frame.
    EXPECT_EQ(shop.ShownIndex(), -1);
    driver.Frames(2);
    // All the tabs are set up before the asked one is shown, including those that stay hidden.
    EXPECT_EQ(log, (std::vector<std::string>{"RC init", "GC init", "CT init", "GC show"}));
    EXPECT_EQ(shop.ShownIndex(), 1);

    log.clear();
    driver.Click("PopupManager/ShopPopup/Board/ButtonClose");
    // Halfway through the closing the button is still covered; it returns when the board is gone,
    // together with the reset of the index to -1.
    driver.Advance(kBoard / 2);
    EXPECT_FALSE(ButtonShown());
    driver.Advance(kBoard);
    EXPECT_EQ(log, std::vector<std::string>{"GC close"});
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(driver.IsActive("PopupManager/ShopPopup"));
    EXPECT_EQ(shop.ShownIndex(), -1);

    // Opened again with no tab named, the first tab shows; its tabs are set up only once.
    log.clear();
    Manager().ShowPopup(PopupType::ShopPopup);
    driver.Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"RC show"});
}

TEST_F(ShopPopupTemplatesTests, AfterALostConnectionTheShopPassesTheReRegistrationToItsTabs) {
    ShopWithTabs();
    // The shop has not been opened in this test, so the call has to reach the tabs of a closed
    // popup too.
    Manager().RegisterListenerAgain();
    EXPECT_EQ(log, (std::vector<std::string>{"RC register", "GC register", "CT register"}));
    EXPECT_TRUE(shell::PopupTemplates::Paths(shell::PopupList::Destroyable).empty());
}

TEST_F(ShopPopupTemplatesTests, TheEventPopupsCoverTheMiniGameButtonAndTheNewbieRewardLeavesIt) {
    struct Case {
        PopupType type;
        const char* name;
        bool covers;
    };
    for (Case c : {Case{PopupType::Attendance, "DailyBonus", true}, Case{PopupType::Event, "Event", true},
                   Case{PopupType::SpecialEvent, "SpecialDayEvent", true},
                   Case{PopupType::NewbieReward, "NewbieReward", false}}) {
        SCOPED_TRACE(c.name);
        Manager().ShowPopup(c.type);
        EXPECT_EQ(ButtonShown(), !c.covers);
        EXPECT_TRUE(driver.IsActive(std::string("PopupManager/") + c.name));
        // Lets the opening finish before the popup is hidden; the 0.05 seconds added below carry
        // the clock just past the end of the closing.
        driver.Advance(kBoard);
        Manager().HidePopup(c.type);
        driver.Advance(kBoard + 0.05);
        EXPECT_TRUE(ButtonShown());
        EXPECT_FALSE(driver.IsActive(std::string("PopupManager/") + c.name));
    }
}

} // namespace
