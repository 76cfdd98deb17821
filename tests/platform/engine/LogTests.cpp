/*
 * Checks that a capture sees log lines while output is quiet, and debug lines only while debugging
 * is enabled.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

TEST(LogTests, CaptureSeesLinesAndDebugOnlyWhenEnabled) {
    engine::Log::SetQuiet(true);
    engine::LogCapture capture;
    engine::Log::Debug("hidden line");
    engine::Log::SetDebugEnabled(true);
    engine::Log::Debug("shown line");
    // The switch is static, so it is turned off again for later tests.
    engine::Log::SetDebugEnabled(false);
    engine::Log::Exception("Canvas/Button", "boom");
    EXPECT_FALSE(capture.Contains("hidden line"));
    EXPECT_TRUE(capture.Contains("shown line"));
    EXPECT_TRUE(capture.Contains("Canvas/Button: boom"));
    engine::Log::SetQuiet(false);
}
