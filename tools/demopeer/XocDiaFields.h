#pragma once

#include "tools/demopeer/CardTableFields.h"
#include "tools/loopback/XocDiaFrames.h"

// The Xóc Đĩa table's generators of a scenario's field lists, written with the loopback's Xóc Đĩa layouts:
//
//     {"diceStart": {"stakes": [{"seat": 2, "stakes": "1000-0"}], "history": [0, 3, 2]}}   START_MATCH
//     {"divideChip": {"result": 3, "gate": 1, "special": 0, "payouts": [{"seat": 0, "money": 2000}]}}
//     {"betEcho": {"unit": 1000}}    the stake of the BET being answered, "5000-1" (units x unit, "-", gate)
//     {"unbetEcho": true}            the stakes echoed since the match started, "5000-1;2000-0", given back
//
// and the board of a Xóc Đĩa table's data: {"tableData": {"states": "xocdia", ..., "dice": {"history": [..]}}}.
namespace demopeer::xocdiafields {

// {"stakes": [{"seat": 0, "stakes": "2000-0;5000-3"}], "history": [results, oldest first]}
loopback::xocdia::Board ReadBoard(const LocatedJson& json, const Json& value, const std::string& field);

cardfields::Writer ReadStartMatch(const LocatedJson& json, const Json& value, const std::string& field);
cardfields::Writer ReadBetEcho(const LocatedJson& json, const Json& value, const std::string& field);
cardfields::Writer ReadUnbetEcho(const LocatedJson& json, const Json& value, const std::string& field);
cardfields::Writer ReadDivideChip(const LocatedJson& json, const Json& value, const std::string& field);

} // namespace demopeer::xocdiafields
