#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace lobby {

// The lobby's pot board: one place per game and bet, the game's base plus the bet's offset.
struct PotPlaces {
    static constexpr int kCount = 24;

    static constexpr std::array<std::pair<std::string_view, int>, 6> kGameBases{{
        {"slot_one", 0},
        {"slot_two", 4},
        {"slot_three", 8},
        {"supernova", 12},
        {"slot3x3", 16},
        {"minipoker", 20},
    }};
    static constexpr std::array<std::pair<std::int32_t, int>, 4> kBetOffsets{{
        {100, 0},
        {500, 1},
        {1000, 2},
        {5000, 3},
    }};

    // The place of a game's pot at a bet; none for any other game or bet.
    static constexpr std::optional<int> Of(std::string_view gameCode, std::int32_t bet) {
        for (const auto& [code, base] : kGameBases) {
            if (code != gameCode) {
                continue;
            }
            for (const auto& [amount, offset] : kBetOffsets) {
                if (amount == bet) {
                    return base + offset;
                }
            }
        }
        return std::nullopt;
    }
};

} // namespace lobby
