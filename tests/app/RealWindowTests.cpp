/*
 * Runs the client in a window on a private X server and operates it with xdotool, a separate
 * program. The order matters: the X server must be up before the environment points to it, and the
 * environment must be set before the renderer opens its window. After that the test alternates
 * between sending input from outside and running frames, because input is taken in only while the
 * frame loop polls. Absent tools or an address-sanitized build skip the test.
 */
#include "app/FrameLoop.h"
#include "app/Registration.h"
#include "app/StartScene.h"
#include "casino/BuildSettings.h"
#include "platform/engine/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/InputField.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/platform/store/ScopedEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program. It is passed on so that Xvfb starts with
// this process's environment.
extern char** environ;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro, while Clang answers through __has_feature. That question sits in a
// nested #if because a compiler without __has_feature could not parse the call.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr const char* kTitle = "CasinoRealWindowTest";
constexpr const char* kUserName = "Canvas/ModuleUIAuthentication/Board/LoginUIControl/ipUsername";

bool OnPath(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The first line a command prints.
std::string FirstLine(const std::string& command) {
    // Stays empty when the command cannot be started or prints nothing, so the caller has one
    // failure value to check.
    std::string line;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[256];
        // Reads at most 255 characters, so a longer line is cut.
        if (std::fgets(buffer, sizeof buffer, out)) {
            line = buffer;
        }
        pclose(out);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// An X server of our own on a free display, for the length of one test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Either a socket or a lock file marks a display as taken: if 91 has one of them, 92 is
        // tried next. When all the numbers up to 129 are taken, number_ stays -1, no server is
        // started and Ready() is false.
        for (int n = 91; n < 130; ++n) {
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                number_ = n;
                break;
            }
        }
        if (number_ < 0) {
            return;
        }
        std::string display = ":" + std::to_string(number_);
        const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", nullptr};
        // The argument list must end in a null pointer. The cast is needed because posix_spawnp
        // takes pointers to non-const characters, though it does not change the strings.
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            // After a failed spawn the content of pid_ is unspecified, so it is set back to the
            // value that means no process.
            pid_ = -1;
            return;
        }
        // The server is ready once its socket is there; it is given a few seconds to start.
        for (int i = 0; i < 100 && !Ready(); ++i) {
            usleep(50'000);
        }
    }
    ~VirtualDisplay() {
        // The check matters: kill with a pid of -1 would signal every process this user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits until the server has really ended, which also keeps it from staying behind as
            // a zombie.
            waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would stop and wait for the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return pid_ > 0 && std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number_)); }
    std::string Name() const { return ":" + std::to_string(number_); }

private:
    int number_ = -1;
    pid_t pid_ = -1;
};

// Once for real: the client in an X window, clicked and typed into by xdotool as a person would. Skipped where
// Xvfb or xdotool is not installed (they are no build dependency); the offscreen road of DesktopInputTests runs
// everywhere.
TEST(RealWindowTests, AClickAndTypingInARealWindowReachTheSignInForm) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are not installed";
    }
    if (kAddressSanitizer) {
        // The X and D-Bus libraries keep allocations until the process ends, which the leak check reports.
        GTEST_SKIP() << "the real window is left to the unsanitized build";
    }
    VirtualDisplay x;
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    // Locals are destroyed in reverse order. Even when an ASSERT returns early, the renderer goes
    // first, the environment is restored next and the X server stops last.
    storetest::ScopedEnv display("DISPLAY", x.Name());
    storetest::ScopedEnv video("SDL_VIDEODRIVER", "x11");

    store::Settings::Open(":memory:");
    shell::Localize::ResetForTests();
    shell::PopupTemplates::Clear();
    engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
    app::RegisterScenesAndPrefabs();
    app::RegisterServiceTemplates();
    engine::TestDriver driver;
    render::SdlRendererOptions options;
    options.title = kTitle;
    auto renderer = std::make_unique<render::SdlRenderer>(driver.GetEngine(), options);
    ASSERT_TRUE(renderer->HasWindow());
    auto run = [&](int frames) { app::RunFrameLoop(driver.GetEngine(), *renderer, {frames, std::nullopt}); };

    driver.LoadScene(app::kStartScene);
    run(25);
    ASSERT_TRUE(driver.IsActive(kUserName));
    // The anchors ^ and $ demand the exact title, and --sync makes xdotool wait until such a
    // window exists. The output is the window's id, used in the next command.
    std::string window = FirstLine("xdotool search --sync --name '^" + std::string(kTitle) + "$' 2>/dev/null");
    ASSERT_FALSE(window.empty());

    engine::Vec2 at = driver.ScreenCenterOf(kUserName);
    int wx = static_cast<int>(at.x);
    // X counts y from the top and the engine from the bottom, hence the subtraction.
    int wy = static_cast<int>(driver.GetEngine().ScreenSize().y - at.y);
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
                           std::to_string(wx) + " " + std::to_string(wy) + " click 1")
                              .c_str()),
              0);
    auto& field = driver.Component<ui::InputField>(kUserName);
    // The click travels through the X server and may arrive some frames later. Polling for up to
    // 120 frames ends as soon as the field has focus, where a fixed wait would be too short or too
    // long.
    for (int i = 0; i < 120 && !field.IsFocused(); ++i) {
        run(1);
    }
    ASSERT_TRUE(field.IsFocused()) << "the click did not reach the field";

    // xdotool has finished typing before the next frame runs, so the keys wait in the X connection
    // until the loop below polls them.
    ASSERT_EQ(std::system("xdotool type --delay 20 anh"), 0);
    for (int i = 0; i < 120 && driver.Text(kUserName) != "anh"; ++i) {
        run(1);
    }
    EXPECT_EQ(driver.Text(kUserName), "anh");
    renderer.reset();
    shell::PopupTemplates::Clear();
    shell::Localize::ResetForTests();
}

} // namespace
