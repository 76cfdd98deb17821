/*
 * Decodes a played move by consuming the payload strictly in wire order: card list, seat, then
 * four more bytes.
 */
#include "games/cards/tienlen/TienLenFrames.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"

namespace cards::tienlen::frames {

Move ReadMove(core::IncomingMessage& message) {
    Move move;
    move.cards = message.ReadByteList();
    move.svSlot = message.ReadByte();
    for (int i = 0; i < 4; ++i) {
        message.ReadByte();
    }
    return move;
}

} // namespace cards::tienlen::frames
