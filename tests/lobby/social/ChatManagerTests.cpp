/*
 * Puts a ChatManager on each of two root objects and checks, one frame later, that the static
 * instance is still the first and that the second one's object is gone.
 */
#include "lobby/social/ChatManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatManagerTests, TheFirstOneStaysAndALaterOneDestroysItsOwnObject) {
    engine::TestDriver driver;
    auto& first = engine::CreateRoot("First").AddComponent<lobby::ChatManager>();
    engine::CreateRoot("Second").AddComponent<lobby::ChatManager>();
    driver.Frames(1);
    EXPECT_EQ(lobby::ChatManager::instance.Get(), &first);
    EXPECT_EQ(driver.Find("Second"), nullptr);
    EXPECT_NE(driver.Find("First"), nullptr);
}

} // namespace
