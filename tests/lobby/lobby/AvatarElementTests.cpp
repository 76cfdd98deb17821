/*
 * Checks the avatar element on its own, built on a bare canvas without the lobby around it. Each
 * test writes the static session state, calls SetData or LoadData on the element, and reads the
 * result back from the node tree by path. Because the session state outlives a single test, it is
 * cleared both before and after each one.
 */
#include "lobby/lobby/AvatarElement.h"

#include "core/session/SessionState.h"
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using core::SessionState;

class AvatarElementTests : public testing::Test {
protected:
    AvatarElementTests() {
        SessionState::Clear();
        engine::Node& canvas = driver.GetEngine().CreateRoot("Canvas");
        canvas.AddComponent<ui::Canvas>();
        element = &lobby::BuildAvatarElement(canvas);
    }
    ~AvatarElementTests() override { SessionState::Clear(); }

    engine::TestDriver driver;
    lobby::AvatarElement* element = nullptr;
};

TEST_F(AvatarElementTests, SetDataShowsTheNameAndTheSessionsVipPoints) {
    SessionState::VipPoints = 70;
    // The 5 passed here does not reach the label: the points shown are the session's 70.
    element->SetData("an", 5);
    EXPECT_EQ(driver.Text("Canvas/AvatarElement/UserName"), "an");
    EXPECT_EQ(driver.Text("Canvas/AvatarElement/Vip"), "Điểm VIP: <color=white>70</color>");
}

TEST_F(AvatarElementTests, LoadDataTakesPictureNameAndPointsFromTheSession) {
    // Set before the first LoadData, so the last check can tell a return to this picture from a
    // leftover avatar_4.
    element->avatarImg->SetSprite("Avatars/own");
    SessionState::AvatarSprite = "Avatars/avatar_4";
    SessionState::UserName = "binh";
    SessionState::VipPoints = 3;
    element->LoadData();
    EXPECT_EQ(driver.Sprite("Canvas/AvatarElement/Frame/Avatar"), "Avatars/avatar_4");
    EXPECT_EQ(driver.Text("Canvas/AvatarElement/UserName"), "binh");
    EXPECT_EQ(driver.Text("Canvas/AvatarElement/Vip"), "Điểm VIP: <color=white>3</color>");

    SessionState::AvatarSprite.clear();
    element->LoadData();
    EXPECT_EQ(driver.Sprite("Canvas/AvatarElement/Frame/Avatar"), "Avatars/own") << "the image's own picture";
}

} // namespace
