#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demopeer {

// What the peer keeps about one connection; used on the server's thread only.
struct PeerSession {
    // Counted from 1 in the order clients connected; names the connection in the log.
    int connection = 0;
    // The levels of the client's place on the server, "Lobby" first; empty before sign-in.
    std::vector<std::string> place;
    // Counts the moves of the place: a stay at a place is the time between two of them.
    int stay = 0;
    // How often each rule of the scenario has answered on this connection, by rule index (a rule of a place: during
    // this stay at the place).
    std::vector<int> uses;
    // The frame of the command whose answer or step is being written (the cards a play echoes come from it).
    std::vector<uint8_t> request;
    // The player's stakes at a Xóc Đĩa table since its match started ("5000-1"), for the answer to a withdrawal.
    std::vector<std::string> stakes;
};

} // namespace demopeer
