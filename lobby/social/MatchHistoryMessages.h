#pragma once

#include "core/net/CommandMessage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace lobby::history {

// One play as "MATCH.HISTORY" lists it; the strings show as they come.
struct HistoryRow {
    std::int64_t transactionCode = 0;
    std::string time;
    std::string gameName;
    std::string description;
    std::string amount;
};

struct HistoryPage {
    // The count byte as sent (signed); it alone tells whether a next page is offered.
    int count = 0;
    std::vector<HistoryRow> rows;
    // The games the filter may offer, each list split at ",".
    std::vector<std::string> gameNames;
    std::vector<std::string> gameKeys;
};

// "MATCH.HISTORY": the game key, the page as one byte, the first and the last day ("dd-MM-yyyy").
core::CommandMessage HistoryRequest(std::string_view gameKey, int page, std::string_view firstDay,
                                    std::string_view lastDay);
// The reply body after the status byte, read whole first: a short reply throws MessageError before anything is
// shown.
HistoryPage ReadHistory(core::IncomingMessage& reply);
// "a,b" -> {"a", "b"}; no trimming, and an empty text is one empty entry.
std::vector<std::string> SplitAtCommas(std::string_view text);

} // namespace lobby::history
