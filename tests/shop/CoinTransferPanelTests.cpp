/*
 * Checks how a player name picked in the search popup reaches the shop's transfer panel by way of
 * the event bus. The fixture opens the shop on that tab with a recording popup in place of the
 * real search, and the tests post the name event themselves. They also cover a cleared bus, after
 * which the popup manager has to register the listeners again.
 */
#include "core/services/EventDispatcher.h"
#include "shell/overlay/LoadingControl.h"
#include "shop/ShopPopupTemplates.h"
#include "shop/shop/CTUIControl.h"
#include "shop/shop/ShopTab.h"
#include "tests/shell/ui/PopupFixture.h"

#include <any>
#include <string>

namespace {

using shell::PopupType;

// Ends with a slash so that a child's name can be appended directly.
constexpr const char* kPanel = "PopupManager/ShopPopup/Board/CTUIControl/";

class CoinTransferPanelTests : public popuptest::PopupFixture {
protected:
    CoinTransferPanelTests() {
        engine::Node& overlay = driver.GetEngine().CreateRoot("LoadingControl");
        overlay.AddComponent<shell::LoadingControl>().miniGameButton = &overlay.CreateChild("MiniGameButton");
        shop::RegisterPopups();
        popuptest::RegisterRecordingPopup(shell::PopupList::Kept, "SearchPlayer", PopupType::SearchPlayer);
        Manager().ShowPopup(PopupType::ShopPopup, {std::any(shop::ShopTab::CT)});
        // The asked tab shows a frame after the popup opens, so the panel can be used only after
        // these frames.
        driver.Frames(2);
    }

    shop::CTUIControl& Panel() {
        return driver.Component<shop::CTUIControl>("PopupManager/ShopPopup/Board/CTUIControl");
    }

    static void Searched(const std::string& name) {
        // The any holds a std::string, the type the panel accepts; a payload of another type is
        // ignored.
        core::EventDispatcher::Instance()->PostEvent(core::UiEventId::PlayerNameSearched, nullptr, std::any(name));
    }
};

TEST_F(CoinTransferPanelTests, TheSearchButtonOpensThePlayerSearchAndTheChosenNameBecomesTheReceiver) {
    ASSERT_TRUE(driver.IsActive(std::string(kPanel) + "PlayerName"));
    driver.Click(std::string(kPanel) + "ButtonSearch");
    EXPECT_EQ(driver.Component<popuptest::RecordingPopup>("PopupManager/SearchPlayer").opened, 1);

    Searched("ngoc_anh");
    EXPECT_EQ(driver.Text(std::string(kPanel) + "PlayerName"), "ngoc_anh");
    EXPECT_EQ(Panel().Receiver(), "ngoc_anh");

    // A parameter that is not a text changes nothing.
    core::EventDispatcher::Instance()->PostEvent(core::UiEventId::PlayerNameSearched, nullptr, std::any(7));
    EXPECT_EQ(Panel().Receiver(), "ngoc_anh");
}

TEST_F(CoinTransferPanelTests, AfterALostConnectionClearedTheEventBusTheShopListensForTheNameAgainOnce) {
    core::EventDispatcher::Instance()->ClearAllListener();
    // With the listeners gone the name reaches nobody, so the receiver stays empty.
    Searched("lost");
    EXPECT_EQ(Panel().Receiver(), "");

    Manager().RegisterListenerAgain();
    // Exactly one listener: registering again must not leave the panel subscribed twice.
    EXPECT_EQ(core::EventDispatcher::Instance()->ListenerCount(core::UiEventId::PlayerNameSearched), 1u);
    Searched("back_again");
    EXPECT_EQ(Panel().Receiver(), "back_again");
}

} // namespace
