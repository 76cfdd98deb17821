#include "games/cards/tienlen/TienLenFrames.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"

namespace cards::tienlen::frames {

using cards::frames::ReadCount;

std::vector<BoardEntry> ReadBoard(core::IncomingMessage& message) {
    std::vector<BoardEntry> board(static_cast<std::size_t>(ReadCount(message)));
    for (BoardEntry& entry : board) {
        entry.svSlot = message.ReadByte();
        entry.zones.resize(static_cast<std::size_t>(ReadCount(message)));
        for (BoardZone& zone : entry.zones) {
            zone.kind = message.ReadByte();
            zone.count = message.ReadByte();
            if (zone.count < 0) {
                zone.cards = message.ReadByteList();
            }
        }
    }
    return board;
}

Move ReadMove(core::IncomingMessage& message) {
    Move move;
    move.cards = message.ReadByteList();
    move.svSlot = message.ReadByte();
    for (int i = 0; i < 4; ++i) {
        message.ReadByte();
    }
    return move;
}

ShownCards ReadShownCards(core::IncomingMessage& message) {
    ShownCards shown;
    shown.svSlot = message.ReadByte();
    shown.cards = message.ReadByteList();
    return shown;
}

} // namespace cards::tienlen::frames
