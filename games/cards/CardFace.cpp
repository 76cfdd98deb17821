/*
 * Parses a card sprite name into rank and suit and gives the text to draw for them. A name that is
 * not a card yields an empty optional, not an error.
 */
#include "games/cards/CardFace.h"

namespace cards {
namespace {

constexpr std::string_view kPrefix = "card_";
constexpr int kCardCount = 52;
constexpr int kRanks = 13;

} // namespace

std::optional<CardFace> CardFace::FromSpriteName(std::string_view spriteName) {
    // substr stops at the end of a shorter name, which then simply compares unequal.
    if (spriteName.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    std::string_view digits = spriteName.substr(kPrefix.size());
    // "card_07" or "card_+7" would name the same card twice; only the plain form counts.
    if (digits.empty() || digits.size() > 2 || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    int id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + (c - '0');
    }
    if (id >= kCardCount) {
        return std::nullopt;
    }
    // "card_23" gives rank 10 and suit 1, the jack of tép.
    return CardFace{id % kRanks, id / kRanks};
}

std::string CardFace::RankLabel() const {
    static constexpr const char* kLabels[kRanks] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // No range check: rank must be 0 to 12, as FromSpriteName ensures.
    return kLabels[rank];
}

std::string CardFace::SuitSymbol() const {
    static constexpr const char* kSymbols[4] = {"\u2660", "\u2663", "\u2666", "\u2665"};
    return kSymbols[suit];
}

} // namespace cards
