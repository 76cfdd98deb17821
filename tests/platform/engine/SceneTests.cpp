/*
 * Checks how scenes are registered, loaded, replaced and loaded in the background, and how prefabs
 * are copied into a scene. Register stores a function that builds the scene, and a load runs it
 * after the old scene's roots are gone. The two scenes of the fixture hold recorders that write
 * their lifecycle calls into one shared journal, which shows the order across the change. Roots
 * marked as persistent stay through it.
 */
#include "LifecycleRecorder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pools.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Node;
using engine::SceneBuilder;
using engine::SceneManager;
using testing::ElementsAre;

namespace {

class SceneTests : public testing::Test {
protected:
    void SetUp() override {
        // The builders hold this fixture, so they may run only while it lives; SetUp registers
        // them afresh for each test.
        SceneManager::Register("First", [this](SceneBuilder& scene) {
            scene.CreateRoot("FirstRoot").AddComponent<LifecycleRecorder>(journal, "first");
        });
        SceneManager::Register("Second", [this](SceneBuilder& scene) {
            scene.CreateRoot("SecondRoot").AddComponent<LifecycleRecorder>(journal, "second");
        });
    }

    // Declared above the driver so that it is destroyed after it; components that end with the
    // engine may still write to it.
    LifecycleRecorder::Journal journal = NewJournal();
    engine::TestDriver driver;
};

TEST_F(SceneTests, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentRoots) {
    driver.LoadScene("First");
    Node& overlay = driver.GetEngine().CreateRoot("Overlay");
    engine::DontDestroyOnLoad(overlay);
    std::vector<std::string> loaded;
    // Bound to Overlay because it survives the load; a listener owned by a root of the first scene
    // would be gone before the signal is raised.
    driver.GetEngine().Scenes().sceneLoaded.Connect(overlay, [&](const std::string& name) {
        loaded.push_back(name + (driver.Find("SecondRoot") ? " built" : " missing"));
    });

    engine::Scenes::Load("Second");
    // Load has only asked for the change, so the old root is still there until the frame ends.
    EXPECT_TRUE(driver.Find("FirstRoot"));
    driver.Frames(1);
    EXPECT_FALSE(driver.Find("FirstRoot"));
    EXPECT_TRUE(driver.Find("SecondRoot"));
    EXPECT_TRUE(driver.Find("Overlay"));
    EXPECT_EQ(engine::Scenes::ActiveName(), "Second");
    // The word built proves that the signal comes after the new scene's roots exist.
    EXPECT_THAT(loaded, ElementsAre("Second built"));
    // The old scene is disabled and destroyed before anything in the new one wakes. There is no
    // second.Start yet, because the scene was built at the end of the frame just run.
    EXPECT_THAT(*journal, ElementsAre("first.Awake", "first.OnEnable", "first.Start", "first.OnDisable",
                                      "first.OnDestroy", "second.Awake", "second.OnEnable"));
}

TEST_F(SceneTests, WhatTheBuildPutsIntoTheWorldBelongsToTheNewScene) {
    // A scene build may make roots through the engine (a prefab copy, a scene-bound pool) instead of the
    // builder: they are part of the scene being loaded, not of the one it replaces.
    SceneManager::Register("Table", [](SceneBuilder& scene) {
        scene.CreateRoot("Board");
        engine::CreateRoot("Effects");
        engine::Pools::Create("Chips", false);
    });
    driver.LoadScene("First");
    driver.LoadScene("Table");
    EXPECT_TRUE(driver.Find("Board"));
    EXPECT_TRUE(driver.Find("Effects"));
    EXPECT_TRUE(engine::Pools::Exists("Chips"));
    EXPECT_FALSE(driver.Find("FirstRoot"));

    // Leaving the scene shows whose they were: the root made through the engine and the pool go
    // with it, although the builder never saw them.
    driver.LoadScene("Second");
    EXPECT_FALSE(driver.Find("Effects"));
    EXPECT_FALSE(engine::Pools::Exists("Chips"));
}

TEST_F(SceneTests, BackgroundLoadReportsProgressOverSeveralFrames) {
    driver.LoadScene("First");
    auto load = engine::Scenes::LoadAsync("Second");
    std::vector<float> progress;
    // The limit of ten frames makes a load that never finishes fail the test instead of hanging
    // it.
    while (!load->isDone && progress.size() < 10) {
        driver.Frames(1);
        progress.push_back(load->progress);
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_GE(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The first frame must report a load still under way, so a loading bar has something to show
    // before it jumps to 1.
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_TRUE(driver.Find("SecondRoot"));
}

TEST_F(SceneTests, UnknownSceneIsRefusedAndNothingChanges) {
    driver.LoadScene("First");
    engine::Log::SetQuiet(true);
    engine::Scenes::Load("Nowhere");
    // A load acts at the end of a frame, so one must pass before it is clear that nothing changed.
    driver.Frames(1);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(engine::Scenes::ActiveName(), "First");
}

TEST_F(SceneTests, AnAliasBuildsTheSceneOfItsNameUnderItsOwnName) {
    ASSERT_TRUE(SceneManager::RegisterAlias("SecondAgain", "Second"));
    driver.LoadScene("SecondAgain");
    EXPECT_EQ(engine::Scenes::ActiveName(), "SecondAgain");
    EXPECT_TRUE(driver.Find("SecondRoot"));

    EXPECT_FALSE(SceneManager::RegisterAlias("Elsewhere", "Nowhere"));
    // An alias for an unknown scene is refused when it is registered, and its name is not left
    // behind as a scene that cannot be built.
    EXPECT_FALSE(SceneManager::IsRegistered("Elsewhere"));
}

TEST_F(SceneTests, PrefabsInstantiateFreshCopiesUnderAParent) {
    engine::Resources::Register("UI/Row", [] {
        auto row = Node::Create("Row");
        row->CreateChild("Label");
        return row;
    });
    Node& list = driver.GetEngine().CreateRoot("List");
    auto prefab = engine::Resources::Load("UI/Row");
    ASSERT_TRUE(prefab);
    // Both copies come from one prefab, yet they are separate nodes that take the name and
    // children the registered function gave them.
    Node* a = engine::Instantiate(prefab, &list);
    Node* b = engine::Instantiate(prefab, &list);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Row");
    EXPECT_EQ(list.ChildCount(), 2u);
    EXPECT_TRUE(a->Find("Label"));
    // An unregistered path gives an empty prefab, which tests as false.
    EXPECT_FALSE(engine::Resources::Load("UI/Missing"));
}

} // namespace
