/*
 * Checks the order and timing of component hooks as nodes are created, activated, disabled and
 * destroyed. Recorders write into the fixture's journal, and the tests compare that list after
 * direct calls or after whole frames. Awake and OnEnable run at once on live nodes, Start waits
 * for a frame, and ordinary destruction waits for the frame's end. Further tests cover references
 * to destroyed objects, failing updates, searches by type and quitting.
 */
#include "LifecycleRecorder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The journal is declared last and so released before the driver. Recorders still alive in the
// engine share its ownership, so late hooks have a list to write to.
class LifecycleTests : public testing::Test {
protected:
    engine::TestDriver driver;
    LifecycleRecorder::Journal journal = NewJournal();
};

TEST_F(LifecycleTests, LiveNodeRunsAwakeEnableAtOnceAndStartBeforeFirstUpdate) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    auto& recorder = root.AddComponent<LifecycleRecorder>(journal, "a");
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable"));
    driver.Frames(1);
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
    EXPECT_EQ(recorder.updates, 1);
}

TEST_F(LifecycleTests, DetachedTreeWaitsUntilItEntersTheWorld) {
    auto tree = Node::Create("Popup");
    // The child's recorder is added before the parent's, yet the parent's hooks run first on
    // entry: the order follows the tree, not the order of adding.
    tree->CreateChild("Body").AddComponent<LifecycleRecorder>(journal, "body");
    tree->AddComponent<LifecycleRecorder>(journal, "popup");
    EXPECT_THAT(*journal, IsEmpty());
    driver.GetEngine().AddRoot(std::move(tree));
    EXPECT_THAT(*journal, ElementsAre("popup.Awake", "popup.OnEnable", "body.Awake", "body.OnEnable"));
}

TEST_F(LifecycleTests, InactiveNodeAwakesAtFirstActivationOnly) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    Node& child = root.CreateChild("Child");
    child.SetActive(false);
    child.AddComponent<LifecycleRecorder>(journal, "c");
    driver.Frames(2);
    EXPECT_THAT(*journal, IsEmpty());

    // Three switches without a frame between them. Awake runs once, OnEnable at both activations,
    // and Start waits for the frame below.
    child.SetActive(true);
    child.SetActive(false);
    child.SetActive(true);
    driver.Frames(1);
    EXPECT_THAT(*journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start"));
}

TEST_F(LifecycleTests, ParentDeactivationDisablesTheSubtree) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    Node& child = root.CreateChild("Child");
    auto& recorder = child.AddComponent<LifecycleRecorder>(journal, "c");
    driver.Frames(1);
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched, so activating the parent again is enough to bring the
    // child back.
    EXPECT_TRUE(child.ActiveSelf());
    driver.Frames(3);
    // The single update comes from the frame before the parent was switched off.
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(journal->back(), "c.OnDisable");
}

TEST_F(LifecycleTests, DisabledComponentSkipsUpdateAndStartUntilEnabled) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    auto& recorder = root.AddComponent<LifecycleRecorder>(journal, "a");
    // Disabled before its first frame, so Start is still owed and runs once the component is
    // enabled again.
    recorder.SetEnabled(false);
    driver.Frames(2);
    EXPECT_EQ(recorder.updates, 0);
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    recorder.SetEnabled(true);
    driver.Frames(1);
    EXPECT_EQ(journal->back(), "a.Start");
    EXPECT_EQ(recorder.updates, 1);
}

TEST_F(LifecycleTests, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    Node& child = root.CreateChild("Child");
    root.AddComponent<LifecycleRecorder>(journal, "root");
    child.AddComponent<LifecycleRecorder>(journal, "child");
    driver.Frames(1);
    // Drops the start-up entries, so the comparison below sees just the teardown.
    journal->clear();
    // These references watch the nodes without keeping them alive, and turn false once the nodes
    // are gone.
    engine::Ref<Node> rootRef(root);
    engine::Ref<Node> childRef(child);

    engine::Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_THAT(*journal, IsEmpty());

    driver.Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // The child is finished completely before its parent begins, and OnDisable comes before
    // OnDestroy.
    EXPECT_THAT(*journal, ElementsAre("child.OnDisable", "child.OnDestroy", "root.OnDisable", "root.OnDestroy"));
    EXPECT_TRUE(driver.GetEngine().Roots().empty());
}

