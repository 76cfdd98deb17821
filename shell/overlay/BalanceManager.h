#pragma once

#include <cstdint>
#include <string>

namespace shell {

// The player's coin balance as the coin displays show it. Static; main thread.
class BalanceManager {
public:
    BalanceManager() = delete;

    // Takes SessionState::Chip as the displayed balance; the lobby calls it once it stored the own profile.
    static void OnLoginUpdateCurrentCoin();
    // The displayed balance with thousands separators (NetworkHub::FormatMoney).
    static std::string CurrentCoin();
    static std::int64_t CurrentCoinValue() { return currentCoin_; }

private:
    static inline std::int64_t currentCoin_ = 0;
};

} // namespace shell
