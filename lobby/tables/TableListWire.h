#pragma once

#include "lobby/tables/TableRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandMessage;
class IncomingMessage;
} // namespace core

// The table list's commands: each request laid out in one place, and the replies it reads. Field encodings are
// the channel's (big-endian integers, ASCII strings with a byte length, unicode strings with a 16-bit count).
namespace lobby::tablewire {

// "ENTER_CHILD_PLACE": the child's name, an empty text, 0.
core::CommandMessage EnterChildPlace(std::string_view child);
// "ENTER_SIBLING_PLACE": the zone in decimal, an empty text, 0.
core::CommandMessage EnterSiblingPlace(std::int32_t zone);
// "ENTER_PARENT_PLACE": an empty text and the client mode.
core::CommandMessage EnterParentPlace(std::int32_t clientMode);
// "LIST_BET_AMT": the header only.
core::CommandMessage ListBetAmounts();
// "LIST_ZONE_TABLE": 1 and the zone in decimal.
core::CommandMessage ListZoneTables(std::int32_t zone);
// "GET_TABLE_DATA": the table's path.
core::CommandMessage GetTableData(std::string_view tablePath);
// "ENTER_PLACE": the table's path, its password and the mode of entry.
core::CommandMessage EnterPlace(std::string_view tablePath, std::string_view password, std::int32_t mode);
// "CREATE_RULE": the bet index, then the rules (nothing after the index when they are absent).
core::CommandMessage CreateRule(std::int32_t betIndex, const std::optional<TableRules>& rules);

// "Lobby", the game code, the zone and the table id, joined with ".".
std::string TablePath(std::string_view gameCode, std::int32_t zone, std::string_view tableId);

// The "LIST_BET_AMT" reply: a signed count byte, the amounts, then one enabled flag per amount (1: open).
struct BetLevels {
    std::vector<std::int32_t> amounts;
    std::vector<std::int32_t> enabled;
};
BetLevels ReadBetLevels(core::IncomingMessage& reply);

// One row of the "LIST_ZONE_TABLE" reply.
struct ZoneTableRow {
    std::int32_t tableId = 0;
    std::string tableName;
    std::int32_t tableType = 0;
    std::int32_t betIndex = 0;
    std::int32_t slotCount = 0;
    std::int32_t waiting = 0;
    std::int32_t locked = 0;
};
std::vector<ZoneTableRow> ReadZoneTables(core::IncomingMessage& reply);

// The rules of the "GET_TABLE_DATA" reply, after its text and its player block (read and dropped); the two bytes
// after the rules are not read.
std::vector<TableRule> ReadTableDataRules(core::IncomingMessage& reply);

// The "CREATE_RULE" reply: the new table's id; empty when no table was made.
std::string ReadCreatedTableId(core::IncomingMessage& reply);

} // namespace lobby::tablewire
