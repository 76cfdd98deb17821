/*
 * Turns a JSON list of one-key objects into a list of closures that write a frame's fields in the
 * same order. The work is split in two: `Read` looks each key up in `kKinds` and calls its reader,
 * which checks the value and throws at once, while the closure it returns keeps the converted
 * value for later. `WriteTo` then runs the closures, as often as a frame is needed, without the
 * JSON. Of the readers defined here only the one for `currentPath` uses the session when it
 * writes; the others produce the same fields for every client.
 */
#include "tools/demopeer/FieldList.h"

#include "tools/demopeer/CardTableFields.h"
#include "tools/demopeer/PhomFields.h"
#include "tools/demopeer/XocDiaFields.h"
#include "tools/loopback/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace demopeer {
namespace {

using loopback::Frame;
using Writer = std::function<void(Frame&, PeerSession&)>;

// The widest counts the client reads: signed 16-bit counts, and signed bytes where a byte counts.
constexpr size_t kLongestList = 32767;
// 127 and not 255, because a count the client reads as a signed byte would turn negative from 128
// on.
constexpr size_t kLongestByteCount = 127;

// The length is counted in UTF-16 units after conversion, not in the UTF-8 bytes of the JSON text:
// "Khách" is 6 bytes but 5 units. Exactly 32767 units still pass.
std::string UnicodeText(const LocatedJson& json, const Json& value, const std::string& field) {
    const std::string& text = json.Text(value, field);
    if (loopback::Utf8ToUtf16(text).size() > kLongestList)
        json.Fail(field, "is longer than the 32767 UTF-16 units a unicode string can carry");
    return text;
}

// The cast to unsigned char matters where plain char is signed: the bytes of a non-ASCII letter
// would be negative there and slip under 0x7F. Once that test has passed, one byte is one
// character, so the 255 limit holds for both.
std::string AsciiText(const LocatedJson& json, const Json& value, const std::string& field) {
    const std::string& text = json.Text(value, field);
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
        json.Fail(field, "takes 7-bit ASCII text; use \"unicode\" for " + value.dump());
    if (text.size() > 255)
        json.Fail(field, "is longer than the 255 bytes an ASCII string can carry");
    return text;
}

// The range joins the signed and the unsigned spelling of a byte, so 200 and -56 are both taken,
// while 256 and -129 fail when the list is read.
Writer ReadByte(const LocatedJson& json, const Json& value, const std::string& field) {
    int value8 = static_cast<int>(json.Integer(value, field, -128, 255));
    return [value8](Frame& frame, PeerSession&) { frame.Byte(value8); };
}

// As with `ReadByte`, both spellings are taken: -32768 to 65535.
Writer ReadShort(const LocatedJson& json, const Json& value, const std::string& field) {
    int value16 = static_cast<int>(json.Integer(value, field, -32768, 65535));
    return [value16](Frame& frame, PeerSession&) { frame.Short(value16); };
}

// Unsigned spellings of 32-bit values are kept as their bit pattern.
Writer ReadInt(const LocatedJson& json, const Json& value, const std::string& field) {
    // The value passes through uint32_t so that both spellings end in the same int32_t: 4294967295
    // becomes -1, and so does -1 itself. That is why the accepted range runs from the lowest
    // signed to the highest unsigned value.
    auto value32 = static_cast<int32_t>(static_cast<uint32_t>(
        json.Integer(value, field, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max())));
    return [value32](Frame& frame, PeerSession&) { frame.Int(value32); };
}

// Unlike the narrower kinds this one takes only the signed spelling, since `Integer` itself works
// in int64_t: 9223372036854775808 is refused, not wrapped to a negative number.
Writer ReadLong(const LocatedJson& json, const Json& value, const std::string& field) {
    int64_t value64 =
        json.Integer(value, field, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return [value64](Frame& frame, PeerSession&) { frame.Long(value64); };
}

// The text is captured by value, as in the other readers here, because the closure may run after
// the parsed JSON is gone.
Writer ReadUnicode(const LocatedJson& json, const Json& value, const std::string& field) {
    return [text = UnicodeText(json, value, field)](Frame& frame, PeerSession&) { frame.Unicode(text); };
}

Writer ReadAscii(const LocatedJson& json, const Json& value, const std::string& field) {
    return [text = AsciiText(json, value, field)](Frame& frame, PeerSession&) { frame.Ascii(text); };
}

// A bad item is reported under its own path, such as `bytes[3]` below the field, and not under the
// list. An empty list is accepted and handed on as such.
Writer ReadBytes(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<int> items;
    const Json& list = json.List(value, field, kLongestList);
    for (size_t i = 0; i < list.size(); ++i)
        items.push_back(static_cast<int>(json.Integer(list[i], LocatedJson::Element(field, i), -128, 255)));
    return [items](Frame& frame, PeerSession&) { frame.ByteList(items); };
}

// Two limits apply: one on the number of strings, and one that `UnicodeText` puts on the length of
// each of them.
Writer ReadStrings(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<std::string> items;
    const Json& list = json.List(value, field, kLongestList);
    for (size_t i = 0; i < list.size(); ++i)
        items.push_back(UnicodeText(json, list[i], LocatedJson::Element(field, i)));
    return [items](Frame& frame, PeerSession&) { frame.StringList(items); };
}

// The bet levels of a game: [n: byte], n amounts (int32), then n enabled flags (int32, 1 or 0). An item is an
// amount, enabled, or {"amount": 1000, "enabled": false}.
Writer ReadBets(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<std::pair<int32_t, bool>> bets;
    const Json& list = json.List(value, field, kLongestByteCount);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string item = LocatedJson::Element(field, i);
        constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
        // Anything but an object is read as a bare amount, so a text or a list ends in the message
        // of `Integer` about whole numbers. A bare amount is an enabled bet.
        if (!list[i].is_object()) {
            bets.emplace_back(static_cast<int32_t>(json.Integer(list[i], item, 0, kHighest)), true);
            continue;
        }
        const Json& bet = json.Object(list[i], item, {"amount", "enabled"}, {"amount"});
        // A missing "enabled" counts as true. The `contains` test has to come first, because `[]`
        // on a const object needs the key to be there.
        bool enabled = !bet.contains("enabled") || json.Flag(bet["enabled"], LocatedJson::Member(item, "enabled"));
        bets.emplace_back(
            static_cast<int32_t>(json.Integer(bet["amount"], LocatedJson::Member(item, "amount"), 0, kHighest)),
            enabled);
    }
    // Two passes, since the client expects all amounts before the first flag. For [100, {"amount":
    // 1000, "enabled": false}] the fields are 2, 100, 1000, 1, 0.
    return [bets](Frame& frame, PeerSession&) {
        frame.Byte(static_cast<int>(bets.size()));
        for (const auto& bet : bets)
            frame.Int(bet.first);
        for (const auto& bet : bets)
            frame.Int(bet.second ? 1 : 0);
    };
}

// One table after its checks. The numbers are held as int, although they go out as a short and
// bytes; `ReadTables` has already limited them to what those can carry.
struct TableRow {
    int id = 0;
    std::string name;
    int type = 0;
    int bet = 0;
    int seated = 0;
    bool waiting = false;
    bool locked = false;
};

// The tables of a zone: [n: int32], then per table [id: int16][name: unicode][type: byte][bet index: byte]
// [seated: byte][waiting: byte][locked: byte].
Writer ReadTables(const LocatedJson& json, const Json& value, const std::string& field) {
    std::vector<TableRow> rows;
    // The list is held to 32767 tables even though its count goes out as an int32.
    const Json& list = json.List(value, field, kLongestList);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string item = LocatedJson::Element(field, i);
        const Json& table =
            json.Object(list[i], item, {"id", "name", "type", "bet", "seated", "waiting", "locked"}, {"id", "bet"});
        auto member = [&](const char* key) { return LocatedJson::Member(item, key); };
        // An absent key gives 0. The top is 127, so that the value stays positive when it is read
        // as a signed byte.
        auto byteOf = [&](const char* key) {
            return table.contains(key) ? static_cast<int>(json.Integer(table[key], member(key), 0, 127)) : 0;
        };
        TableRow row;
        // "id" and "bet" are required keys, so `Object` has already thrown if either is missing
        // and neither needs a `contains` test. The others are optional and do.
        row.id = static_cast<int>(json.Integer(table["id"], member("id"), 0, 32767));
        row.name = table.contains("name") ? UnicodeText(json, table["name"], member("name")) : "";
        row.type = byteOf("type");
        row.bet = byteOf("bet");
        row.seated = byteOf("seated");
        row.waiting = table.contains("waiting") && json.Flag(table["waiting"], member("waiting"));
        row.locked = table.contains("locked") && json.Flag(table["locked"], member("locked"));
        rows.push_back(std::move(row));
    }
    return [rows](Frame& frame, PeerSession&) {
        frame.Int(static_cast<int32_t>(rows.size()));
        for (const TableRow& row : rows) {
            frame.Short(row.id).Unicode(row.name).Byte(row.type).Byte(row.bet).Byte(row.seated);
            frame.Byte(row.waiting ? 1 : 0).Byte(row.locked ? 1 : 0);
        }
    };
}

