/*
 * Decodes the messages of a card table into plain values, field by field in wire order. The
 * message is a cursor that each read moves on, so a read left out or swapped shifts every field
 * after it. The table data is spread over several functions, which the caller must run in sequence
 * on the same message: ReadStateTable, ReadTableSection, SkipMatchPoints, then the board. Repeated
 * groups take their length from ReadCount, and nothing here touches the state of a table.
 */
#include "games/cards/CardTableFrames.h"

#include "core/net/IncomingMessage.h"
#include "platform/engine/Log.h"

#include <string>

namespace cards::frames {
namespace {

// Reads one button of a game state. A flag is true for the byte 1 alone, and fromServer marks the
// button apart from the ones the client adds itself.
StateButtonDef ReadButton(core::IncomingMessage& message) {
    StateButtonDef button;
    button.position = message.ReadByte();
    button.code = message.ReadAsciiString();
    button.name = message.ReadUnicodeString();
    button.flagA = message.ReadByte() == 1;
    button.flagB = message.ReadByte() == 1;
    button.fromServer = true;
    return button;
}

// Each field is read in its own statement because C++ leaves the order of evaluating function
// arguments open; passing the reads straight to a constructor could mix up the fields. The order
// differs from ReadSeatChange, so the two can't share one reader.
PlayerEntry ReadTablePlayer(core::IncomingMessage& message) {
    PlayerEntry entry;
    entry.svSlot = message.ReadByte();
    entry.playerId = message.ReadLong();
    entry.nickName = message.ReadAsciiString();
    entry.avatarId = message.ReadShort();
    entry.avatar = message.ReadAsciiString();
    entry.male = message.ReadByte();
    entry.chip = message.ReadLong();
    entry.star = message.ReadLong();
    entry.score = message.ReadLong();
    entry.level = message.ReadByte();
    entry.owner = message.ReadByte();
    return entry;
}

} // namespace

int ReadCount(core::IncomingMessage& message) {
    const int count = message.ReadByte();
    // A negative byte becomes 0, so the loops run no rounds and the vector sizes made from it stay
    // valid. A byte of -1 gives 0, and the largest count is 127.
    return count > 0 ? count : 0;
}

StateTable ReadStateTable(core::IncomingMessage& message) {
    StateTable table;
    const int count = ReadCount(message);
    for (int i = 0; i < count; ++i) {
        GameStateDef state;
        state.id = message.ReadByte();
        state.code = message.ReadAsciiString();
        state.mode = message.ReadByte();
        // Each state carries its own button count, and a state with none simply goes on to the
        // next state.
        const int buttons = ReadCount(message);
        for (int b = 0; b < buttons; ++b) {
            state.buttons.push_back(ReadButton(message));
        }
        table.states.push_back(std::move(state));
    }
    table.currentStateId = message.ReadByte();
    return table;
}

TableSection ReadTableSection(core::IncomingMessage& message) {
    TableSection table;
    table.mySvSlot = message.ReadByte();
    table.playing = message.ReadByte() == 1;
    const int count = ReadCount(message);
    for (int i = 0; i < count; ++i) {
        table.players.push_back(ReadTablePlayer(message));
    }
    table.turnSvSlot = message.ReadByte();
    table.turnSeconds = message.ReadShort();
    table.turnElapsed = message.ReadShort();
    table.stateId = message.ReadByte();
    return table;
}

// The values are dropped, but they must be read: the board section follows them in the table data.
// Three entries move the message on by three pairs of a byte and an int.
void SkipMatchPoints(core::IncomingMessage& message) {
    const int count = ReadCount(message);
    for (int i = 0; i < count; ++i) {
        message.ReadByte();
        message.ReadInt();
    }
}

PlayerEntry ReadSeatChange(core::IncomingMessage& message) {
    PlayerEntry entry;
    entry.nickName = message.ReadAsciiString();
    entry.svSlot = message.ReadByte();
    entry.chip = message.ReadLong();
    entry.score = message.ReadLong();
    entry.level = message.ReadByte();
    entry.avatarId = message.ReadShort();
    entry.avatar = message.ReadAsciiString();
    entry.male = message.ReadByte();
    entry.owner = message.ReadByte();
    entry.playerId = message.ReadLong();
    entry.star = message.ReadLong();
    return entry;
}

Turn ReadTurn(core::IncomingMessage& message) {
    Turn turn;
    turn.svSlot = message.ReadByte();
    turn.seconds = message.ReadShort();
    turn.elapsed = message.ReadShort();
    return turn;
}

Kick ReadKick(core::IncomingMessage& message) {
    Kick kick;
    kick.code = message.ReadByte();
    kick.message = message.ReadUnicodeString();
    return kick;
}

PlayerAttr ReadPlayerAttr(core::IncomingMessage& message) {
    PlayerAttr attr;
    attr.svSlot = message.ReadByte();
    attr.attribute = message.ReadAsciiString();
    attr.value = message.ReadAsciiString();
    attr.kind = message.ReadByte();
    return attr;
}

GameOver ReadGameOver(core::IncomingMessage& message) {
    GameOver over;
    const int count = ReadCount(message);
    for (int i = 0; i < count; ++i) {
        GameOver::Entry entry;
        entry.svSlot = message.ReadByte();
        entry.place = message.ReadByte();
        entry.money = message.ReadLong();
        over.entries.push_back(entry);
    }
    over.text = message.ReadUnicodeString();
    return over;
}

// The amounts have to be read one after another to reach the wanted one. With index 2 in a list of
// five, three amounts are read, the third is returned and two stay unread. An index outside the
// list reads nothing beyond the count.
std::optional<std::int32_t> ReadBetAmountAt(core::IncomingMessage& message, std::int32_t index) {
    const int count = ReadCount(message);
    if (index < 0 || index >= count) {
        return std::nullopt;
    }
    std::int32_t amount = 0;
    for (int i = 0; i <= index; ++i) {
        amount = message.ReadInt();
    }
    return amount;
}

// Keeps the order and any duplicates of the valid ids. A bad id is dropped and logged rather than
// failing the list, so the result may be shorter than `items`.
std::vector<int> CardIdsOnly(const std::vector<int>& items, const char* where) {
    std::vector<int> cards;
    cards.reserve(items.size());
    for (int item : items) {
        if (IsCardId(item)) {
            cards.push_back(item);
        } else {
            engine::Log::Warning(std::string(where) + ": no card has the id " + std::to_string(item));
        }
    }
    return cards;
}

std::vector<BoardEntry> ReadBoard(core::IncomingMessage& message) {
    // The entries are created at full length first and then filled in place through references.
    std::vector<BoardEntry> board(static_cast<std::size_t>(ReadCount(message)));
    for (BoardEntry& entry : board) {
        entry.svSlot = message.ReadByte();
        entry.zones.resize(static_cast<std::size_t>(ReadCount(message)));
        for (BoardZone& zone : entry.zones) {
            zone.kind = message.ReadByte();
            zone.count = message.ReadByte();
            // A count of 5 stands for five face-down cards and no list follows it. A negative
            // count is followed by the list, and it stays negative in the zone, so the number of
            // shown cards is the size of `cards`.
            if (zone.count < 0) {
                zone.cards = message.ReadByteList();
            }
        }
    }
    return board;
}

ShownCards ReadShownCards(core::IncomingMessage& message) {
    ShownCards shown;
    shown.svSlot = message.ReadByte();
    shown.cards = message.ReadByteList();
    return shown;
}

// Walks over the whole reply to reach its last byte. The reads whose results are dropped do the
// work here: one missing or of the wrong type would take the flag from another place in the
// message.
bool ReadProfileFriendFlag(core::IncomingMessage& m) {
    m.ReadAsciiString();
    m.ReadUnicodeString();
    m.ReadAsciiString();
    m.ReadByte();
    m.ReadAsciiString();
    m.ReadUnicodeString();
    m.ReadLong();
    m.ReadLong();
    for (int i = 0; i < 4; ++i) {
        m.ReadAsciiString();
    }
    m.ReadByte();
    m.ReadAsciiString();
    m.ReadUnicodeString();
    m.ReadAsciiString();
    m.ReadUnicodeString();
    m.ReadLong();
    // ReadCount stands in the loop's initialiser, so it is read once, and the loop counts down
    // from it; the next two lists work the same way.
    for (int i = ReadCount(m); i > 0; --i) {
        m.ReadAsciiString();
        m.ReadAsciiString();
    }
    for (int i = ReadCount(m); i > 0; --i) {
        m.ReadAsciiString();
        m.ReadUnicodeString();
        m.ReadUnicodeString();
        m.ReadAsciiString();
        m.ReadUnicodeString();
        m.ReadAsciiString();
    }
    for (int i = ReadCount(m); i > 0; --i) {
        m.ReadAsciiString();
        m.ReadUnicodeString();
        m.ReadUnicodeString();
        m.ReadInt();
        m.ReadInt();
        m.ReadInt();
        m.ReadShort();
        m.ReadLong();
        m.ReadLong();
        m.ReadLong();
    }
    return m.ReadByte() == 1;
}

} // namespace cards::frames
