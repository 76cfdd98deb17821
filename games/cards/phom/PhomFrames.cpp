/*
 * Decodes the two frames field by field; the reads must keep this order, since each one takes the
 * next bytes of the message.
 */
#include "games/cards/phom/PhomFrames.h"

#include "core/net/IncomingMessage.h"

namespace cards::phom::frames {

Move ReadMove(core::IncomingMessage& message) {
    Move move;
    move.cards = message.ReadByteList();
    move.fromSeat = message.ReadByte();
    move.fromZone = message.ReadByte();
    move.toSeat = message.ReadByte();
    move.toZone = message.ReadByte();
    move.handIndex = message.ReadByte();
    return move;
}

SetCards ReadSetCards(core::IncomingMessage& message) {
    SetCards set;
    message.ReadByte();
    message.ReadByte();
    const int count = message.ReadByte();
    if (count < 0) {
        // A count of zero or more ends the reading earlier and leaves `hasCards` false.
        set.hasCards = true;
        set.cards = message.ReadByteList();
    }
    return set;
}

} // namespace cards::phom::frames
