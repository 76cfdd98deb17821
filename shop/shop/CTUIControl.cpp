/*
 * Keeps the receiver of a coin transfer in step with the player search. The search button opens
 * the search popup, and the chosen name comes back over the event bus to a handler that stores it
 * and then copies it into the label. InitData and RegisterListenerAgain share one registration
 * step, so a panel listens in the same way before and after a reconnect.
 */
#include "shop/shop/CTUIControl.h"

#include "core/services/EventBusShortcuts.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

namespace shop {

void CTUIControl::InitData() {
    ListenForSearchedName();
}

void CTUIControl::RegisterListenerAgain() {
    ListenForSearchedName();
}

void CTUIControl::ListenForSearchedName() {
    core::EventBusShortcuts::RegisterListener(
        *this, core::UiEventId::PlayerNameSearched,
        [this](engine::Component* sender, const std::any& name) { OnPlayerNameSearched(sender, name); });
}

void CTUIControl::Show() {
    GetNode().SetActive(true);
}

void CTUIControl::Close() {
    receiver_.clear();
    GetNode().SetActive(false);
}

void CTUIControl::OnClickSearchPlayer() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    // Without a popup manager the press makes its sound and opens nothing.
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::SearchPlayer);
    }
}

void CTUIControl::OnPlayerNameSearched(engine::Component* /*sender*/, const std::any& name) {
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact, so a boxed const char* is refused too, and the receiver chosen before stays.
    const auto* text = std::any_cast<std::string>(&name);
    if (!text) {
        engine::Log::Warning("CTUIControl: a searched player without a name");
        return;
    }
    receiver_ = *text;
    // The name is already stored here, so a panel without a label still takes the receiver.
    if (ui::Text* label = playerNameLabel.Get()) {
        label->SetText(receiver_);
    }
}

CTUIControl& BuildCoinTransferPanel(engine::Node& board) {
    namespace prefab = shell::prefab;
    engine::Node& panel = board.CreateChild("CTUIControl");
    prefab::Place(panel, {0, -20}, {1200, 600});
    auto& control = panel.AddComponent<CTUIControl>();
    prefab::Place(prefab::Text(panel, "Caption", "Người nhận", 34), {-330, 120}, {300, 60});
    ui::Text& name = prefab::Text(panel, "PlayerName", "", 34);
    prefab::Place(name, {60, 120}, {480, 60});
    control.playerNameLabel = &name;
    ui::Button& search = prefab::BoardButton(panel, "ButtonSearch", "Tìm", true, {420, 120});
    search.onClick.Connect(control, [&control] { control.OnClickSearchPlayer(); });
    panel.SetActive(false);
    return control;
}

} // namespace shop
