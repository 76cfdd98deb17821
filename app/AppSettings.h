#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// How this run of the client was asked to go: the build settings, overridden from the command line.
//
//     casino [--server URL] [--assets DIR] [--headless] [--quick-play] [--second-board] [--frames N]
//            [--seconds S] [--screenshot FILE]
struct AppSettings {
    std::string gameServerUrl; // ws:// or wss:// address of the game server
    bool gameServerOverridden = false;
    std::string assetsDir;
    bool headless = false;         // no drawing at all
    bool quickPlay = false;        // press quick play when the sign-in popup first shows
    bool secondBoard = false;      // the Tiến Lên tables open on the second board
    std::optional<int> frames;     // stop after this many frames
    std::optional<double> seconds; // stop after this much real time
    std::string screenshot;        // PNG of the last frame, when set

    // The settings of this run, for the parts of the client that read them later.
    static const AppSettings& Current();
    static void SetCurrent(AppSettings settings);
};

struct CommandLine {
    std::optional<AppSettings> settings; // nothing when the arguments were wrong or help was asked for
    std::string error;                   // what was wrong, for the player's terminal
    bool help = false;
};

// Reads the arguments after the program name; "--flag value" and "--flag=value" both work.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

} // namespace app
