#include "tools/demopeer/CardTableFields.h"

#include "tools/demopeer/XocDiaFields.h"
#include "tools/loopback/CardTableFrames.h"
#include "tools/loopback/FrameReader.h"
#include "tools/loopback/XocDiaFrames.h"

#include <limits>
#include <string_view>
#include <vector>

namespace demopeer::cardfields {
namespace {

namespace cardtable = loopback::cardtable;
using loopback::Frame;

constexpr size_t kLongestByteCount = 127;

std::string Member(const std::string& field, const char* key) {
    return LocatedJson::Member(field, key);
}

int SmallInt(const LocatedJson& json, const Json& object, const std::string& field, const char* key, int fallback,
             int lowest = -128, int highest = 127) {
    return object.contains(key) ? static_cast<int>(json.Integer(object[key], Member(field, key), lowest, highest))
                                : fallback;
}

int64_t Money(const LocatedJson& json, const Json& object, const std::string& field, const char* key) {
    return object.contains(key) ? json.Integer(object[key], Member(field, key), std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int64_t>::max())
                                : 0;
}

bool FlagOf(const LocatedJson& json, const Json& object, const std::string& field, const char* key) {
    return object.contains(key) && json.Flag(object[key], Member(field, key));
}

std::string AsciiOf(const LocatedJson& json, const Json& object, const std::string& field, const char* key) {
    if (!object.contains(key)) {
        return "";
    }
    const std::string& text = json.Text(object[key], Member(field, key));
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) {
            json.Fail(Member(field, key), "takes 7-bit ASCII text");
        }
    }
    return text;
}

// {"seat": 1, "name": "lan", "id": 7, "gold": 80000, "second": 0, "owner": true, "avatar": "", "male": true,
// "level": 3, "score": 0}; without a name the seat is empty.
cardtable::Player ReadPlayer(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(
        value, field, {"seat", "name", "id", "gold", "second", "owner", "avatar", "male", "level", "score"}, {"seat"});
    cardtable::Player player;
    player.seat = SmallInt(json, object, field, "seat", 0);
    player.nickName = AsciiOf(json, object, field, "name");
    player.id = Money(json, object, field, "id");
    player.gold = Money(json, object, field, "gold");
    player.second = Money(json, object, field, "second");
    player.score = Money(json, object, field, "score");
    player.owner = FlagOf(json, object, field, "owner") ? 1 : 0;
    player.avatar = AsciiOf(json, object, field, "avatar");
    player.male = object.contains("male") && !json.Flag(object["male"], Member(field, "male")) ? 0 : 1;
    player.level = SmallInt(json, object, field, "level", 1);
    return player;
}

// [{"seat": 0, "cards": [..]}, {"seat": 1, "faceDown": 13}, {"seat": -1, "cards": [..]}]: one zone per seat.
std::vector<cardtable::BoardEntry> ReadBoard(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<cardtable::BoardEntry> board;
    const Json& list = json.List(value, field, kLongestByteCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string item = LocatedJson::Element(field, i);
        const Json& entry = json.Object(list[i], item, {"seat", "cards", "faceDown", "kind"}, {"seat"});
        cardtable::BoardEntry seat;
        seat.seat = SmallInt(json, entry, item, "seat", 0);
        const int kind = SmallInt(json, entry, item, "kind", 1);
        if (entry.contains("cards")) {
            seat.zones.push_back(cardtable::BoardZone::Cards(Cards(json, entry["cards"], Member(item, "cards")), kind));
        }
        if (entry.contains("faceDown")) {
            seat.zones.push_back({kind, SmallInt(json, entry, item, "faceDown", 0, 0, 127), {}});
        }
        board.push_back(std::move(seat));
    }
    return board;
}

} // namespace

std::vector<int> Cards(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<int> cards;
    const Json& list = json.List(value, field, 52);
    for (size_t i = 0; i < list.size(); ++i) {
        cards.push_back(static_cast<int>(json.Integer(list[i], LocatedJson::Element(field, i), 0, 51)));
    }
    return cards;
}

