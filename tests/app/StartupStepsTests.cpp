/*
 * Checks two decisions made at start-up: which server addresses the app uses and which sound
 * backend it prefers. Both functions take the app settings and leave their result in process-wide
 * state, which the tests read back through ServerAddress and AudioSystem. That state outlives a
 * test, so the fixture resets it after each one.
 */
#include "app/StartupSteps.h"

#include "casino/BuildSettings.h"
#include "core/net/ServerAddress.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::ServerAddress;

class StartupStepsTests : public ::testing::Test {
protected:
    // Also runs after a failed ASSERT, so a case that stops halfway leaves no override behind for
    // the next test.
    void TearDown() override {
        ServerAddress::ResetOverrides();
        audio::AudioSystem::SetPreferredBackend(audio::Backend::Null);
    }

    // Sets the URL and the overridden flag together, as a server given on the command line needs
    // both.
    static app::AppSettings WithServer(std::string url) {
        app::AppSettings settings;
        settings.gameServerUrl = std::move(url);
        settings.gameServerOverridden = true;
        return settings;
    }
};

TEST_F(StartupStepsTests, TheServerFlagMakesItsHostTheDomainOfTheClientTagAndThePasswordPage) {
    struct Case {
        const char* url;
        const char* domain;
    };
    for (const Case& c : {Case{"wss://play.example.vn:8443/ws", "play.example.vn"},
                          Case{"ws://127.0.0.1:9000/", "127.0.0.1"}, Case{"ws://[::1]:9000/socket", "[::1]"}}) {
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(app::UseServerAddress(WithServer(c.url)));
        EXPECT_EQ(ServerAddress::GameServerUrl(), c.url);
        EXPECT_EQ(ServerAddress::ServiceDomain(), c.domain);
        EXPECT_EQ(ServerAddress::ClientTag(), std::string(c.domain) + "-" + casino::build::kAppVersion);
        EXPECT_EQ(ServerAddress::ForgotPasswordUrl(),
                  "https://" + std::string(c.domain) + casino::build::kForgotPasswordPath);
        // Each case starts from the built-in addresses, so a domain left by the previous one
        // cannot satisfy the checks.
        ServerAddress::ResetOverrides();
    }
}

TEST_F(StartupStepsTests, WithoutTheFlagOrWithABadAddressTheBuiltInAddressesStay) {
    const std::string builtIn = ServerAddress::GameServerUrl();
    // No flag is no error: the call returns true and changes nothing.
    EXPECT_TRUE(app::UseServerAddress(app::AppSettings{}));
    EXPECT_EQ(ServerAddress::ServiceDomain(), casino::build::kServiceDomain);
    EXPECT_EQ(ServerAddress::GameServerUrl(), builtIn);

    engine::LogCapture log;
    // An https URL is not a WebSocket address. The refusal is all or nothing: false is returned,
    // an error is logged, and neither the URL nor the domain changes.
    EXPECT_FALSE(app::UseServerAddress(WithServer("https://play.example.vn/")));
    EXPECT_TRUE(log.Contains("Game server address refused"));
    EXPECT_EQ(ServerAddress::ServiceDomain(), casino::build::kServiceDomain);
    EXPECT_EQ(ServerAddress::GameServerUrl(), builtIn);
}

// A renderer that draws nothing and only answers whether it has a window, the one thing varied
// between the sound cases.
class FixedRenderer final : public render::Renderer {
public:
    explicit FixedRenderer(bool window) : window_(window) {}
    bool PollEvents() override { return true; }
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    bool HasWindow() const override { return window_; }

private:
    bool window_;
};

TEST_F(StartupStepsTests, OnlyARunThatDrawsIntoAWindowAsksForTheSdlSoundDevice) {
    struct Case {
        const char* name;
        bool headless;
        bool window;
        audio::Backend backend;
    };
    // The offscreen case shows that the headless flag alone does not decide: without a window the
    // choice is Null even when headless is false.
    for (const Case& c :
         {Case{"headless", true, false, audio::Backend::Null}, Case{"offscreen", false, false, audio::Backend::Null},
          Case{"window", false, true, audio::Backend::Sdl}}) {
        SCOPED_TRACE(c.name);
        // A preference left from before is replaced, not kept.
        audio::AudioSystem::SetPreferredBackend(c.backend == audio::Backend::Sdl ? audio::Backend::Null
                                                                                 : audio::Backend::Sdl);
        app::AppSettings settings;
        settings.headless = c.headless;
        app::ChooseSoundDevice(settings, FixedRenderer(c.window));
        EXPECT_EQ(audio::AudioSystem::PreferredBackend(), c.backend);
    }
}

TEST_F(StartupStepsTests, AHeadlessRunHearsThroughTheNullDevice) {
    app::AppSettings settings;
    settings.headless = true;
    app::ChooseSoundDevice(settings, FixedRenderer(false));
    // Made after the choice, so that its audio system starts from the preferred backend. A
    // recorder is present on the null device, which lets a run without sound hardware still see
    // what was played.
    engine::Engine engine;
    EXPECT_NE(audio::AudioSystem::Of(engine).Recorder(), nullptr);
}

} // namespace
