/*
 * Writes a Xóc Đĩa table's messages field by field into the caller's Frame. The fields carry no
 * names, so the order of the calls is the format. Table data and match start both end with the
 * same board block.
 */
#include "tools/loopback/XocDiaFrames.h"

namespace loopback::xocdia {

void WriteTableData(Frame& frame, const cardtable::TableData& table, const Board& board) {
    cardtable::WriteTableHead(frame, table);
    WriteBoard(frame, board);
}

void WriteBoard(Frame& frame, const Board& board) {
    // Each list is preceded by its count, so an empty board still writes two zero counts.
    frame.Byte(static_cast<int>(board.entries.size()));
    for (const BoardEntry& entry : board.entries) {
        frame.Byte(entry.seat).Unicode(entry.stakes).Byte(0);
    }
    frame.Byte(static_cast<int>(board.results.size()));
    for (int result : board.results) {
        frame.Byte(result);
    }
}

void WriteStartMatch(Frame& frame, const Board& board) {
    cardtable::WriteMatchPoints(frame, {});
    WriteBoard(frame, board);
}

void WriteDivideChip(Frame& frame, int result, int gateId, int viId, const std::vector<Payout>& payouts) {
    frame.Byte(result).Byte(gateId).Byte(viId).Byte(static_cast<int>(payouts.size()));
    for (const Payout& payout : payouts) {
        frame.Byte(payout.seat).Int(payout.money);
    }
}

// The units arrive as an int but leave as an int16, so they must stay within -32768 to 32767.
void WriteSideBet(Frame& frame, int kind, int seat, int units, int gate) {
    frame.Byte(kind).Byte(seat).Short(units).Byte(gate);
}

void WriteSeatProfile(Frame& frame, bool isFriend) {
    // The friend flag is found by position: 21 empty or zero fields precede it, and dropping one
    // would shift it.
    frame.Ascii("").Unicode("").Ascii("").Byte(0).Ascii("").Unicode("").Long(0).Long(0);
    frame.Ascii("").Ascii("").Ascii("").Ascii("").Byte(0).Ascii("").Unicode("").Ascii("").Unicode("").Long(0);
    frame.Byte(0).Byte(0).Byte(0).Byte(isFriend ? 1 : 0);
}

// Builds a new list on each call, so a caller can change its own.
std::vector<cardtable::GameState> XocDiaStates() {
    return {{2, "shake", 0, {}}, {3, "bet", 0, {}}, {4, "sellGate", 0, {}}, {5, "buyGate", 0, {}}};
}

} // namespace loopback::xocdia
