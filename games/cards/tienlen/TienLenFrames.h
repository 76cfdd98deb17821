#pragma once

#include "games/cards/CardTableFrames.h"

#include <cstdint>
#include <vector>

namespace core {
class IncomingMessage;
}

// The Tiến Lên table's own frames, each read whole before the table acts on it. Card lists come as the wire
// has them; the controller drops what is no card id.
namespace cards::tienlen::frames {

// The board and the shown hands are laid out as on every card table.
using cards::frames::BoardEntry;
using cards::frames::BoardZone;
using cards::frames::ReadBoard;
using cards::frames::ReadShownCards;
using cards::frames::ShownCards;

// MOVE: [cards: byte list] [from seat] and four bytes this table does not use.
struct Move {
    std::vector<int> cards;
    std::int32_t svSlot = 0;
};
Move ReadMove(core::IncomingMessage& message);

} // namespace cards::tienlen::frames
