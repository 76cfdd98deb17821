/*
 * Checks that a callback wrapped with WhileAlive can be kept longer than its owner: calls reach
 * the wrapped function until the owner is really destroyed, and later calls do nothing.
 */
#include "platform/engine/OwnedCallback.h"

#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(OwnedCallbackTests, ACallbackRunsWhileItsOwnerLivesAndNeverAfterItsDestruction) {
    engine::TestDriver driver;
    engine::Node& popup = driver.GetEngine().CreateRoot("Popup");
    std::vector<std::string> heard;
    std::function<void(const std::string&)> kept =
        engine::WhileAlive(popup, [&](const std::string& text) { heard.push_back(text); });

    kept("first");
    engine::Destroy(popup);
    kept("after the destroy was asked for"); // the destroy happens at the end of the frame
    // Ending the frame carries out the destroy; without this step the third call would still be
    // heard.
    driver.Frames(1);
    kept("after the destroy");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "after the destroy was asked for"}));
}

} // namespace