// The pots of the jackpot games: [g: byte], then per game [code: unicode][k: byte] and k pairs
// [bet: int32][pot: int32]. Written as {"slot_one": {"100": 5000000, "500": 25000000}, …}.
Writer ReadPots(const LocatedJson& json, const Json& value, const std::string& field) {
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Vectors of pairs and not maps, so that games and bets go out in the order of the scenario;
    // `Json` is the ordered kind and keeps that order.
    std::vector<std::pair<std::string, Pairs>> games;
    if (!value.is_object())
        json.Fail(field, "takes an object of games, each an object of bet: pot, not " + value.dump());
    if (value.size() > kLongestByteCount)
        json.Fail(field, "holds more than the 127 games a byte count carries");
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    for (const auto& [game, pots] : value.items()) {
        std::string gameField = LocatedJson::Member(field, game);
        if (!pots.is_object() || pots.size() > kLongestByteCount)
            json.Fail(gameField, "takes an object of at most 127 bet: pot pairs, such as {\"100\": 5000000}");
        Pairs pairs;
        for (const auto& [bet, pot] : pots.items()) {
            std::string potField = LocatedJson::Member(gameField, bet);
            int32_t betValue = 0;
            // The bet is a JSON key and thus a text, which must be a number to its last character:
            // "100" passes, "100x" stops short of the end, an empty key and "99999999999" give an
            // error code, and "-5" parses but is refused as negative.
            auto [end, error] = std::from_chars(bet.data(), bet.data() + bet.size(), betValue);
            if (error != std::errc() || end != bet.data() + bet.size() || betValue < 0)
                json.Fail(potField, "names a bet that is not a whole number");
            pairs.emplace_back(betValue, static_cast<int32_t>(json.Integer(pot, potField, 0, kHighest)));
        }
        // The game's name is wrapped in a `Json` so that it goes through the same length check as
        // a text value, with the game's own path in the message.
        games.emplace_back(UnicodeText(json, Json(game), gameField), std::move(pairs));
    }
    return [games](Frame& frame, PeerSession&) {
        frame.Byte(static_cast<int>(games.size()));
        for (const auto& [game, pairs] : games) {
            frame.Unicode(game).Byte(static_cast<int>(pairs.size()));
            for (const auto& [bet, pot] : pairs)
                frame.Int(bet).Int(pot);
        }
    };
}

