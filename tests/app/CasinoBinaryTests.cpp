/*
 * Runs the built client as a separate process and judges it from outside: by its exit code, the
 * settings database and screenshot it leaves, and the frames a scripted server received. Each test
 * has a data folder of its own, so what one run stores is seen by another only when both are given
 * the same folder. RunCasino blocks until the client has ended, so its files can be read straight
 * afterwards.
 */
#include "core/net/CommandCodes.h"
#include "platform/services/Analytics.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/TempFolder.h"
#include "tests/support/ScriptedServer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace {

// Runs the built client with its data folder in a temp folder and without a display; its exit code.
int RunCasino(const storetest::TempFolder& home, const std::string& arguments) {
    // The arguments reach the shell as they stand. One string can therefore hold several flags,
    // and a path in it brings its own quotes.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + home.Path().string() +
                          "' CASINO_AUDIO=null '" + std::string(CASINO_APP_BINARY) + "' " + arguments +
                          " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, from which WEXITSTATUS takes the 2. Without a normal exit the result is -1, which no
    // test here expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CasinoBinaryTests, AHeadlessRunOfAFewFramesExitsCleanly) {
    storetest::TempFolder home;
    EXPECT_EQ(RunCasino(home, "--headless --frames 3"), 0);
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "casino-client" / "settings.sqlite"));
}

TEST(CasinoBinaryTests, EachRunCountsOneAnalyticsSession) {
    storetest::TempFolder home;
    ASSERT_EQ(RunCasino(home, "--headless --frames 1"), 0);
    ASSERT_EQ(RunCasino(home, "--headless --frames 1"), 0);

    store::Settings& stored = store::Settings::Open((home.Path() / "casino-client" / "settings.sqlite").string());
    // Both runs used the same folder, so the second one had to find and raise the first one's
    // count.
    EXPECT_EQ(stored.GetInt(services::DesktopAnalytics::kSessionCountKey), 2);
    store::Settings::Open(":memory:");
}

TEST(CasinoBinaryTests, WithoutADisplayItDrawsOffscreenAndWritesTheScreenshot) {
    storetest::TempFolder home;
    std::string shot = home.File("shot.png");
    ASSERT_EQ(RunCasino(home, "--frames 2 --screenshot '" + shot + "'"), 0);

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 720);
    SDL_FreeSurface(picture);
}

TEST(CasinoBinaryTests, QuickPlaySignsInByItselfWhenTheSignInPopupShows) {
    testsupport::ScriptedServer server;
    const std::uint16_t loginNow = core::CommandCodes::Instance().CodeNumberOf("LOGIN_NOW");
    // The reply is set up before the launch, because this thread then waits in RunCasino until the
    // client is gone.
    server.Expect(loginNow).Reply([](testsupport::Frame& f) { f.Long(100002).Ascii("").Unicode("").Unicode(""); });
    storetest::TempFolder home;
    ASSERT_EQ(RunCasino(home, "--headless --quick-play --seconds 3 --server " + server.Url("/websocket")), 0);
    // Exactly one request on one connection: quick play must not sign in again during the three
    // seconds.
    EXPECT_EQ(server.ReceivedWithCode(loginNow).size(), 1u);
    EXPECT_EQ(server.Connections(), 1);
}

TEST(CasinoBinaryTests, WrongArgumentsExitWithTwoAndAFailedScreenshotWithOne) {
    storetest::TempFolder home;
    EXPECT_EQ(RunCasino(home, "--frames none"), 2);
    // The folder in the path was never made, so the arguments are valid and it is the writing that
    // fails.
    EXPECT_EQ(RunCasino(home, "--frames 1 --screenshot '" + home.File("no/such/folder/shot.png") + "'"), 1);
}

} // namespace