TEST_F(LifecycleTests, DestroyImmediateActsAtOnceAndNeverAwokenGetsNoOnDestroy) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    Node& sleeping = root.CreateChild("Sleeping");
    // Switched off before the recorder is added, so that recorder never awakes. With no Awake to
    // undo, it gets neither OnDisable nor OnDestroy.
    sleeping.SetActive(false);
    sleeping.AddComponent<LifecycleRecorder>(journal, "sleeping");
    root.AddComponent<LifecycleRecorder>(journal, "root");
    journal->clear();
    engine::Ref<Node> ref(root);
    engine::DestroyImmediate(root);
    EXPECT_FALSE(ref);
    EXPECT_THAT(*journal, ElementsAre("root.OnDisable", "root.OnDestroy"));
    // Runs a frame after the tree is gone, to show that nothing in the loop still reaches for it.
    driver.Frames(1);
}

TEST_F(LifecycleTests, ComponentCanBeRemovedAtRunTime) {
    Node& root = driver.GetEngine().CreateRoot("Root");
    auto& recorder = root.AddComponent<LifecycleRecorder>(journal, "a");
    engine::Ref<LifecycleRecorder> ref(recorder);
    // Destroys the component alone. The node stays, and is queried below to show that it no longer
    // lists the recorder.
    engine::Destroy(recorder);
    driver.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(root.GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(journal->back(), "a.OnDestroy");
}

TEST_F(LifecycleTests, ThrowingUpdateIsLoggedWithPathAndTheFrameGoesOn) {
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    Node& root = driver.GetEngine().CreateRoot("Canvas");
    // The failing node is the earlier sibling, so the count on the later one shows whether a throw
    // cuts the frame short.
    auto& bad = root.CreateChild("Bad").AddComponent<LifecycleRecorder>(journal, "bad");
    auto& good = root.CreateChild("Good").AddComponent<LifecycleRecorder>(journal, "good");
    bad.throwInUpdate = true;
    driver.Frames(2);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(good.updates, 2);
    // One line per failing update, two in all: the component is not disabled after its first
    // failure.
    EXPECT_EQ(log.Count("Canvas/Bad (Update): update failed"), 2u);
}

TEST_F(LifecycleTests, RefThrowsMissingReferenceOnceTargetIsGone) {
    engine::Ref<Node> ref(driver.GetEngine().CreateRoot("Gone"));
    engine::DestroyImmediate(*ref);
    // Access through a dead reference throws instead of touching freed memory, and the reference
    // compares equal to null.
    EXPECT_THROW(ref->Name(), engine::MissingReference);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTests, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    Node& a = driver.GetEngine().CreateRoot("A");
    Node& b = driver.GetEngine().CreateRoot("B");
    a.AddComponent<LifecycleRecorder>(journal, "a");
    b.AddComponent<LifecycleRecorder>(journal, "b");
    b.SetActive(false);
    EXPECT_EQ(engine::FindObjectsOfType<LifecycleRecorder>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LifecycleRecorder>(true).size(), 2u);
    // Compares addresses, so it must be the active node itself that is found.
    EXPECT_EQ(&engine::FindObjectOfType<LifecycleRecorder>()->GetNode(), &a);
}

// Quits from its Update and asks for its own node to go, as an exit dialog's Yes does.
class QuitOnUpdate : public engine::Component {
protected:
    // Destruction is deferred, so the component is still valid when this method returns.
    void Update(float) override {
        engine::QuitApplication();
        engine::Destroy(GetNode());
    }
};

TEST_F(LifecycleTests, QuitIsLeftToTheFrameLoopAndTheFrameStillEnds) {
    driver.GetEngine().CreateRoot("ExitYes").AddComponent<QuitOnUpdate>();
    EXPECT_FALSE(driver.GetEngine().QuitRequested());
    driver.Frames(1);
    EXPECT_TRUE(driver.GetEngine().QuitRequested());
    EXPECT_FALSE(driver.Find("ExitYes")); // the rest of the frame ran as usual

    // A second engine, made while the first still exists, must start without the quit request.
    engine::TestDriver next;
    EXPECT_FALSE(next.GetEngine().QuitRequested());
}

} // namespace
