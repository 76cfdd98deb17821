#pragma once

#include "platform/engine/Component.h"

namespace lobby {

// The top bar's Gold: the balance as the coin displays show it (BalanceManager::CurrentCoin), every frame, on
// the text of its own node.
class LobbyGoldText : public engine::Component {
protected:
    void Update(float deltaTime) override;
};

} // namespace lobby
