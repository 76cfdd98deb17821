/*
 * Checks that pools hand out copies of prefabs, take them back for reuse, and keep or lose their
 * contents when scenes and parents go away. A pool is created by name before anything is spawned
 * from it, and its flag decides whether it outlives a scene change. Two tiny scenes are registered
 * so that one can replace the other. Pools are reached through static calls, so the tests name the
 * pool each time.
 */
#include "platform/engine/Pools.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

using engine::Node;
using engine::SceneBuilder;
using engine::SceneManager;

namespace {

class PoolsTests : public testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("PoolsFirst", [](SceneBuilder& scene) { scene.CreateRoot("FirstRoot"); });
        SceneManager::Register("PoolsSecond", [](SceneBuilder& scene) { scene.CreateRoot("SecondRoot"); });
    }

    engine::TestDriver driver;
};

TEST_F(PoolsTests, ReuseCopiesAndPersistentOnesOutliveTheScene) {
    driver.LoadScene("PoolsFirst");
    engine::Prefab row("Row", [] { return Node::Create("Row"); });
    engine::Prefab other("Other", [] { return Node::Create("Other"); });
    Node& content = driver.Get("FirstRoot").CreateChild("Content");

    // The flag is the only difference between the two pools: true lets Chat survive the scene load
    // below, false ties the other one to the scene.
    engine::Pools::Create("Chat", true);
    engine::Pools::Create("Scene", false);
    Node* first = engine::Pools::Spawn("Chat", row, &content);
    ASSERT_TRUE(first);
    EXPECT_TRUE(engine::Pools::IsSpawned("Chat", *first));
    EXPECT_TRUE(engine::Pools::Despawn("Chat", *first));
    EXPECT_FALSE(first->ActiveSelf());
    // Despawning only switched the copy off, so the same pointer comes back. Free copies are
    // matched by prefab, which is why the next spawn, from another one, cannot reuse anything.
    EXPECT_EQ(engine::Pools::Spawn("Chat", row, &content), first) << "a free copy is reused";
    Node* second = engine::Pools::Spawn("Chat", other, &content);
    EXPECT_NE(second, first) << "a copy of another template is new";
    EXPECT_EQ(second->Name(), "Other");

    engine::Pools::DespawnAll("Chat");
    // Despawned copies leave the parent they were spawned under, so a layout that counts its
    // children does not see free ones.
    EXPECT_EQ(content.ChildCount(), 0u);

    engine::Scenes::Load("PoolsSecond");
    // The load takes place at the end of the frame, so the pools can only be compared after one
    // has run.
    driver.Frames(1);
    EXPECT_TRUE(engine::Pools::Exists("Chat"));
    EXPECT_FALSE(engine::Pools::Exists("Scene"));

    engine::Pools::DestroyAll();
    EXPECT_FALSE(engine::Pools::Exists("Chat"));
    // The null result comes from the missing pool, not from the null parent; the next test spawns
    // without a parent and gets a node.
    EXPECT_EQ(engine::Pools::Spawn("Chat", row, nullptr), nullptr);
}

TEST_F(PoolsTests, ForgetsCopiesDestroyedWithTheirParent) {
    engine::Prefab row("Row", [] { return Node::Create("Row"); });
    Node& content = driver.GetEngine().CreateRoot("Content");
    engine::Pools::Create("Rows", true);
    Node* spawned = engine::Pools::Spawn("Rows", row, &content);
    engine::Ref<Node> ref(spawned);
    engine::DestroyImmediate(content);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(engine::Pools::IsSpawned("Rows", *spawned));
    // The pool cannot offer the destroyed copy again and has to build a new one, even though the
    // old one was never despawned.
    Node* fresh = engine::Pools::Spawn("Rows", row, nullptr);
    EXPECT_TRUE(fresh && fresh->IsAlive());
}

} // namespace
