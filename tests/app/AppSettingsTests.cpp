/*
 * Tests how the command line becomes the client's settings. ParseCommandLine gives back either
 * settings or an error text, and the tests take both ways: no arguments, valid flags in both
 * spellings, and a table of refused ones. Parse is the shortcut for lines that should be accepted.
 */
#include "app/AppSettings.h"

#include "casino/BuildSettings.h"
#include "core/net/ServerAddress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

app::AppSettings Parse(const std::vector<std::string>& arguments) {
    app::CommandLine line = app::ParseCommandLine(arguments);
    // A refused line has no settings to dereference. Throwing instead fails the calling test with
    // the parser's own reason.
    if (!line.settings) {
        throw std::runtime_error(line.error);
    }
    return *line.settings;
}

TEST(AppSettingsTests, WithoutArgumentsTheBuildSettingsHold) {
    app::AppSettings settings = Parse({});
    EXPECT_EQ(settings.gameServerUrl, core::ServerAddress::GameServerUrl());
    EXPECT_FALSE(settings.gameServerOverridden);
    EXPECT_EQ(settings.assetsDir, casino::build::kAssetsDir);
    EXPECT_FALSE(settings.headless);
    EXPECT_FALSE(settings.quickPlay);
    EXPECT_FALSE(settings.frames);
    EXPECT_FALSE(settings.seconds);
    EXPECT_TRUE(settings.screenshot.empty());
}

TEST(AppSettingsTests, FlagsTakeTheirValuesBesideOrAfterAnEqualsSign) {
    app::AppSettings settings = Parse({"--server", "ws://127.0.0.1:9000/websocket", "--assets=/tmp/assets", "--frames",
                                       "12", "--seconds=2.5", "--screenshot", "out.png"});
    EXPECT_EQ(settings.gameServerUrl, "ws://127.0.0.1:9000/websocket");
    EXPECT_TRUE(settings.gameServerOverridden);
    EXPECT_EQ(settings.assetsDir, "/tmp/assets");
    EXPECT_EQ(settings.frames, 12);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(settings.seconds, 2.5);
    EXPECT_EQ(settings.screenshot, "out.png");
    EXPECT_TRUE(Parse({"--headless"}).headless);
    EXPECT_TRUE(Parse({"--quick-play"}).quickPlay);
    EXPECT_TRUE(Parse({"--second-board"}).secondBoard);
    EXPECT_TRUE(app::ParseCommandLine({"--help"}).help);
}

TEST(AppSettingsTests, WrongArgumentsAreRefusedWithAReason) {
    // Each row pairs a command line with a fragment of its error, so the wording around the
    // fragment may change freely. The rows for --frames cover an absent value, zero, trailing
    // letters ("3x") and a number too large for 32 bits. "nan" has a row of its own because NaN
    // compares false with everything: a test for "at or below 0" would let it pass.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "unknown argument: --bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "whole number above 0"},
        {{"--frames", "3x"}, "whole number above 0"},
        {{"--frames", "99999999999"}, "whole number above 0"},
        {{"--seconds", "-1"}, "number above 0"},
        {{"--seconds", "nan"}, "number above 0"},
        {{"--server", "http://game.example.com/ws"}, "unsupported protocol: http"},
        {{"--server", "wss://user@game.example.com/ws"}, "user info"},
        {{"--screenshot="}, "needs a file name"},
        {{"--headless=yes"}, "takes no value"},
        {{"--quick-play=1"}, "--quick-play takes no value"},
        {{"--second-board=on"}, "--second-board takes no value"},
        {{"--headless", "--screenshot", "a.png"}, "needs drawing"},
    };
    for (const auto& [arguments, reason] : cases) {
        app::CommandLine line = app::ParseCommandLine(arguments);
        // The first argument names the failing row in the output, so a row needs at least one
        // argument.
        EXPECT_FALSE(line.settings) << arguments[0];
        EXPECT_THAT(line.error, HasSubstr(reason)) << arguments[0];
    }
}

} // namespace
