#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"
#include "shop/shop/ShopTab.h"

#include <optional>
#include <vector>

namespace shop {

class ShopBaseUIControl;

// The shop (PopupType ShopPopup), opened from the lobby menu and the balance bar with the tab to show first.
// While it is open the overlay's mini-game button is hidden. It lives for the whole run; after a lost
// connection it passes the re-registration on to its tab panels.
class ModuleUIShopPopup : public shell::BoardPopup {
public:
    // The tab panels, in the order of the tabs.
    std::vector<engine::Ref<ShopBaseUIControl>> shopPanelArr;

    // args[0], when present, is the ShopTab (or its number) to show first; the first tab otherwise.
    void Open(const shell::BoxedValues& args) override;
    void RegisterListenerAgain() override;

    // The panel shown, -1 for none.
    int ShownIndex() const { return shownIndex_; }

    ModuleUIShopPopup() { coversMiniGameButton = true; }

protected:
    void Start() override;
    void AfterClose() override;

private:
    static std::optional<ShopTab> TabOf(const shell::BoxedValues& args);
    void ShowPanel(int index);
    void CloseShownPanel();

    int shownIndex_ = -1;
};

} // namespace shop
