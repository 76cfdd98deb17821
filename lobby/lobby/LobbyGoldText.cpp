/*
 * Refreshes the gold text from the current balance on every frame, doing nothing when the node has
 * no text.
 */
#include "lobby/lobby/LobbyGoldText.h"

#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shell/overlay/BalanceManager.h"

namespace lobby {

void LobbyGoldText::Update(float /*deltaTime*/) {
    if (ui::Text* text = GetComponent<ui::Text>()) {
        text->SetText(shell::BalanceManager::CurrentCoin());
    }
}

} // namespace lobby
