/*
 * Turns the scenario's JSON for a Phỏm card move or the player's own hand into writers that put
 * the fields on a frame later. The JSON is checked and converted once, while the scenario is read,
 * and the writers keep plain values from it. A move whose cards are "request" also needs the
 * session when it runs, because its cards come from the command being answered. The byte layouts
 * are left to the card table functions.
 */
#include "tools/demopeer/PhomFields.h"

#include "tools/loopback/CardTableFrames.h"

#include <array>
#include <string_view>
#include <utility>

namespace demopeer::phomfields {
namespace {

namespace cardtable = loopback::cardtable;
using loopback::Frame;

// The seat the wire gives the deck, and the zone it writes beside it.
constexpr int kDeckSeat = -1;
constexpr int kDeckZone = 0;

// The wire numbers have a gap ("discards" is 4, not 3), so a zone cannot be worked out from its
// position in this list.
constexpr std::array<std::pair<std::string_view, int>, 3> kZones{{{"hand", 1}, {"melds", 2}, {"discards", 4}}};

struct Place {
    int seat = kDeckSeat;
    int zone = kDeckZone;
};

// "deck" yields the defaults, seat -1 and zone 0. An object starts at seat 0, so a scenario cannot
// reach the deck by number. For example {"seat": 2, "zone": "melds"} becomes seat 2, zone 2.
Place ReadPlace(const LocatedJson& json, const Json& value, const std::string& field) {
    if (value.is_string()) {
        if (json.Text(value, field) != "deck") {
            json.Fail(field, "takes \"deck\" or {\"seat\": N, \"zone\": \"hand\", \"melds\" or \"discards\"}");
        }
        return {};
    }
    const Json& object = json.Object(value, field, {"seat", "zone"}, {"seat", "zone"});
    Place place;
    place.seat = static_cast<int>(json.Integer(object["seat"], LocatedJson::Member(field, "seat"), 0, 127));
    const std::string& zone = json.Text(object["zone"], LocatedJson::Member(field, "zone"));
    for (const auto& [name, wire] : kZones) {
        if (zone == name) {
            place.zone = wire;
            return place;
        }
    }
    json.Fail(LocatedJson::Member(field, "zone"), "takes \"hand\", \"melds\" or \"discards\"");
    return place;
}

} // namespace

cardfields::Writer ReadMove(const LocatedJson& json, const Json& value, const std::string& field) {
    const Json& object = json.Object(value, field, {"cards", "from", "to", "index"}, {"cards", "from", "to"});
    const Place from = ReadPlace(json, object["from"], LocatedJson::Member(field, "from"));
    const Place to = ReadPlace(json, object["to"], LocatedJson::Member(field, "to"));
    // The index is optional in the scenario but has its own byte in the layout, so 0 goes out when
    // it is left out.
    const int index =
        object.contains("index")
            ? static_cast<int>(json.Integer(object["index"], LocatedJson::Member(field, "index"), -128, 127))
            : 0;
    const std::string cardsField = LocatedJson::Member(field, "cards");
    if (object["cards"].is_string()) {
        if (json.Text(object["cards"], cardsField) != "request") {
            json.Fail(cardsField, "takes a list of card ids or \"request\"");
        }
        return [from, to, index](Frame& frame, PeerSession& session) {
            cardtable::WritePhomMove(frame, cardfields::RequestCards(session), from.seat, from.zone, to.seat, to.zone,
                                     index);
        };
    }
    // The cards are read here and moved into the writer, so each frame it writes carries the same
    // list.
    return [from, to, index, cards = cardfields::Cards(json, object["cards"], cardsField)](Frame& frame, PeerSession&) {
        cardtable::WritePhomMove(frame, cards, from.seat, from.zone, to.seat, to.zone, index);
    };
}

cardfields::Writer ReadSetCards(const LocatedJson& json, const Json& value, const std::string& field) {
    return [cards = cardfields::Cards(json, value, field)](Frame& frame, PeerSession&) {
        cardtable::WriteSetCards(frame, cards);
    };
}

} // namespace demopeer::phomfields
