#pragma once

#include "tools/demopeer/LocatedJson.h"
#include "tools/demopeer/PeerSession.h"
#include "tools/loopback/Frame.h"

#include <functional>
#include <string>
#include <vector>

// The card tables' generators of a scenario's field lists, written with the loopback's card-table layouts:
//
//     {"tableData": {"mySeat": 0, "states": "tienlen", "players": [{"seat": 0, "name": "khach_demo", "gold": 5000}]}}
//     {"startMatch": [{"seat": 0, "cards": [0, 13, 26]}, {"seat": 1, "faceDown": 13}]}
//     {"seat": {"seat": 2, "name": "lan", "gold": 80000}}       a player sits down; {"seat": {"seat": 2}} left
//     {"move": {"seat": 1, "cards": [2, 15]}}                   {"cards": "request"}: the cards the client fired
//     {"results": [{"seat": 0, "place": 1, "money": 1500}]}
namespace demopeer::cardfields {

// Writes its fields into the frame; a writer may keep what a later one needs in the session (the stakes of a round).
using Writer = std::function<void(loopback::Frame&, PeerSession&)>;

// A list of card ids, 0 to 51.
std::vector<int> Cards(const LocatedJson& json, const Json& value, const std::string& field);
// The cards of the command being answered: a byte list, or the one card of a play of mode 1; none when the
// request holds neither.
std::vector<int> RequestCards(const PeerSession& session);

Writer ReadTableData(const LocatedJson& json, const Json& value, const std::string& field);
Writer ReadStartMatch(const LocatedJson& json, const Json& value, const std::string& field);
Writer ReadSeat(const LocatedJson& json, const Json& value, const std::string& field);
Writer ReadMove(const LocatedJson& json, const Json& value, const std::string& field);
Writer ReadResults(const LocatedJson& json, const Json& value, const std::string& field);

} // namespace demopeer::cardfields
