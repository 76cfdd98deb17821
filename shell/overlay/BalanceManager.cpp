#include "shell/overlay/BalanceManager.h"

#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"

namespace shell {

void BalanceManager::OnLoginUpdateCurrentCoin() {
    currentCoin_ = core::SessionState::Chip;
}

std::string BalanceManager::CurrentCoin() {
    return core::NetworkHub::FormatMoney(currentCoin_);
}

} // namespace shell
