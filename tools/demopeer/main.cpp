/*
 * Runs the peer from the command line: it loads the scenario, then either reports that it can be
 * served or serves it until a stop signal comes. The scenario is loaded before the server is
 * created, so a refused one opens no port. The exit status is 0 for help, a passed check or a
 * normal stop, 2 for a bad command line and 1 for other failures.
 */
#include "tools/demopeer/DemoPeer.h"
#include "tools/demopeer/PeerCommandLine.h"
#include "tools/demopeer/ScenarioError.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Written beside and renamed into place, so a script that sees the file reads the whole number.
bool WritePortFile(const std::string& path, uint16_t port) {
    std::string partial = path + ".partial";
    {
        // The inner block closes the file before the rename. The flush brings out write errors,
        // such as a full disk, while the final name is still untouched.
        std::ofstream file(partial, std::ios::trunc);
        file << port << "\n";
        if (!file.flush())
            return false;
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

int Serve(const demopeer::PeerSettings& settings, demopeer::Scenario scenario) {
    // The signals that stop the peer are taken by sigwait below, so the server's thread must not see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // A new thread inherits the signal mask of the thread that creates it, so this must come
    // before the peer is constructed. sigwait also needs the signals blocked, or their default
    // action could end the process first.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The mutex and the log are declared before the peer and so are destroyed after it, which lets
    // the server's thread log until the peer is gone.
    std::mutex logMutex;
    auto log = [&logMutex](const std::string& line) {
        std::lock_guard lock(logMutex);
        std::cout << line << std::endl;
    };
    loopback::ServerOptions options;
    options.host = settings.host;
    options.port = settings.port;
    // The name and the count are taken now because the scenario is moved into the peer below.
    std::string name = scenario.name;
    size_t rules = scenario.rules.size();
    demopeer::DemoPeer peer(std::move(scenario), options, log);
    // The port comes from the running peer, so the file appears only once there is a server behind
    // it.
    if (!settings.portFile.empty() && !WritePortFile(settings.portFile, peer.Port())) {
        std::cerr << "demo-peer: cannot write the port to " << settings.portFile << "\n";
        return 1;
    }
    log("demo-peer: serving \"" + name + "\" (" + std::to_string(rules) + " rules) at " + peer.Url() +
        " (any path); stop with Ctrl-C");
    int signal = 0;
    sigwait(&stopSignals, &signal);
    log("demo-peer: stopped");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    demopeer::PeerCommandLine line =
        demopeer::ParsePeerCommandLine(std::vector<std::string>(argv + 1, argv + argc), CASINO_DEMO_PEER_SCENARIO);
    if (line.help) {
        std::cout << demopeer::PeerUsage();
        return 0;
    }
    if (!line.settings) {
        std::cerr << "demo-peer: " << line.error << "\n" << demopeer::PeerUsage();
        return 2;
    }
    try {
        demopeer::Scenario scenario = demopeer::Scenario::Load(line.settings->scenario);
        // Loading has already built the frames of every rule once, so a check needs no server.
        if (line.settings->check) {
            std::cout << "demo-peer: " << line.settings->scenario << ": " << scenario.rules.size()
                      << " rules, ready to serve\n";
            return 0;
        }
        // The specific errors must be caught before std::exception: ScenarioError derives from it
        // and would otherwise lose its own wording. Each handler falls through to the 1 below.
        return Serve(*line.settings, std::move(scenario));
    } catch (const demopeer::ScenarioError& e) {
        std::cerr << "demo-peer: scenario refused: " << e.what() << "\n";
    } catch (const loopback::ListenError& e) {
        std::cerr << "demo-peer: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "demo-peer: " << e.what() << "\n";
    }
    return 1;
}
