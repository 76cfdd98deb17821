/*
 * Runs the built demo-peer program and the run script as child processes and judges them by exit
 * code, printed text and log files. Calls that end by themselves go through Run, which quotes the
 * arguments for a shell and collects the output until the child is done. A peer that keeps serving
 * would hold Run up, so that test spawns it directly, waits for its port file, talks to it and
 * ends it with SIGTERM.
 */
#include "tests/tools/demopeer/WireClient.h"
#include "tools/loopback/Frame.h"
#include "tools/loopback/LoopbackServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the command could not be started or did not end by a normal exit, which
// no check for 0, 1 or 2 accepts.
struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Makes one shell word of a text. Within single quotes just the quote itself is special, so it
// closes the quoting, adds an escaped quote and opens again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a program to its end with the arguments and returns what it said.
Outcome Run(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = Quoted(program);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return outcome;
    char chunk[512];
    // Reads to the end before pclose, so that a child with much to say is not stopped by a full or
    // closed pipe. The chunk has no closing zero, hence the count for append.
    while (size_t read = fread(chunk, 1, sizeof chunk, pipe))
        outcome.output.append(chunk, read);
    int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

Outcome RunPeer(const std::vector<std::string>& arguments) {
    return Run(CASINO_DEMO_PEER_BINARY, arguments);
}

fs::path TempFile(const std::string& name, const std::string& text) {
    fs::path path = fs::path(testing::TempDir()) / ("demo-peer-" + std::to_string(getpid()) + "-" + name);
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before a child opens it.
    std::ofstream(path) << text;
    return path;
}

TEST(DemoPeerProgram, ABadOrMissingScenarioIsReportedAndTheProgramFails) {
    fs::path bad = TempFile("bad.json",
                            "{\n \"rules\": [\n  {\"on\": \"LOGIN_EX\",\n   \"reply\": [{\"short\": 70000}]}\n ]\n}\n");
    Outcome refused = RunPeer({"--scenario", bad.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find(bad.string() + ":4: rules[0].reply[0].short: takes a whole number"),
              std::string::npos)
        << refused.output;

    Outcome missing = RunPeer({"--scenario", "/nonexistent/road.json"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("/nonexistent/road.json: cannot be read"), std::string::npos) << missing.output;
    fs::remove(bad);
}

TEST(DemoPeerProgram, RefusesToListenAnywhereButLoopback) {
    // A host that was accepted would keep the peer serving and RunPeer waiting, so a refusal shows
    // by the program ending at all, besides its exit code.
    for (const char* host : {"0.0.0.0", "::", "192.168.1.10", "game.example.com"}) {
        Outcome outcome = RunPeer({"--host", host});
        EXPECT_EQ(outcome.exitCode, 1) << host;
        EXPECT_NE(outcome.output.find(host), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("serving"), std::string::npos) << outcome.output;
    }
}

TEST(DemoPeerProgram, APortInUseIsReported) {
    loopback::LoopbackServer taken(loopback::ServerOptions{}, loopback::ServerEvents{});
    Outcome outcome = RunPeer({"--port", std::to_string(taken.Port())});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("port " + std::to_string(taken.Port()) + ": the port is in use"), std::string::npos)
        << outcome.output;
}

TEST(DemoPeerProgram, WrongArgumentsShowTheUsage) {
    Outcome outcome = RunPeer({"--port", "70000"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find("usage: demo-peer"), std::string::npos) << outcome.output;
}

TEST(DemoPeerProgram, ServesOnTheWrittenPortUntilAskedToStop) {
    fs::path portFile = fs::path(testing::TempDir()) / ("demo-peer-" + std::to_string(getpid()) + ".port");
    // A file left by an earlier process with the same id would hand the loop below a dead port.
    fs::remove(portFile);
    std::string binary = CASINO_DEMO_PEER_BINARY;
    std::string portFileText = portFile.string();
    // posix_spawn takes writable char pointers ended by a null one; the two strings are named
    // variables so that their buffers outlive the call.
    std::vector<char*> argv = {binary.data(), const_cast<char*>("--port-file"), portFileText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    int port = 0;
    // Waits up to about 5 s, 500 tries of 10 ms. While the file is missing or empty the read fails
    // and port stays 0.
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::ifstream(portFile) >> port;
        if (port == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Without a port the test goes on to the kill and waitpid, and reports the missing port after
    // the child is gone.
    if (port > 0) {
        peertest::WireClient client(static_cast<uint16_t>(port));
        client.Send(loopback::Frame(1020).Bytes());
        std::optional<std::vector<uint8_t>> reply = client.Receive();
        ASSERT_TRUE(reply);
        EXPECT_EQ((std::vector<uint8_t>(reply->begin(), reply->begin() + 3)), (std::vector<uint8_t>{0x03, 0xFC, 0}));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_GT(port, 0) << "the peer wrote no port";
    // Exit code 0 means that the peer handled SIGTERM and ended by itself; a process killed by the
    // signal would fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove(portFile);
}

// Runs scripts/run-with-demo-peer.sh on the built client, headless unless told otherwise, with its data folder
// in a temp folder; the peer's log goes to `log`.
Outcome RunScript(const fs::path& log, const std::string& environment = "",
                  const std::string& clientArguments = "--headless --frames 3") {
    fs::path home = fs::path(testing::TempDir()) / ("demo-peer-home-" + std::to_string(getpid()));
    // `environment` and `clientArguments` go in unquoted so that the shell splits them into words,
    // which leaves quoting their values to the caller. `environment` comes after the fixed
    // settings, so a variable set in both takes the caller's value.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + Quoted(home.string()) +
                          " CASINO_AUDIO=null DEMO_PEER_LOG=" + Quoted(log.string()) + " " + environment + " bash " +
                          Quoted(CASINO_RUN_SCRIPT) + " " + Quoted(CASINO_BUILD_DIR) + " " + clientArguments;
    Outcome outcome = Run("sh", {"-c", command});
    fs::remove_all(home);
    return outcome;
}

TEST(DemoPeerProgram, TheRunScriptPointsTheClientAtThePeerAndStopsThePeerAfterIt) {
    fs::path logPath = TempFile("run.log", "");
    Outcome outcome = RunScript(logPath);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Demo peer: ws://127.0.0.1:"), std::string::npos) << outcome.output;
    std::ifstream logFile(logPath);
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("demo-peer: serving"), std::string::npos) << log;
    EXPECT_NE(log.find("demo-peer: stopped"), std::string::npos) << log;
    fs::remove(logPath);
}

TEST(DemoPeerProgram, WithQuickPlayTheClientSignsInOnThePeerByItself) {
    fs::path logPath = TempFile("quick.log", "");
    Outcome outcome = RunScript(logPath, "", "--headless --quick-play --seconds 3");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    std::ifstream logFile(logPath);
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("reply LOGIN_NOW"), std::string::npos) << log;
    fs::remove(logPath);
}

TEST(DemoPeerProgram, TheRunScriptStartsTheClientWhenThePeerCannotStart) {
    fs::path bad = TempFile("broken.json", "{\"rules\": [");
    fs::path logPath = TempFile("refused.log", "");
    Outcome outcome = RunScript(logPath, "DEMO_PEER_SCENARIO=" + Quoted(bad.string()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("broken.json:1"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("The demo peer is NOT running"), std::string::npos) << outcome.output;
    fs::remove(bad);
    fs::remove(logPath);
}

} // namespace
