#pragma once

#include <optional>

// The two gates of Tài Xỉu and the dice's values, as the wire numbers them.
namespace games::dice::taixiu {

inline constexpr int kTai = 0;
inline constexpr int kXiu = 1;

// A gate number from the server, or nothing when it names neither gate.
constexpr std::optional<int> GateOf(int value) {
    if (value == kTai || value == kXiu) {
        return value;
    }
    return std::nullopt;
}

// A die's value shows only from 1 to 6.
constexpr bool IsDieValue(int value) {
    return value >= 1 && value <= 6;
}

} // namespace games::dice::taixiu
