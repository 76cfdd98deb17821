/*
 * Turns plain row structs into the body of scripted mail and player-search replies, so a test
 * states only the values it cares about and the writers fill the other fields with constants. Each
 * writer puts the row count first, as one byte, and then unnamed fields in a fixed order. Order
 * and width are therefore the contract: a change here must match the code that reads the same
 * reply.
 */
#pragma once

#include "tests/lobby/social/SocialFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace socialtest {

// The rows of the private-message and player-search replies as the server writes them.
struct ListRowData {
    std::int64_t time = 0;
    std::int64_t senderId = 0;
    std::string sender;
    int avatar = 0;
    std::string text;
};
struct SystemRowData {
    std::string text;
    std::int64_t time = 0;
    bool read = true;
};
struct PlayerRowData {
    std::int64_t id = 0;
    std::string name;
    int avatar = 0;
    bool online = false;
};

inline void WriteList(Frame& f, const std::vector<ListRowData>& rows) {
    f.Byte(static_cast<int>(rows.size()));
    for (const ListRowData& r : rows) {
        f.Long(r.time).Long(r.senderId).Ascii(r.sender).Short(r.avatar).Ascii("http://a/b.png").Long(9);
        f.Unicode(r.text).Byte(0).Byte(1);
    }
}
inline void WriteSystemPage(Frame& f, const std::vector<SystemRowData>& rows, int previous, int next) {
    f.Byte(static_cast<int>(rows.size()));
    for (const SystemRowData& r : rows) {
        f.Long(1).Long(2).Ascii("x").Unicode(r.text).Long(r.time).Byte(r.read ? 1 : 0).Byte(0);
    }
    // The page numbers follow the rows, so an empty page still carries them.
    f.Short(previous).Short(next);
}
inline void WritePlayers(Frame& f, const std::vector<PlayerRowData>& rows) {
    f.Byte(static_cast<int>(rows.size()));
    for (const PlayerRowData& r : rows) {
        f.Long(r.id).Ascii(r.name).Byte(0).Short(r.avatar).Ascii("").Long(0).Long(0).Byte(r.online ? 1 : 0);
    }
}
// Ids start at 100 and even rows are online: Players(2) gives player0 (100, online) and player1
// (101, offline).
inline std::vector<PlayerRowData> Players(int count) {
    std::vector<PlayerRowData> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({100 + i, "player" + std::to_string(i), i, i % 2 == 0});
    }
    return rows;
}

} // namespace socialtest
