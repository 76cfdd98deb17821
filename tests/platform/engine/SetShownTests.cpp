/*
 * Checks that SetShown switches a node on or off whether it is given a node, a component or a
 * handle to either, and that it does nothing when there is nothing to switch.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/SetShown.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class SetShownTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& root = driver.GetEngine().CreateRoot("Table");
};

TEST_F(SetShownTests, ShowsAndHidesANodeAComponentOrAHandle) {
    engine::Node& panel = root.CreateChild("Panel");
    engine::SetShown(&panel, false);
    EXPECT_FALSE(panel.ActiveSelf());
    engine::SetShown(engine::Ref<engine::Node>(panel), true);
    EXPECT_TRUE(panel.ActiveSelf());

    ui::Text& label = root.CreateChild("Label").AddComponent<ui::Text>();
    engine::SetShown(&label, false);
    // For a component it is the node that is switched, so everything on and below it is hidden
    // too.
    EXPECT_FALSE(label.GetNode().ActiveSelf());
    engine::SetShown(engine::Ref<ui::Text>(label), true);
    EXPECT_TRUE(label.GetNode().ActiveSelf());
}

TEST_F(SetShownTests, LeavesAMissingOrDestroyedWidgetAlone) {
    // The casts are needed because a bare nullptr does not say whether a node or a component is
    // meant.
    engine::SetShown(static_cast<engine::Node*>(nullptr), true);
    engine::SetShown(static_cast<ui::Text*>(nullptr), true);
    engine::SetShown(engine::Ref<engine::Node>(), false);

    engine::Node& gone = root.CreateChild("Gone");
    const engine::Ref<engine::Node> handle(gone);
    driver.GetEngine().DestroyImmediate(gone);
    // Stops the test here if the handle still holds the node, since the call below would then not
    // test an empty one.
    ASSERT_FALSE(handle);
    engine::SetShown(handle, true); // an empty handle must not throw as its operator-> would
}

} // namespace
