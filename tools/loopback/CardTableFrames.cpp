/*
 * Lays out the fields of the card table commands on a frame. The fields carry no names, so their
 * order and width are the format, and a change to either shifts everything after it. Lists are
 * preceded by their length, and the larger layouts are put together from the smaller ones. The
 * values are not checked here, so callers must keep them within the width they are written with.
 */
#include "tools/loopback/CardTableFrames.h"

namespace loopback::cardtable {
namespace {

// The current state follows the whole list. A state without buttons still writes a button count of
// 0, so the Phỏm list goes out as 5, then 2, "eat", 2, 0 and so on.
void WriteStates(Frame& frame, const std::vector<GameState>& states, int current) {
    frame.Byte(static_cast<int>(states.size()));
    for (const GameState& state : states) {
        frame.Byte(state.id).Ascii(state.code).Byte(state.mode).Byte(static_cast<int>(state.buttons.size()));
        for (const StateButton& button : state.buttons) {
            frame.Byte(button.position)
                .Ascii(button.action)
                .Unicode(button.label)
                .Byte(button.flagA)
                .Byte(button.flagB);
        }
    }
    frame.Byte(current);
}

} // namespace

void WriteTableData(Frame& frame, const TableData& table) {
    WriteTableHead(frame, table);
    // The board is present only while a match is played. The playing byte in the head tells the
    // reader whether to expect it, so both must come from the same flag.
    if (table.playing) {
        WriteBoard(frame, table.board);
    }
}

void WriteTableHead(Frame& frame, const TableData& table) {
    WriteStates(frame, table.states, table.currentState);
    frame.Byte(table.mySeat).Byte(table.playing ? 1 : 0).Byte(static_cast<int>(table.players.size()));
    for (const Player& p : table.players) {
        frame.Byte(p.seat).Long(p.id).Ascii(p.nickName).Short(p.avatarId).Ascii(p.avatar).Byte(p.male);
        frame.Long(p.gold).Long(p.second).Long(p.score).Byte(p.level).Byte(p.owner);
    }
    frame.Byte(table.turnSeat).Short(table.turnSeconds).Short(table.turnElapsed).Byte(table.state);
    WriteMatchPoints(frame, table.matchPoints);
}

// An empty list is a single 0 byte. One entry for seat 2 with value 50 is the byte 1, the byte 2
// and then 50 as an Int.
void WriteMatchPoints(Frame& frame, const std::vector<std::pair<int, int32_t>>& points) {
    frame.Byte(static_cast<int>(points.size()));
    for (const auto& [seat, value] : points) {
        frame.Byte(seat).Int(value);
    }
}

void WriteBoard(Frame& frame, const std::vector<BoardEntry>& board) {
    frame.Byte(static_cast<int>(board.size()));
    for (const BoardEntry& entry : board) {
        frame.Byte(entry.seat).Byte(static_cast<int>(entry.zones.size()));
        for (const BoardZone& zone : entry.zones) {
            frame.Byte(zone.kind).Byte(zone.count);
            // A negative count announces that the cards themselves follow. With a count of 9 only
            // the number goes out, and any cards held in the zone are left out.
            if (zone.count < 0) {
                frame.ByteList(zone.cards);
            }
        }
    }
}

void WriteStartMatch(Frame& frame, const std::vector<BoardEntry>& board) {
    // The empty list of points still writes its 0 byte, which has to stand before the board.
    WriteMatchPoints(frame, {});
    WriteBoard(frame, board);
}

// These are the same eleven fields as a player's in the table head, but in another order: the name
// comes first, and the id goes near the end. The two layouts cannot share one function.
void WriteSeatChange(Frame& frame, const Player& p) {
    frame.Ascii(p.nickName).Byte(p.seat).Long(p.gold).Long(p.score).Byte(p.level).Short(p.avatarId).Ascii(p.avatar);
    frame.Byte(p.male).Byte(p.owner).Long(p.id).Long(p.second);
}

// Only the seat is set and the rest keeps the defaults of Player, which gives WriteSeatChange a
// player with nothing but a seat.
Player LeftSeat(int seat) {
    Player left;
    left.seat = seat;
    return left;
}

void WriteTurn(Frame& frame, int seat, int seconds, int elapsed) {
    frame.Byte(seat).Short(seconds).Short(elapsed);
}

void WriteKick(Frame& frame, int code, const std::string& message) {
    frame.Byte(code).Unicode(message);
}

void WritePlayerAttr(Frame& frame, int seat, const std::string& attribute, const std::string& value, int kind) {
    frame.Byte(seat).Ascii(attribute).Ascii(value).Byte(kind);
}

// The text follows the results and is written even when the list is empty.
void WriteGameOver(Frame& frame, const std::vector<Result>& results, const std::string& text) {
    frame.Byte(static_cast<int>(results.size()));
    for (const Result& result : results) {
        frame.Byte(result.seat).Byte(result.place).Long(result.money);
    }
    frame.Unicode(text);
}

// The cards are followed by five single bytes, as in WritePhomMove, but only the first, the seat,
// varies; the other four are 0.
void WriteMove(Frame& frame, const std::vector<int>& cards, int seat) {
    frame.ByteList(cards).Byte(seat).Byte(0).Byte(0).Byte(0).Byte(0);
}

void WritePhomMove(Frame& frame, const std::vector<int>& cards, int fromSeat, int fromZone, int toSeat, int toZone,
                   int handIndex) {
    frame.ByteList(cards).Byte(fromSeat).Byte(fromZone).Byte(toSeat).Byte(toZone).Byte(handIndex);
}

// Three fixed bytes stand before the cards, so the list is not at the start of the frame as it is
// in a move.
void WriteSetCards(Frame& frame, const std::vector<int>& cards) {
    frame.Byte(0).Byte(0).Byte(-1).ByteList(cards);
}

void WriteShownCards(Frame& frame, int seat, const std::vector<int>& cards) {
    frame.Byte(seat).ByteList(cards);
}

void WriteBetAmounts(Frame& frame, const std::vector<int32_t>& amounts) {
    frame.Byte(static_cast<int>(amounts.size()));
    for (int32_t amount : amounts) {
        frame.Int(amount);
    }
    // A second list of the same length follows, all ones and without a count of its own: amounts
    // 1000 and 5000 go out as 2, 1000, 5000, 1, 1.
    for (size_t i = 0; i < amounts.size(); ++i) {
        frame.Int(1);
    }
}

void WriteRuleLines(Frame& frame, const std::vector<std::string>& lines) {
    // The number of lines is an Int here, while the other lists counted in these functions use one
    // byte.
    frame.Int(static_cast<int32_t>(lines.size()));
    for (const std::string& line : lines) {
        frame.Unicode(line);
    }
}

std::vector<GameState> PhomStates() {
    return {
        {2, "eat", 2, {}}, {3, "take", 2, {}}, {4, "remove", 1, {}}, {5, "drop", 2, {}}, {6, "wait", 2, {}},
    };
}

// State ids hold within one game only: 3 is "wait" here and "take" in the Phỏm list. The buttons
// give position, action and label, and their two flags keep the defaults.
std::vector<GameState> TienLenStates() {
    return {
        {2, "turn", 2, {{0, "unselect", "Bỏ chọn"}, {1, "fire", "Đánh"}, {2, "pass", "Bỏ lượt"}}},
        {3, "wait", 2, {}},
    };
}

} // namespace loopback::cardtable
