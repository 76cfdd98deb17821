/*
 * Builds the request messages of the table list and decodes the replies to them. A request starts
 * in Header, which writes the command header, and the builder then appends its fields in wire
 * order and returns the message for the caller to send. The Read functions consume a reply front
 * to back, so their reads must keep the order and width of the fields, including those nobody
 * uses. They keep no state between calls.
 */
#include "lobby/tables/TableListWire.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"

#include <string>

namespace lobby::tablewire {
namespace {

// The header is written here, before a builder can add a field, so a builder must start from this
// and not from a bare CommandMessage.
core::CommandMessage Header(core::CommandName name) {
    core::CommandMessage message(name);
    message.WriteHeader();
    return message;
}

// Both child and sibling moves share this layout, so a change here alters the two commands
// together.
core::CommandMessage PlaceMove(core::CommandName name, std::string_view place) {
    core::CommandMessage message = Header(name);
    message.WriteAsciiString(place);
    message.WriteUnicodeString("");
    message.WriteByte(0);
    return message;
}

} // namespace

core::CommandMessage EnterChildPlace(std::string_view child) {
    return PlaceMove("ENTER_CHILD_PLACE", child);
}

core::CommandMessage EnterSiblingPlace(std::int32_t zone) {
    // The zone travels as text, not as an integer: zone 12 is sent as the ASCII string "12".
    return PlaceMove("ENTER_SIBLING_PLACE", std::to_string(zone));
}

core::CommandMessage EnterParentPlace(std::int32_t clientMode) {
    core::CommandMessage message = Header("ENTER_PARENT_PLACE");
    message.WriteUnicodeString("");
    message.WriteByte(clientMode);
    return message;
}

core::CommandMessage ListBetAmounts() {
    return Header("LIST_BET_AMT");
}

core::CommandMessage ListZoneTables(std::int32_t zone) {
    core::CommandMessage message = Header("LIST_ZONE_TABLE");
    message.WriteByte(1);
    message.WriteAsciiString(std::to_string(zone));
    return message;
}

core::CommandMessage GetTableData(std::string_view tablePath) {
    core::CommandMessage message = Header("GET_TABLE_DATA");
    message.WriteAsciiString(tablePath);
    return message;
}

core::CommandMessage EnterPlace(std::string_view tablePath, std::string_view password, std::int32_t mode) {
    core::CommandMessage message = Header("ENTER_PLACE");
    message.WriteAsciiString(tablePath);
    message.WriteUnicodeString(password);
    message.WriteByte(mode);
    return message;
}

core::CommandMessage CreateRule(std::int32_t betIndex, const std::optional<TableRules>& rules) {
    core::CommandMessage message = Header("CREATE_RULE");
    message.WriteByte(betIndex);
    // With absent rules this adds nothing and the frame ends at the bet index; present but empty
    // rules still add their count byte.
    WriteRules(message, rules);
    return message;
}

// Game code "poker", zone 3 and table id "17" give "Lobby.poker.3.17".
std::string TablePath(std::string_view gameCode, std::int32_t zone, std::string_view tableId) {
    std::string path = "Lobby.";
    path += gameCode;
    path += "." + std::to_string(zone) + ".";
    path += tableId;
    return path;
}

BetLevels ReadBetLevels(core::IncomingMessage& reply) {
    const int count = reply.ReadByte(); // signed: at most 127 bets, and a negative count means none
    BetLevels levels;
    for (int i = 0; i < count; ++i) {
        levels.amounts.push_back(reply.ReadInt());
    }
    // The flags follow as a second block, not interleaved with the amounts, so one loop cannot
    // read both. With a count of 2, the integers 100, 200, 1, 0 become amounts {100, 200} and
    // enabled {1, 0}; index i means the same bet in both.
    for (int i = 0; i < count; ++i) {
        levels.enabled.push_back(reply.ReadInt());
    }
    return levels;
}

std::vector<ZoneTableRow> ReadZoneTables(core::IncomingMessage& reply) {
    // This count is a full integer, unlike the byte counts of the other replies; zero or less
    // yields no rows.
    const std::int32_t count = reply.ReadInt();
    std::vector<ZoneTableRow> rows;
    for (std::int32_t i = 0; i < count; ++i) {
        ZoneTableRow row;
        row.tableId = reply.ReadShort();
        row.tableName = reply.ReadUnicodeString();
        row.tableType = reply.ReadByte();
        row.betIndex = reply.ReadByte();
        row.slotCount = reply.ReadByte();
        row.waiting = reply.ReadByte();
        row.locked = reply.ReadByte();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TableRule> ReadTableDataRules(core::IncomingMessage& reply) {
    // The values dropped here and in the player loop still have to be read, each with its own
    // type, because the rules start right behind them.
    reply.ReadAsciiString();
    const int players = reply.ReadByte();
    for (int i = 0; i < players; ++i) {
        reply.ReadLong();
        reply.ReadAsciiString();
        reply.ReadAsciiString();
        reply.ReadShort();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadByte();
    }
    const int count = reply.ReadByte();
    std::vector<TableRule> rules;
    for (int i = 0; i < count; ++i) {
        TableRule rule;
        rule.key = reply.ReadAsciiString();
        rule.value = reply.ReadUnicodeString();
        rules.push_back(std::move(rule));
    }
    return rules;
}

std::string ReadCreatedTableId(core::IncomingMessage& reply) {
    return reply.ReadAsciiString();
}

} // namespace lobby::tablewire
