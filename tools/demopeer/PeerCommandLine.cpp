/*
 * Turns the program's arguments into settings, a request for help or an error text, and stops at
 * the first argument that decides for one of the latter two. Only the port is converted and
 * checked here; host and file names are passed on as given.
 */
#include "tools/demopeer/PeerCommandLine.h"

#include "core/util/FlagReader.h"

#include <charconv>

namespace demopeer {
namespace {

// `settings` stays empty, which is how a caller tells a failed reading from a usable one.
PeerCommandLine Wrong(std::string error) {
    PeerCommandLine line;
    line.error = std::move(error);
    return line;
}

// The number is compared while still an unsigned, since the cast to 16 bits would turn 70000 into
// 4464. "80x" fails because not all of it was read, and "-1" because an unsigned takes no sign.
std::optional<uint16_t> PortNumber(const std::string& text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

std::string PeerUsage() {
    return "usage: demo-peer [--scenario FILE] [--host ADDRESS] [--port N] [--port-file FILE] [--check]\n"
           "  --scenario FILE   the scenario to serve (default: the main road)\n"
           "  --host ADDRESS    the loopback address to listen on: 127.0.0.1 (default), ::1 or localhost\n"
           "  --port N          the port to listen on; 0 (default) takes a free one\n"
           "  --port-file FILE  write the port to FILE once listening\n"
           "  --check           only read the scenario and report what is wrong with it\n";
}

// A flag given twice keeps its last value. Help returns at once, so arguments after it are not
// looked at, while a wrong one before it is reported instead.
PeerCommandLine ParsePeerCommandLine(const std::vector<std::string>& arguments, const std::string& defaultScenario) {
    PeerSettings settings;
    settings.scenario = defaultScenario;
    core::FlagReader flags(arguments);
    while (flags.Next()) {
        const std::string& flag = flags.Flag();
        if (flag == "--help" || flag == "-h") {
            PeerCommandLine line;
            line.help = true;
            return line;
        }
        if (flag == "--check") {
            if (flags.HasInlineValue())
                return Wrong("--check takes no value");
            settings.check = true;
            continue;
        }
        // Names are checked before a value is taken. It also means that the last branches below
        // can only be about --port.
        if (flag != "--scenario" && flag != "--host" && flag != "--port" && flag != "--port-file")
            return Wrong("unknown argument: " + flag);
        // A missing value and an empty one, as in "--host=", are treated alike.
        std::string value = flags.TakeValue().value_or("");
        if (value.empty())
            return Wrong(flag + " needs a value");
        if (flag == "--scenario") {
            settings.scenario = value;
        } else if (flag == "--host") {
            settings.host = value;
        } else if (flag == "--port-file") {
            settings.portFile = value;
        } else if (std::optional<uint16_t> port = PortNumber(value)) {
            settings.port = *port;
        } else {
            return Wrong("--port needs a number from 0 to 65535, not '" + value + "'");
        }
    }
    PeerCommandLine line;
    line.settings = std::move(settings);
    return line;
}

} // namespace demopeer
