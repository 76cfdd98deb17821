#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Text;
}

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

    // Counts the text from the old to the new value over 1 s, written with NetworkHub::FormatMoney each frame,
    // and ends on the new value exactly. A count still running on the text stops where it is first. The count
    // dies with the text.
    static void OnPotChange(ui::Text& text, std::int64_t oldValue, std::int64_t newValue);

private:
    static inline std::int64_t currentCoin_ = 0;
};

} // namespace shell
