/*
 * Builds the history request and reads its reply field by field, strictly in wire order. The rows
 * come first, then two comma-joined strings that SplitAtCommas turns into the filter's lists.
 */
#include "lobby/social/MatchHistoryMessages.h"

#include "core/net/IncomingMessage.h"

namespace lobby::history {

core::CommandMessage HistoryRequest(std::string_view gameKey, int page, std::string_view firstDay,
                                    std::string_view lastDay) {
    core::CommandMessage message("MATCH.HISTORY");
    message.WriteHeader();
    message.WriteUnicodeString(gameKey);
    message.WriteByte(page);
    message.WriteUnicodeString(firstDay);
    message.WriteUnicodeString(lastDay);
    return message;
}

HistoryPage ReadHistory(core::IncomingMessage& reply) {
    HistoryPage page;
    page.count = reply.ReadByte();
    // A count of 0 or below reads no rows, and the two filter strings are read next all the same.
    for (int i = 0; i < page.count; ++i) {
        HistoryRow row;
        row.transactionCode = reply.ReadLong();
        row.time = reply.ReadUnicodeString();
        row.gameName = reply.ReadUnicodeString();
        // The read must stay, as it moves the reader past this field to the description.
        reply.ReadUnicodeString(); // not shown
        row.description = reply.ReadUnicodeString();
        row.amount = reply.ReadUnicodeString();
        page.rows.push_back(std::move(row));
    }
    page.gameNames = SplitAtCommas(reply.ReadUnicodeString());
    page.gameKeys = SplitAtCommas(reply.ReadUnicodeString());
    return page;
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // With no comma left, npos - start reaches past the rest and substr stops at the end.
        // "a,b" is cut at starts 0 and 2; "a," ends with start 2, the text's length, which adds an
        // empty entry.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

} // namespace lobby::history
