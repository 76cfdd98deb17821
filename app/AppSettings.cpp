/*
 * Turns the command line into an AppSettings and keeps the one copy that the rest of the client
 * reads. ParseCommandLine starts from the built-in values and lets each flag overwrite its own
 * field, so the last of several equal flags wins. It stops at the first mistake, and its result
 * then carries an error and no settings. Parsing does not touch the stored copy; that changes only
 * through SetCurrent.
 */
#include "app/AppSettings.h"

#include "casino/BuildSettings.h"
#include "core/net/ServerAddress.h"
#include "core/util/FlagReader.h"
#include "platform/net/WebSocketUrl.h"

#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// Made on first use. Until SetCurrent runs it holds a plain AppSettings with an empty address and
// assets folder, not the values from Defaults(). Current() hands out a reference to this same
// object, so a later SetCurrent shows through it.
AppSettings& Stored() {
    static AppSettings settings;
    return settings;
}

AppSettings Defaults() {
    AppSettings settings;
    settings.gameServerUrl = core::ServerAddress::GameServerUrl();
    settings.assetsDir = casino::build::kAssetsDir;
    return settings;
}

// The whole text must be a number: "250" gives 250, while "12x" stops at the x and is refused. A
// number too large for long comes back clamped, still above the upper limit, and that limit also
// keeps the cast within int.
std::optional<int> PositiveInt(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 1'000'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// strtod also reads "inf" and "nan", and turns "1e999" into infinity, so the finite check is
// needed: a NaN would pass the test against 0.
std::optional<double> PositiveSeconds(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The setting a flag without a value turns on; null for any other flag.
bool* Switch(AppSettings& settings, const std::string& flag) {
    if (flag == "--headless") {
        return &settings.headless;
    }
    if (flag == "--quick-play") {
        return &settings.quickPlay;
    }
    if (flag == "--second-board") {
        return &settings.secondBoard;
    }
    return nullptr;
}

// Leaves settings empty, which is how main tells a failed parse from a good one.
CommandLine Wrong(std::string error) {
    CommandLine line;
    line.error = std::move(error);
    return line;
}

} // namespace

const AppSettings& AppSettings::Current() {
    return Stored();
}

void AppSettings::SetCurrent(AppSettings settings) {
    Stored() = std::move(settings);
}

std::string Usage() {
    return "usage: casino [--server URL] [--assets DIR] [--headless] [--quick-play] [--second-board] [--frames N]\n"
           "              [--seconds S] [--screenshot FILE]\n"
           "  --server URL       the game server's ws:// or wss:// address instead of the built-in one\n"
           "  --assets DIR       the assets folder instead of the built-in one\n"
           "  --headless         run without drawing\n"
           "  --quick-play       sign in by quick play as soon as the sign-in popup shows\n"
           "  --second-board     open the Tiến Lên tables on the second Tiến Lên board\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    AppSettings settings = Defaults();
    core::FlagReader flags(arguments);
    while (flags.Next()) {
        const std::string& flag = flags.Flag();
        // Help ends the parse at once: later arguments are not looked at, but a mistake before it
        // has already been reported.
        if (flag == "--help" || flag == "-h") {
            CommandLine line;
            line.help = true;
            return line;
        }
        // The pointer leads into the local settings, so setting it changes only the result being
        // built. "--headless=1" is refused, not read as true.
        if (bool* on = Switch(settings, flag)) {
            if (flags.HasInlineValue()) {
                return Wrong(flag + " takes no value");
            }
            *on = true;
            continue;
        }
        bool takesValue = flag == "--server" || flag == "--assets" || flag == "--frames" || flag == "--seconds" ||
                          flag == "--screenshot";
        if (!takesValue) {
            return Wrong("unknown argument: " + flag);
        }
        std::optional<std::string> taken = flags.TakeValue();
        if (!taken) {
            return Wrong(flag + " needs a value");
        }
        std::string value = *taken;
        if (flag == "--server") {
            std::string problem;
            // Only success matters here; the address is kept as text, and UseServerAddress parses
            // it again to get the host.
            if (!net::WebSocketUrl::Parse(value, &problem)) {
                return Wrong("--server: " + problem);
            }
            settings.gameServerUrl = value;
            settings.gameServerOverridden = true;
        } else if (flag == "--assets") {
            if (value.empty()) {
                return Wrong("--assets needs a folder");
            }
            settings.assetsDir = value;
        } else if (flag == "--frames") {
            settings.frames = PositiveInt(value);
            if (!settings.frames) {
                return Wrong("--frames needs a whole number above 0, not '" + value + "'");
            }
        } else if (flag == "--seconds") {
            settings.seconds = PositiveSeconds(value);
            if (!settings.seconds) {
                return Wrong("--seconds needs a number above 0, not '" + value + "'");
            }
        } else {
            // Only --screenshot can reach this branch, because takesValue let five names through
            // and four are handled above. A new flag with a value needs its own branch before this
            // one.
            if (value.empty()) {
                return Wrong("--screenshot needs a file name");
            }
            settings.screenshot = value;
        }
    }
    // Checked after the loop so that the two flags clash in either order.
    if (settings.headless && !settings.screenshot.empty()) {
        return Wrong("--screenshot needs drawing; leave out --headless");
    }
    CommandLine line;
    line.settings = std::move(settings);
    return line;
}

} // namespace app