// The cards of the command being answered: a byte list, or the one card of a play of mode 1; none when the
// request holds neither.
std::vector<int> RequestCards(const PeerSession& session) {
    try {
        loopback::FrameReader reader(session.request);
        if (reader.Remaining() == 1) {
            return {reader.Byte()};
        }
        return reader.Remaining() > 1 ? reader.ByteList() : std::vector<int>{};
    } catch (const loopback::FrameError&) {
        return {};
    }
}

Writer ReadTableData(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object =
        json.Object(value, field, {"mySeat", "playing", "states", "state", "turn", "players", "board", "dice"});
    cardtable::TableData table;
    table.mySeat = SmallInt(json, object, field, "mySeat", 0);
    table.playing = FlagOf(json, object, field, "playing");
    if (object.contains("states")) {
        const std::string& states = json.Text(object["states"], Member(field, "states"));
        if (states == "tienlen") {
            table.states = cardtable::TienLenStates();
        } else if (states == "phom") {
            table.states = cardtable::PhomStates();
        } else if (states == "xocdia") {
            table.states = loopback::xocdia::XocDiaStates();
        } else {
            json.Fail(Member(field, "states"), "knows the states \"tienlen\", \"phom\" and \"xocdia\" only");
        }
    }
    table.state = SmallInt(json, object, field, "state", 0);
    if (object.contains("turn")) {
        const std::string turnField = Member(field, "turn");
        const Json& turn = json.Object(object["turn"], turnField, {"seat", "seconds", "elapsed"}, {"seat", "seconds"});
        table.turnSeat = SmallInt(json, turn, turnField, "seat", -1);
        table.turnSeconds = SmallInt(json, turn, turnField, "seconds", 0, 0, 32767);
        table.turnElapsed = SmallInt(json, turn, turnField, "elapsed", 0, 0, 32767);
    }
    if (object.contains("players")) {
        const std::string playersField = Member(field, "players");
        const Json& list = json.List(object["players"], playersField, kLongestByteCount);
        for (size_t i = 0; i < list.size(); ++i) {
            table.players.push_back(ReadPlayer(json, list[i], LocatedJson::Element(playersField, i)));
        }
    }
    if (object.contains("board")) {
        table.board = ReadBoard(json, object["board"], Member(field, "board"));
    }
    if (object.contains("dice")) {
        // The Xóc Đĩa table closes its data with its own board, always.
        return [table, board = xocdiafields::ReadBoard(json, object["dice"], Member(field, "dice"))](
                   Frame& frame, PeerSession&) { loopback::xocdia::WriteTableData(frame, table, board); };
    }
    return [table](Frame& frame, PeerSession&) { cardtable::WriteTableData(frame, table); };
}

Writer ReadStartMatch(const LocatedJson& json, const Json& value, const std::string& field) {
    return [board = ReadBoard(json, value, field)](Frame& frame, PeerSession&) {
        cardtable::WriteStartMatch(frame, board);
    };
}

Writer ReadSeat(const LocatedJson& json, const Json& value, const std::string& field) {
    return [player = ReadPlayer(json, value, field)](Frame& frame, PeerSession&) {
        cardtable::WriteSeatChange(frame, player);
    };
}

Writer ReadMove(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(value, field, {"seat", "cards"}, {"seat", "cards"});
    const int seat = SmallInt(json, object, field, "seat", 0);
    if (object["cards"].is_string()) {
        if (json.Text(object["cards"], Member(field, "cards")) != "request") {
            json.Fail(Member(field, "cards"), "takes a list of card ids or \"request\"");
        }
        return [seat](Frame& frame, PeerSession& session) { cardtable::WriteMove(frame, RequestCards(session), seat); };
    }
    return [seat, cards = Cards(json, object["cards"], Member(field, "cards"))](Frame& frame, PeerSession&) {
        cardtable::WriteMove(frame, cards, seat);
    };
}

Writer ReadResults(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<cardtable::Result> results;
    const Json& list = json.List(value, field, kLongestByteCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string item = LocatedJson::Element(field, i);
        const Json& entry = json.Object(list[i], item, {"seat", "place", "money"}, {"seat", "place"});
        results.push_back({SmallInt(json, entry, item, "seat", 0), SmallInt(json, entry, item, "place", 0),
                           Money(json, entry, item, "money")});
    }
    return [results](Frame& frame, PeerSession&) { cardtable::WriteGameOver(frame, results); };
}

} // namespace demopeer::cardfields
