#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandMessage;
}

namespace lobby {

struct TableRule {
    std::string key;
    std::string value;
};

// The rules of a new table as "CREATE_RULE" carries them after the bet index: a count byte, then key (ASCII) and
// value (unicode) pairs. The count goes out as the game's list has it, which is not always the number of pairs.
struct TableRules {
    int count = 0;
    std::vector<TableRule> pairs;
};

// The rules of a table that quick play creates when no table of the bet has a free seat. `maxBetStep` is the
// max-bet step in use (Xì Tố and Poker). Absent for a game without a list: the frame ends after the bet index.
std::optional<TableRules> QuickPlayRules(std::string_view gameCode, int maxBetStep);

// The rules of a table made with the create-table panel: the seat count of a Tiến Lên table follows the
// four-seat toggle; Xóc Đĩa and Chắn send other lists than quick play does.
std::optional<TableRules> CreatePanelRules(std::string_view gameCode, bool fourSeats, int maxBetStep);

// Appends the rules, or nothing when they are absent.
void WriteRules(core::CommandMessage& message, const std::optional<TableRules>& rules);

} // namespace lobby
