/*
 * Checks the rule that the first component to claim a shared static handle keeps it, while a later
 * claimant is refused. One helper also destroys the loser's whole object; the other only answers
 * yes or no.
 */
#include "core/services/KeepFirstInstance.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

namespace {

class Board : public engine::Component {
public:
    // Static, so it outlives each test's engine; TearDown empties it so that the next test starts
    // unclaimed.
    static inline engine::Ref<Board> instance;
    bool kept = false;

protected:
    // Awake runs within AddComponent, so the tests can read the result straight after adding.
    void Awake() override { kept = core::KeepFirstInstance(instance, *this); }
};

class KeepFirstInstanceTests : public testing::Test {
protected:
    void TearDown() override { Board::instance = nullptr; }

    engine::TestDriver driver;
    engine::Engine& world = driver.GetEngine();
};

TEST_F(KeepFirstInstanceTests, TheFirstStaysAndALaterCopyLosesItsWholeObject) {
    Board& first = world.CreateRoot("First").AddComponent<Board>();
    engine::Node& second = world.CreateRoot("Second");
    second.CreateChild("Part");
    Board& copy = second.AddComponent<Board>();
    EXPECT_TRUE(first.kept);
    EXPECT_FALSE(copy.kept);
    EXPECT_EQ(Board::instance.Get(), &first);

    // The rejected object is still there until a frame has passed.
    driver.Frames(1);
    EXPECT_FALSE(driver.Find("Second"));
    EXPECT_TRUE(driver.Find("First"));
    EXPECT_EQ(Board::instance.Get(), &first);
}

TEST_F(KeepFirstInstanceTests, OnceTheFirstIsGoneTheNextOneTakesItsPlace) {
    engine::DestroyImmediate(world.CreateRoot("First").AddComponent<Board>().GetNode());
    Board& next = world.CreateRoot("Next").AddComponent<Board>();
    EXPECT_TRUE(next.kept);
    EXPECT_EQ(Board::instance.Get(), &next);
}

TEST_F(KeepFirstInstanceTests, ClaimInstanceLeavesTheLoserItsObjectAndTheHolderItsHandle) {
    Board& first = world.CreateRoot("First").AddComponent<Board>();
    Board& copy = world.CreateRoot("Second").AddComponent<Board>();
    // The holder claiming again still gets true. No frame has passed, so the copy that lost in
    // Awake can still be used for the second claim.
    EXPECT_TRUE(core::ClaimInstance(Board::instance, first));
    EXPECT_FALSE(core::ClaimInstance(Board::instance, copy));
    EXPECT_EQ(Board::instance.Get(), &first);
}

} // namespace
