#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cards {

// A playing card named by its sprite: "card_<id>" with id 0 to 51 in decimal. The rank is id mod 13, ace first
// (0 A, 1 2, … 9 10, 10 J, 11 Q, 12 K); the suit is id div 13 in the order bích ♠, tép ♣, rô ♦, cơ ♥. A card
// sprite without a picture of its own is drawn as a white card with its rank and suit.
struct CardFace {
    int rank = 0;
    int suit = 0;

    static std::optional<CardFace> FromSpriteName(std::string_view spriteName);

    std::string RankLabel() const;
    std::string SuitSymbol() const;
    bool IsRed() const { return suit >= 2; } // rô and cơ
};

} // namespace cards
