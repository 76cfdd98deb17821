/*
 * Holds a copy of the session's chips for the coin displays, refreshed when
 * OnLoginUpdateCurrentCoin runs, and counts pot texts up or down without touching that copy.
 */
#include "shell/overlay/BalanceManager.h"

#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <memory>

namespace shell {

void BalanceManager::OnLoginUpdateCurrentCoin() {
    currentCoin_ = core::SessionState::Chip;
}

std::string BalanceManager::CurrentCoin() {
    return core::NetworkHub::FormatMoney(currentCoin_);
}

void BalanceManager::OnPotChange(ui::Text& text, std::int64_t oldValue, std::int64_t newValue) {
    tween::Tweens::Kill(text);
    // Getter and setter share this value on the heap, since both run after this call has returned.
    auto shown = std::make_shared<std::int64_t>(oldValue);
    text.SetText(core::NetworkHub::FormatMoney(oldValue));
    tween::To(
        text, [shown] { return *shown; },
        [shown, &text](std::int64_t value) {
            *shown = value;
            text.SetText(core::NetworkHub::FormatMoney(value));
        },
        newValue, 1.0f)
        .SetEase(tween::Ease::Linear);
}

} // namespace shell