// The client's current place: [n: byte][first level: ascii], then per level [code: ascii][title: unicode]
// [next level: ascii, empty after the last], then int32 and three int64 and a byte the client skips.
Writer ReadCurrentPath(const LocatedJson& json, const Json& value, const std::string& field) {
    // The value is only a switch and carries no data. False is refused, not taken as "leave the
    // field out", because a reader has to return a writer.
    if (!json.Flag(value, field))
        json.Fail(field, "takes true");
    // The place is looked up when the frame is written, so one scripted field gives each client
    // its own answer. For a place of "a", "b" the fields are 2, "a", then "a", "a", "b" and "b",
    // "b", "", then the zeros. With no place they are 0, "" and the zeros. The level's code serves
    // as its title too.
    return [](Frame& frame, PeerSession& session) {
        const std::vector<std::string>& levels = session.place;
        frame.Byte(static_cast<int>(levels.size()));
        frame.Ascii(levels.empty() ? "" : levels.front());
        for (size_t i = 0; i < levels.size(); ++i)
            frame.Ascii(levels[i]).Unicode(levels[i]).Ascii(i + 1 < levels.size() ? levels[i + 1] : "");
        frame.Int(0).Long(0).Long(0).Long(0).Byte(0);
    };
}

// Ties a JSON key to its reader. `read` writes nothing itself: it checks the value and returns the
// writer. It is a plain function pointer, which lets the table below be constexpr.
struct FieldKind {
    std::string_view name;
    Writer (*read)(const LocatedJson&, const Json&, const std::string&);
};

