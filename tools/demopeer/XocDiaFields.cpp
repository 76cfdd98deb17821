/*
 * Reads the Xóc Đĩa generators of a scenario into writers that fill frames later. Three of the
 * writers work together through the session's stakes: a match start empties the list, a bet echo
 * adds one stake, and an unbet echo gives them all back as one text and empties the list again.
 * What they write therefore depends on the order of commands on that connection. The board and the
 * payouts are fixed when the scenario is read.
 */
#include "tools/demopeer/XocDiaFields.h"

#include "tools/loopback/FrameReader.h"

#include <string>

namespace demopeer::xocdiafields {
namespace {

namespace xocdia = loopback::xocdia;
using loopback::Frame;

// The largest value of a signed byte, used as the limit for lists whose length is sent in one
// byte.
constexpr size_t kLongestByteCount = 127;

// A missing key gives 0 without a range check. Where a key is required, the caller's object check
// has already made sure of it.
int SmallInt(const LocatedJson& json, const Json& object, const std::string& field, const char* key, int lowest,
             int highest) {
    return object.contains(key)
               ? static_cast<int>(json.Integer(object[key], LocatedJson::Member(field, key), lowest, highest))
               : 0;
}

} // namespace

// Both parts are optional, and an empty object gives a board with no stakes and no history. The
// history keeps the scenario's order, oldest first.
xocdia::Board ReadBoard(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(value, field, {"stakes", "history"});
    xocdia::Board board;
    if (object.contains("stakes")) {
        const std::string stakesField = LocatedJson::Member(field, "stakes");
        const Json& list = json.List(object["stakes"], stakesField, kLongestByteCount);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string item = LocatedJson::Element(stakesField, i);
            const Json& entry = json.Object(list[i], item, {"seat", "stakes"}, {"seat", "stakes"});
            board.entries.push_back({SmallInt(json, entry, item, "seat", -128, 127),
                                     json.Text(entry["stakes"], LocatedJson::Member(item, "stakes"))});
        }
    }
    if (object.contains("history")) {
        const std::string historyField = LocatedJson::Member(field, "history");
        const Json& list = json.List(object["history"], historyField, kLongestByteCount);
        for (size_t i = 0; i < list.size(); ++i) {
            board.results.push_back(
                static_cast<int>(json.Integer(list[i], LocatedJson::Element(historyField, i), 0, 4)));
        }
    }
    return board;
}

// The stakes are cleared when the frame is written, not when the scenario is read, so every match
// start on a connection begins with an empty list.
cardfields::Writer ReadStartMatch(const LocatedJson& json, const Json& value, const std::string& field) {
    return [board = ReadBoard(json, value, field)](Frame& frame, PeerSession& session) {
        session.stakes.clear(); // a new match: nothing staked yet
        xocdia::WriteStartMatch(frame, board);
    };
}

cardfields::Writer ReadBetEcho(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(value, field, {"unit"}, {"unit"});
    const int64_t unit = json.Integer(object["unit"], LocatedJson::Member(field, "unit"), 1, 1'000'000'000);
    // The unit is 64 bits wide, so the product is too: 5 units of 1000 at gate 1 give "5000-1",
    // and a short times the largest unit, about 3.3e13, still fits.
    return [unit](Frame& frame, PeerSession& session) {
        std::string stake;
        try {
            // The units come before the gate in the request. The stake is stored only after both
            // reads succeed, so a request that is too short adds nothing to the session.
            loopback::FrameReader bet(session.request);
            const int units = bet.Short();
            const int gate = bet.Byte();
            stake = std::to_string(units * unit) + "-" + std::to_string(gate);
            session.stakes.push_back(stake);
        } catch (const loopback::FrameError&) {
            // No BET being answered (the scenario's own check): no stake.
        }
        // The text is written even when it is empty, so the frame keeps this field and whatever
        // follows stays in its position.
        frame.Ascii(stake);
    };
}

cardfields::Writer ReadUnbetEcho(const LocatedJson& json, const Json& value, const std::string& field) {
    if (!value.is_boolean() || !value.get<bool>())
        json.Fail(field, "takes true");
    return [](Frame& frame, PeerSession& session) {
        std::string given;
        // The separator goes in front of every stake but the first: "5000-1" and "2000-0" become
        // "5000-1;2000-0". With no stakes the text is empty.
        for (const std::string& stake : session.stakes)
            given += (given.empty() ? "" : ";") + stake;
        // What has been given back must not be given back twice; a second withdrawal with no bet
        // between them gets an empty text.
        session.stakes.clear();
        frame.Ascii(given);
    };
}

// "special" may be left out and is then 0, and without "payouts" the list is empty. A payout's
// money may be negative and can use the full range of 32 bits.
cardfields::Writer ReadDivideChip(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(value, field, {"result", "gate", "special", "payouts"}, {"result", "gate"});
    const int result = SmallInt(json, object, field, "result", 0, 4);
    const int gate = SmallInt(json, object, field, "gate", 0, 1);
    const int special = SmallInt(json, object, field, "special", 0, 5);
    std::vector<xocdia::Payout> payouts;
    if (object.contains("payouts")) {
        const std::string payoutsField = LocatedJson::Member(field, "payouts");
        const Json& list = json.List(object["payouts"], payoutsField, kLongestByteCount);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string item = LocatedJson::Element(payoutsField, i);
            const Json& entry = json.Object(list[i], item, {"seat", "money"}, {"seat", "money"});
            payouts.push_back({SmallInt(json, entry, item, "seat", -128, 127),
                               static_cast<int32_t>(json.Integer(entry["money"], LocatedJson::Member(item, "money"),
                                                                 INT32_MIN, INT32_MAX))});
        }
    }
    // The payouts are copied into the writer, which is used long after this call has returned.
    return [=](Frame& frame, PeerSession&) { xocdia::WriteDivideChip(frame, result, gate, special, payouts); };
}

} // namespace demopeer::xocdiafields
