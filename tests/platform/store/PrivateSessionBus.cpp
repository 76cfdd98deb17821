#include "tests/platform/store/PrivateSessionBus.h"

#include <csignal>
#include <filesystem>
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
              "  <servicedir>"
           << folder
           << "/services</servicedir>\n"
              "  <limit name=\"service_start_timeout\">60000</limit>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n";
    return path;
}

// The Secret Service's name, started as a program that records its process id and then only sleeps.
void WriteSilentSecretService(const std::string& folder, const std::string& pidFile) {
    std::filesystem::create_directories(folder + "/services");
    std::string program = folder + "/never-answers.sh";
    std::ofstream(program) << "#!/bin/sh\necho $$ > " << pidFile << "\nexec sleep 600 </dev/null >/dev/null 2>&1\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::ofstream(folder + "/services/org.freedesktop.secrets.service")
        << "[D-BUS Service]\nName=org.freedesktop.secrets\nExec=" << program << "\n";
}

} // namespace

PrivateSessionBus::PrivateSessionBus(const std::string& folder, SecretService secrets) {
    if (access(kDaemon, X_OK) != 0) {
        return;
    }
    if (secrets == SecretService::NeverAnswers) {
        servicePidFile_ = folder + "/never-answers.pid";
        WriteSilentSecretService(folder, servicePidFile_);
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
    // The bus leaves what it started running; it is no child of ours, so it is only told to end.
    pid_t started = 0;
    if (!servicePidFile_.empty() && (std::ifstream(servicePidFile_) >> started) && started > 0) {
        kill(started, SIGTERM);
    }
}

} // namespace storetest
