#pragma once

#include <cstdint>
#include <vector>

namespace core {
class IncomingMessage;
}

// The Tiến Lên table's own frames, each read whole before the table acts on it. Card lists come as the wire
// has them; the controller drops what is no card id.
namespace cards::tienlen::frames {

// The board section of the table data and of START_MATCH: [entries] entries x ([seat; -1 the table] [zones]
// zones x ([kind] [count], then [cards: byte list] when the count is negative)).
struct BoardZone {
    std::int32_t kind = 0;
    std::int32_t count = 0; // a face-down count when not negative
    std::vector<int> cards; // only with a negative count
};
struct BoardEntry {
    std::int32_t svSlot = 0;
    std::vector<BoardZone> zones;
};
std::vector<BoardEntry> ReadBoard(core::IncomingMessage& message);

// MOVE: [cards: byte list] [from seat] and four bytes this table does not use.
struct Move {
    std::vector<int> cards;
    std::int32_t svSlot = 0;
};
Move ReadMove(core::IncomingMessage& message);

// SHOW_PLAYER_CARD: [seat] [cards: byte list].
struct ShownCards {
    std::int32_t svSlot = 0;
    std::vector<int> cards;
};
ShownCards ReadShownCards(core::IncomingMessage& message);

} // namespace cards::tienlen::frames
