#pragma once

#include <cstdint>
#include <vector>

namespace core {
class IncomingMessage;
}

// The Phỏm table's own frames, each read whole before the table acts on it. Card lists come as the wire has
// them; the controller drops what is no card id.
namespace cards::phom::frames {

// The zones of a seat on the wire.
inline constexpr int kHandZone = 1;
inline constexpr int kMeldZone = 2;
inline constexpr int kDiscardZone = 4;
// The deck, as a seat of a move.
inline constexpr int kDeckSeat = -1;

// MOVE: [cards: byte list] [from seat] [from zone] [to seat] [to zone] [hand index].
struct Move {
    std::vector<int> cards;
    std::int32_t fromSeat = 0;
    std::int32_t fromZone = 0;
    std::int32_t toSeat = 0;
    std::int32_t toZone = 0;
    std::int32_t handIndex = 0;
};
Move ReadMove(core::IncomingMessage& message);

// SET_CARDS: two bytes the table does not use, [count], and the own hand when the count is negative. Empty
// `cards` with `hasCards` false: the push carries no hand.
struct SetCards {
    bool hasCards = false;
    std::vector<int> cards;
};
SetCards ReadSetCards(core::IncomingMessage& message);

} // namespace cards::phom::frames
