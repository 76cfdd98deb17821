/*
 * Chooses the rule list sent when a table is created, by game code and by the way the table is
 * made, and writes it to the message. The two public choosers share the small builders above them
 * and differ only for some games. Absent rules and an empty list are different results: WriteRules
 * writes nothing for the first and a zero count byte for the second.
 */
#include "lobby/tables/TableRules.h"

#include "core/net/CommandMessage.h"

#include <string>

namespace lobby {
namespace {

TableRules Pairs(std::vector<TableRule> pairs) {
    // Taken while `pairs` still holds its elements, since the next line moves them out.
    // FourSeats("4") thus gets a count of 3.
    const int count = static_cast<int>(pairs.size());
    return {count, std::move(pairs)};
}

TableRules FourSeats(std::string_view seats) {
    return Pairs({{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", std::string(seats)}});
}

TableRules WithMaxBet(int maxBetStep) {
    // The order of the pairs is the order on the wire; a step of 2 puts maxBet "2" between the
    // name and the password.
    return Pairs({{"formattedName", ""}, {"maxBet", std::to_string(maxBetStep)}, {"password", ""}});
}

TableRules NameAndPassword() {
    return Pairs({{"formattedName", ""}, {"password", ""}});
}

} // namespace

std::optional<TableRules> QuickPlayRules(std::string_view gameCode, int maxBetStep) {
    if (gameCode == "0" || gameCode == "1" || gameCode == "maubinh") {
        return FourSeats("4");
    }
    if (gameCode == "xito" || gameCode == "poker") {
        return WithMaxBet(maxBetStep);
    }
    if (gameCode == "blackjack") {
        return NameAndPassword();
    }
    if (gameCode == "chan") {
        return Pairs({{"formattedName", ""}, {"password", ""}, {"pigType", "1"}, {"restriction", "0"}});
    }
    if (gameCode == "xocdia") {
        // Present with a count of 0, so a zero byte follows the bet index, unlike the absent
        // result below.
        return TableRules{};
    }
    return std::nullopt;
}

std::optional<TableRules> CreatePanelRules(std::string_view gameCode, bool fourSeats, int maxBetStep) {
    if (gameCode == "0" || gameCode == "maubinh") {
        return FourSeats("4");
    }
    if (gameCode == "1") {
        // Only this game reads `fourSeats`; quick play uses "4" for it in every case.
        return FourSeats(fourSeats ? "4" : "2");
    }
    if (gameCode == "xito" || gameCode == "poker") {
        return WithMaxBet(maxBetStep);
    }
    if (gameCode == "blackjack") {
        return NameAndPassword();
    }
    if (gameCode == "xocdia") {
        // The count says one pair and two empty pairs follow: the frame the server is used to, kept as it is.
        return TableRules{1, {{"", ""}, {"", ""}}};
    }
    return std::nullopt;
}

void WriteRules(core::CommandMessage& message, const std::optional<TableRules>& rules) {
    if (!rules) {
        return;
    }
    message.WriteByte(rules->count);
    for (const TableRule& rule : rules->pairs) {
        message.WriteAsciiString(rule.key);
        message.WriteUnicodeString(rule.value);
    }
}

} // namespace lobby
