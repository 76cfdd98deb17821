#pragma once

#include "tools/demopeer/CardTableFields.h"

// The Phỏm table's generators of a scenario's field lists, written with the loopback's Phỏm layouts:
//
//     {"phomMove": {"cards": [21], "from": "deck", "to": {"seat": 0, "zone": "hand"}, "index": 3}}     MOVE
//     {"phomMove": {"cards": "request", "from": {"seat": 0, "zone": "hand"}, "to": {"seat": 0, "zone": "discards"}}}
//     {"setCards": [0, 13, 26]}                                                      SET_CARDS with the own hand
//
// A place of a move is "deck" or a seat's "hand", "melds" or "discards"; "request" moves the cards of the
// command being answered. The table data takes the Phỏm states with {"tableData": {"states": "phom", ...}}.
namespace demopeer::phomfields {

cardfields::Writer ReadMove(const LocatedJson& json, const Json& value, const std::string& field);
cardfields::Writer ReadSetCards(const LocatedJson& json, const Json& value, const std::string& field);

} // namespace demopeer::phomfields
