#include "platform/services/DesktopWebView.h"

#include "platform/engine/Log.h"
#include "platform/services/WebAddress.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace services {
namespace {

// Starts `program address` and reaps it on a thread of its own, so an opener that waits for the browser never
// holds the game. False when it cannot be started.
bool Launch(const std::string& program, const std::string& address) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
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
