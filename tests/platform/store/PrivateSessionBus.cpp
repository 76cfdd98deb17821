#include "tests/platform/store/PrivateSessionBus.h"

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace storetest {
namespace {

constexpr const char* kDaemon = "/usr/bin/dbus-daemon";

std::string WriteConfig(const std::string& folder) {
    std::string path = folder + "/bus.conf";
    std::ofstream config(path);
    config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig>\n"
              "  <type>session</type>\n"
              "  <listen>unix:path="
           << folder
           << "/bus</listen>\n"
              "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n";
    return path;
}

} // namespace

PrivateSessionBus::PrivateSessionBus(const std::string& folder) {
    if (access(kDaemon, X_OK) != 0) {
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return;
    }
    std::string config = "--config-file=" + WriteConfig(folder);
    std::string printAddress = "--print-address=" + std::to_string(pipeFds[1]);
    std::vector<char*> argv = {const_cast<char*>(kDaemon), config.data(), const_cast<char*>("--nofork"),
                               printAddress.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    int spawned = posix_spawn(&pid_, kDaemon, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(pipeFds[0]);
        return;
    }
    // The daemon writes its address once it listens; an end of file means it gave up.
    std::string line;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(pipeFds[0]);
    address_ = line;
}

PrivateSessionBus::~PrivateSessionBus() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

} // namespace storetest
