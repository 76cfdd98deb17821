#pragma once

#include "games/cards/GameStateDef.h"
#include "games/cards/TablePlayerRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {
class IncomingMessage;
}

// The frames every card table reads, each read whole into a value before a table acts on it, so a short frame
// (which throws core::MessageError) changes nothing. Field orders as the server writes them.
namespace cards::frames {

// The state table at the head of the table data: [count] count x ([id] [code: ascii] [mode] [buttons]
// buttons x ([position] [action: ascii] [label: unicode] [flagA] [flagB])), then [current state].
struct StateTable {
    std::vector<GameStateDef> states;
    std::int32_t currentStateId = 0;
};
StateTable ReadStateTable(core::IncomingMessage& message);

// One player of the table data or of a seat change, as the wire has it.
struct PlayerEntry {
    std::int32_t svSlot = 0;
    std::int64_t playerId = 0;
    std::string nickName;
    std::int32_t avatarId = 0;
    std::string avatar;
    std::int32_t male = 0;
    std::int64_t chip = 0;
    std::int64_t star = 0;
    std::int64_t score = 0;
    std::int32_t level = 0;
    std::int32_t owner = 0;

    // The record at a view seat; only the byte 1 makes a flag true.
    TablePlayerRecord ToRecord(std::int32_t viewSeat) const {
        return TablePlayerRecord(viewSeat, svSlot, playerId, nickName, avatarId, avatar, male == 1, chip, star, score,
                                 level, owner == 1);
    }
};

// The table section: [own seat] [playing] [players] players x ([seat] [id: int64] [nick: ascii] [avatar id:
// int16] [avatar: ascii] [male] [gold: int64] [second: int64] [score: int64] [level] [owner]), then [turn seat]
// [turn seconds: int16] [turn elapsed: int16] [state].
struct TableSection {
    std::int32_t mySvSlot = -1;
    bool playing = false;
    std::vector<PlayerEntry> players;
    std::int32_t turnSvSlot = -1;
    std::int32_t turnSeconds = 0;
    std::int32_t turnElapsed = 0;
    std::int32_t stateId = 0;
};
TableSection ReadTableSection(core::IncomingMessage& message);

// [count] count x ([seat] [points: int32]): read past; no table uses it.
void SkipMatchPoints(core::IncomingMessage& message);

// SLOT_IN_TABLE_CHANGED: [nick: ascii] [seat] [gold: int64] [score: int64] [level] [avatar id: int16] [avatar:
// ascii] [male] [owner] [id: int64] [second: int64]; the order differs from the table data's. An empty nickname
// means the seat was left.
PlayerEntry ReadSeatChange(core::IncomingMessage& message);

// SET_TURN: [seat; -2 the pre-match countdown] [seconds: int16] [elapsed: int16].
struct Turn {
    std::int32_t svSlot = 0;
    std::int32_t seconds = 0;
    std::int32_t elapsed = 0;
};
Turn ReadTurn(core::IncomingMessage& message);

// KICK_PLAYER: [code] [message: unicode].
struct Kick {
    std::int32_t code = 0;
    std::string message;
};
Kick ReadKick(core::IncomingMessage& message);

// SET_PLAYER_ATTR: [seat] [attribute: ascii] [value: ascii] [kind].
struct PlayerAttr {
    std::int32_t svSlot = 0;
    std::string attribute;
    std::string value;
    std::int32_t kind = 0;
};
PlayerAttr ReadPlayerAttr(core::IncomingMessage& message);

// GAMEOVER: [count] count x ([seat] [place] [money: int64]), then [text: unicode].
struct GameOver {
    struct Entry {
        std::int32_t svSlot = 0;
        std::int32_t place = 0;
        std::int64_t money = 0;
    };
    std::vector<Entry> entries;
    std::string text;
};
GameOver ReadGameOver(core::IncomingMessage& message);

// The board section of the table data and of START_MATCH: [entries] entries x ([seat] [zones] zones x ([kind]
// [count], then [cards: byte list] when the count is negative)). What a seat and a zone mean is the game's.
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

// SHOW_PLAYER_CARD: [seat] [cards: byte list].
struct ShownCards {
    std::int32_t svSlot = 0;
    std::vector<int> cards;
};
ShownCards ReadShownCards(core::IncomingMessage& message);

// The LIST_BET_AMT reply, [count] count x [amount: int32], read up to position `index`: the amount there, or
// none when the list is shorter.
std::optional<std::int32_t> ReadBetAmountAt(core::IncomingMessage& message, std::int32_t index);

// The PLAYER_PROFILE reply as a table reads it, for the friend flag at its end: [ascii] [unicode] [ascii] [byte]
// [ascii] [unicode] [int64] [int64] 4 x [ascii] [byte] [ascii] [unicode] [ascii] [unicode] [int64]; [count] count
// x ([ascii] [ascii]); [count] count x ([ascii] [unicode] [unicode] [ascii] [unicode] [ascii]); [count] count x
// ([ascii] [unicode] [unicode] [int32] [int32] [int32] [int16] [int64] [int64] [int64]); then [friend], where 1
// means the viewed player is the own player's friend. Every field before it is read past.
bool ReadProfileFriendFlag(core::IncomingMessage& message);

// A count on the wire: a signed byte, of which a negative one counts nothing.
int ReadCount(core::IncomingMessage& message);

// A card id is one byte 0 to 51.
inline bool IsCardId(int id) {
    return id >= 0 && id < 52;
}
// The list without the items that are no card id (each logged once with `where`).
std::vector<int> CardIdsOnly(const std::vector<int>& items, const char* where);

} // namespace cards::frames