// A new kind needs only a reader with this signature and an entry here; the lookup and the error
// message both follow from the table. Names must differ, since the first match is taken.
constexpr FieldKind kKinds[] = {
    {"byte", ReadByte},
    {"short", ReadShort},
    {"int", ReadInt},
    {"long", ReadLong},
    {"unicode", ReadUnicode},
    {"ascii", ReadAscii},
    {"bytes", ReadBytes},
    {"strings", ReadStrings},
    {"bets", ReadBets},
    {"tables", ReadTables},
    {"pots", ReadPots},
    {"currentPath", ReadCurrentPath},
    {"tableData", cardfields::ReadTableData},
    {"startMatch", cardfields::ReadStartMatch},
    {"seat", cardfields::ReadSeat},
    {"move", cardfields::ReadMove},
    {"results", cardfields::ReadResults},
    {"phomMove", phomfields::ReadMove},
    {"setCards", phomfields::ReadSetCards},
    {"diceStart", xocdiafields::ReadStartMatch},
    {"divideChip", xocdiafields::ReadDivideChip},
    {"betEcho", xocdiafields::ReadBetEcho},
    {"unbetEcho", xocdiafields::ReadUnbetEcho},
};

// Joins the names in table order, with the comma put before each name but the first.
std::string KindNames() {
    std::string names;
    for (const FieldKind& kind : kKinds)
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

} // namespace

// Each item must hold exactly one key, because the key selects the reader: {} and {"int": 5,
// "byte": 1} both fail. To write two fields, the scenario gives two items.
FieldList FieldList::Read(const LocatedJson& json, const Json& list, const std::string& field) {
    FieldList fields;
    // Called only to make sure that this is a list. No length limit applies, as no count is
    // written for the fields themselves.
    json.List(list, field, std::numeric_limits<size_t>::max());
    for (size_t i = 0; i < list.size(); ++i) {
        std::string item = LocatedJson::Element(field, i);
        if (!list[i].is_object() || list[i].size() != 1)
            json.Fail(item, "takes one field such as {\"int\": 5}, not " + list[i].dump());
        auto entry = list[i].begin();
        const std::string& key = entry.key();
        const FieldKind* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                             [&](const FieldKind& candidate) { return candidate.name == key; });
        if (kind == std::end(kKinds))
            json.Fail(LocatedJson::Member(item, key), "is not a field kind (known: " + KindNames() + ")");
        // The path handed on includes the key, as in `reply[0].short`, which is also how the
        // parser recorded the value's line.
        fields.writers_.push_back(kind->read(json, entry.value(), LocatedJson::Member(item, key)));
    }
    return fields;
}

// The writers share one frame and one session, so a field lands right after the one before it, and
// a change one writer makes to the session is seen by those that follow.
void FieldList::WriteTo(Frame& frame, PeerSession& session) const {
    for (const Writer& write : writers_)
        write(frame, session);
}

} // namespace demopeer
