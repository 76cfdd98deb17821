#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace demopeer {

// How this run of the demo peer was asked to go.
//
//     demo-peer [--scenario FILE] [--host ADDRESS] [--port N] [--port-file FILE] [--check]
struct PeerSettings {
    std::string scenario;
    std::string host = "127.0.0.1";
    uint16_t port = 0;    // 0: a free port
    std::string portFile; // where the port goes once the peer listens, for scripts; empty: nowhere
    bool check = false;   // only read the scenario and say whether it can be served
};

struct PeerCommandLine {
    std::optional<PeerSettings> settings; // nothing when the arguments were wrong or help was asked for
    std::string error;
    bool help = false;
};

// Reads the arguments after the program name; "--flag value" and "--flag=value" both work. `defaultScenario`
// is served when no --scenario is given.
PeerCommandLine ParsePeerCommandLine(const std::vector<std::string>& arguments, const std::string& defaultScenario);
std::string PeerUsage();

} // namespace demopeer
