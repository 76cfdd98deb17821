#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cards {

// Card ids run from 0 to 51; the own hands are keyed by the card number, id + 1.
inline constexpr int kCardCount = 52;

inline bool IsCardId(int id) {
    return id >= 0 && id < kCardCount;
}

// The face sprite of a card id: the overlay's card pictures when they are loaded, else the painted face
// "card_<id>". Empty for an id that is no card, so such a card shows nothing.
std::string CardSpriteName(int id);

// The card number a card's name holds ("1" to "52"); none for any other text.
std::optional<int> CardNumberOf(std::string_view name);

} // namespace cards
