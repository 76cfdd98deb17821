/*
 * Drives the shop's tab panels so that one at most is shown, with shownIndex_ as the record of
 * which. Open closes the former panel, reads the wanted tab from its arguments and shows it
 * through a delayed call; AfterClose closes it again. Start and RegisterListenerAgain go to each
 * panel that is set, shown or not.
 */
#include "shop/shop/ModuleUIShopPopup.h"

#include "platform/tween/TweenAnimation.h"
#include "shop/shop/ShopBaseUIControl.h"

#include <any>
#include <cstdint>

namespace shop {

void ModuleUIShopPopup::Start() {
    for (const engine::Ref<ShopBaseUIControl>& panel : shopPanelArr) {
        if (panel) {
            panel->InitData();
        }
    }
}

std::optional<ShopTab> ModuleUIShopPopup::TabOf(const shell::BoxedValues& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (const auto* tab = std::any_cast<ShopTab>(&args[0])) {
        return *tab;
    }
    if (const auto* number = std::any_cast<int32_t>(&args[0])) {
        // The number is not range-checked here. ShowPanel does that: with five panels, a 7 shows
        // none.
        return static_cast<ShopTab>(*number);
    }
    return std::nullopt;
}

void ModuleUIShopPopup::Open(const shell::BoxedValues& args) {
    ShowMiniGameButton(false);
    CloseShownPanel();
    GetNode().SetActive(true);
    int first = static_cast<int>(TabOf(args).value_or(ShopTab::RC));
    // The page and the board's entrance wait a frame, for the popup to be laid out.
    Invoke("ShowFirstPage", 0, [this, first] {
        ShowPanel(first);
        if (tween::TweenAnimation* board = boardAnim.Get()) {
            board->Restart();
        }
    });
}

void ModuleUIShopPopup::AfterClose() {
    CloseShownPanel();
    BoardPopup::AfterClose();
}

void ModuleUIShopPopup::RegisterListenerAgain() {
    for (const engine::Ref<ShopBaseUIControl>& panel : shopPanelArr) {
        if (panel) {
            panel->RegisterListenerAgain();
        }
    }
}

void ModuleUIShopPopup::ShowPanel(int index) {
    if (index < 0 || static_cast<size_t>(index) >= shopPanelArr.size() || !shopPanelArr[index]) {
        return;
    }
    // Reached only with a usable index, so a refused one leaves the shown panel as it is.
    CloseShownPanel();
    shopPanelArr[index]->Show();
    shownIndex_ = index;
}

void ModuleUIShopPopup::CloseShownPanel() {
    if (shownIndex_ >= 0 && static_cast<size_t>(shownIndex_) < shopPanelArr.size() && shopPanelArr[shownIndex_]) {
        shopPanelArr[shownIndex_]->Close();
    }
    // With -1 stored, a second call closes nothing, so Open and AfterClose may both call this.
    shownIndex_ = -1;
}

} // namespace shop
