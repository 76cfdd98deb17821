#pragma once

#include <cstdint>
#include <string>

namespace lobby {

// One table of a zone, as quick play or an invitation takes it.
struct TableListEntry {
    std::int32_t tableId = 0; // the last part of the table's path
    std::string tableName;
    std::int32_t tableType = 0;
    std::int32_t tableAmt = 0;  // the bet amount of the table
    std::int32_t slotCount = 0; // players seated
    bool waiting = false;
    std::int32_t locked = 0; // locked tables are never kept
};

} // namespace lobby
