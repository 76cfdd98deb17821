#include "platform/services/DesktopWebView.h"

#include "platform/engine/Log.h"
#include "platform/services/WebAddress.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace services {
namespace {

// Starts `program address` and reaps it on a thread of its own, so an opener that waits for the browser never
// holds the game. The child keeps only standard input, output and error: a browser it starts may live long, and
// must not hold the game's socket (Asio's are not closed on exec) or any other file of ours open meanwhile.
// False when it cannot be started.
bool Launch(const std::string& program, const std::string& address) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    if (error == 0) {
        error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        engine::Log::Error("WebView: cannot start " + program + " to open the page: " + std::strerror(error));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

class DesktopWebPage : public WebPage {
public:
    DesktopWebPage(engine::Rect frame, const std::string& opener) : WebPage(frame), opener_(opener) {}

protected:
    bool Present(const std::string& address, const WebTransition& /*transition*/) override {
        if (address == opened_) {
            return true;
        }
        if (!Launch(opener_, address)) {
            return false;
        }
        engine::Log::Info("WebView: opened a page of " + WebAddressHost(address) + " in the desktop's browser");
        opened_ = address;
        return true;
    }

private:
    std::string opener_;
    std::string opened_;
};

} // namespace

std::unique_ptr<WebPage> DesktopWebView::Create(engine::Rect frame) {
    return std::make_unique<DesktopWebPage>(frame, opener_);
}

std::unique_ptr<WebView> WebView::MakeDesktop() {
    return std::make_unique<DesktopWebView>();
}

} // namespace services
