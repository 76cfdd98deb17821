/*
 * Registers the shop and event popups, each as a resource path with a function that builds its
 * node tree. Registering builds nothing by itself; the functions run when a template is needed.
 * They share one helper for the window, and the shop alone adds a panel to what the helper
 * returns.
 */
#include "shop/ShopPopupTemplates.h"

#include "platform/engine/Node.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupTemplates.h"
#include "shop/events/ModulePopupNewbieReward.h"
#include "shop/events/ModuleSpecialDayEvent.h"
#include "shop/events/ModuleUIDailyBonus.h"
#include "shop/events/ModuleUIEvent.h"
#include "shop/shop/CTUIControl.h"
#include "shop/shop/ModuleUIShopPopup.h"
#include "shop/shop/ShopTab.h"

#include <memory>
#include <string>

namespace shop {
namespace {

using shell::PopupType;

// Sizes in units of the 1920 × 1080 canvas: the shop's board leaves 420 of its width and 220 of
// its height free.
constexpr engine::Vec2 kShopBoard{1500, 860};
constexpr engine::Vec2 kEventBoard{1400, 820};
constexpr engine::Vec2 kRewardBoard{1100, 680};

// Popup is the component class put on the root node. It is added before PopupWindow runs, because
// that call takes the component along with the type, title and board size.
template <class Popup>
std::unique_ptr<engine::Node> Build(const std::string& name, PopupType type, const std::string& title,
                                    engine::Vec2 board) {
    auto node = engine::Node::Create(name);
    shell::prefab::PopupWindow(*node, node->AddComponent<Popup>(), {type, title, board});
    return node;
}

} // namespace

void RegisterPopups() {
    using shell::PopupList;
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/ShopPopup", [] {
        auto node = Build<ModuleUIShopPopup>("ShopPopup", PopupType::ShopPopup, "CỬA HÀNG", kShopBoard);
        auto& shop = node->Get<ModuleUIShopPopup>();
        // Only the coin-transfer tab stands so far; the other tabs show nothing.
        shop.shopPanelArr.resize(static_cast<size_t>(ShopTab::IA) + 1);
        // The resize makes IA the last valid index, so a tab with a higher value needs a larger
        // array before it is stored. "Board" is looked up on the finished window, so this has to
        // follow Build.
        shop.shopPanelArr[static_cast<size_t>(ShopTab::CT)] = &BuildCoinTransferPanel(node->Get("Board"));
        return node;
    });
    // The path and node say DailyBonus but the type is Attendance, so code that opens this popup
    // by type must pass Attendance.
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/DailyBonus", [] {
        return Build<ModuleUIDailyBonus>("DailyBonus", PopupType::Attendance, "ĐIỂM DANH", kEventBoard);
    });
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/Event", [] {
        return Build<ModuleUIEvent>("Event", PopupType::Event, "SỰ KIỆN", kEventBoard);
    });
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/SpecialDayEvent", [] {
        return Build<ModuleSpecialDayEvent>("SpecialDayEvent", PopupType::SpecialEvent, "SỰ KIỆN ĐẶC BIỆT",
                                            kEventBoard);
    });
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/NewbieReward", [] {
        return Build<ModulePopupNewbieReward>("NewbieReward", PopupType::NewbieReward, "QUÀ TÂN THỦ", kRewardBoard);
    });
}

} // namespace shop
