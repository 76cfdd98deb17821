#pragma once

#include "platform/engine/Ref.h"
#include "shop/shop/ShopBaseUIControl.h"

#include <any>
#include <string>

namespace engine {
class Component;
}
namespace ui {
class Text;
}

namespace shop {

// The coin-transfer tab of the shop. The receiver is picked in the player search, which names the chosen
// account through the PlayerNameSearched event; the panel keeps it and shows it in its name label.
class CTUIControl : public ShopBaseUIControl {
public:
    engine::Ref<ui::Text> playerNameLabel;

    // Both listen for the searched name: once when the shop first shows, and again after a lost connection
    // has cleared the event bus.
    void InitData() override;
    void RegisterListenerAgain() override;
    void Show() override;
    void Close() override;

    void OnClickSearchPlayer();
    void OnPlayerNameSearched(engine::Component* sender, const std::any& name);

    // The account chosen to receive the transfer; empty when none is.
    const std::string& Receiver() const { return receiver_; }

private:
    void ListenForSearchedName();

    std::string receiver_;
};

} // namespace shop

namespace engine {
class Node;
}

namespace shop {

// The coin-transfer tab's panel on the shop board, hidden until its tab shows: the receiver's name label and
// the button that opens the player search.
CTUIControl& BuildCoinTransferPanel(engine::Node& board);

} // namespace shop
