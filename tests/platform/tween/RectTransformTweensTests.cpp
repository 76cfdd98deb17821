/*
 * Checks the tweens that move, size, turn and scale a node's rectangle. A table runs the plain
 * property tweens through one shared test that looks at the halfway point and the end, while
 * shakes, punches, jumps and shortest rotations have tests of their own. All of them act on a box
 * inside a parent scaled by two, so a mix-up of local and world units changes the numbers. Time
 * moves only through the driver, at 60 frames to the second.
 */
#include "platform/tween/RectTransformTweens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using tween::Ease;

class RectTransformTweensTests : public testing::Test {
protected:
    // The driver comes first because parent is created through it, and box through parent; members
    // are initialised in this order.
    engine::TestDriver driver;
    Node& parent = driver.GetEngine().CreateRoot("Parent");
    Node& box = parent.CreateChild("Box");

    void SetUp() override {
        parent.Rect().SetLocalScale({2, 2, 1}); // world and local units differ
        // The expected values in the property table are worked out from this starting position.
        box.Rect().SetAnchoredPosition({10, 20});
    }
};

// One tween to check: start creates it on the box with a duration of one second, and read reduces
// the node to the single number compared with halfway and end.
struct PropertyCase {
    const char* name;
    std::function<tween::Tween(Node&)> start;
    std::function<float(const Node&)> read;
    float halfway;
    float end;
};

void PrintTo(const PropertyCase& c, std::ostream* out) {
    *out << c.name;
}

// Uses WithParamInterface because RectTransformTweensTests already derives from testing::Test;
// TestWithParam would bring in a second copy of that base.
class RectPropertyTests : public RectTransformTweensTests, public testing::WithParamInterface<PropertyCase> {};

TEST_P(RectPropertyTests, MovesItsPropertyFromTheCurrentValueToTheEnd) {
    // Linear makes the value at half the time the midpoint between start and end.
    GetParam().start(box).SetEase(Ease::Linear);
    driver.Advance(0.5);
    EXPECT_NEAR(GetParam().read(box), GetParam().halfway, 1e-2);
    driver.Advance(0.5);
    EXPECT_NEAR(GetParam().read(box), GetParam().end, 1e-4);
    EXPECT_FALSE(tween::Tweens::IsTweening(box));
}

// Some readers mix two values so that a change to the wrong one shows. AnchorPosYKeepsX adds x and
// y: 10 + (20 + 120) / 2 = 80. ScaleXKeepsY takes 10x + y: halfway x is 0 and y still 1, which
// gives 1, and the end is -10 + 1 = -9. WorldMoveY starts at 580, the parent's 540 plus 2 × 20.
// Angles are read back unwrapped, so 1476 stays 1476.
const PropertyCase kProperties[] = {
    {"AnchorPos",
     [](Node& n) {
         return tween::DOAnchorPos(n, {110, 20}, 1);
     },
     [](const Node& n) { return n.Rect().AnchoredPosition().x; }, 60, 110},
    {"AnchorPosYKeepsX", [](Node& n) { return tween::DOAnchorPosY(n, 120, 1); },
     [](const Node& n) { return n.Rect().AnchoredPosition().x + n.Rect().AnchoredPosition().y; }, 80, 130},
    {"LocalMoveX", [](Node& n) { return tween::DOLocalMoveX(n, -90, 1); },
     [](const Node& n) { return n.Rect().LocalPosition().x; }, -40, -90},
    {"WorldMoveY", [](Node& n) { return tween::DOMoveY(n, 1000, 1); },
     [](const Node& n) { return n.Rect().WorldPosition().y; }, (580 + 1000) / 2.0f, 1000},
    {"SizeDelta",
     [](Node& n) {
         return tween::DOSizeDelta(n, {300, 100}, 1);
     },
     [](const Node& n) { return n.Rect().SizeDelta().x; }, 200, 300},
    {"Pivot",
     [](Node& n) {
         return tween::DOPivot(n, {0, 1}, 1);
     },
     [](const Node& n) { return n.Rect().Pivot().y; }, 0.75f, 1},
    {"AnchorMin",
     [](Node& n) {
         return tween::DOAnchorMin(n, {0, 0}, 1);
     },
     [](const Node& n) { return n.Rect().AnchorMin().x; }, 0.25f, 0},
    {"UniformScale", [](Node& n) { return tween::DOScale(n, 3, 1); },
     [](const Node& n) { return n.Rect().LocalScale().z; }, 2, 3},
    {"ScaleXKeepsY", [](Node& n) { return tween::DOScaleX(n, -1, 1); },
     [](const Node& n) { return n.Rect().LocalScale().x * 10 + n.Rect().LocalScale().y; }, 1, -9},
    {"RotateZBeyond360", [](Node& n) { return tween::DORotateZ(n, 1440 + 36, 1); },
     [](const Node& n) { return n.Rect().RotationZ(); }, 738, 1476},
    {"RotateYNegative", [](Node& n) { return tween::DORotateY(n, -3000, 1); },
     [](const Node& n) { return n.Rect().RotationY(); }, -1500, -3000},
    {"RotateBoth",
     [](Node& n) {
         // Y and Z are read as a sum: 90 + 45 = 135 halfway and 180 + 90 = 270 at the end.
         return tween::DORotate(n, {-30, 180, 90}, 1);
     },
     [](const Node& n) { return n.Rect().RotationY() + n.Rect().RotationZ(); }, 135, 270},
};

INSTANTIATE_TEST_SUITE_P(Properties, RectPropertyTests, testing::ValuesIn(kProperties),
                         [](const testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransformTweensTests, ShortestRotationTakesTheShortWayRound) {
    box.Rect().SetRotationZ(350);
    // From 350 to 10 the short way is 20 degrees forward, so the angle runs through 360 to 370 and
    // is not wrapped back to 10. Going straight to the number 10 would pass 180 halfway.
    tween::DORotateZ(box, 10, 1, tween::RotateMode::Shortest).SetEase(Ease::Linear);
    driver.Advance(0.5);
    EXPECT_NEAR(box.Rect().RotationZ(), 360, 1e-2);
    driver.Advance(0.5);
    EXPECT_NEAR(box.Rect().RotationZ(), 370, 1e-3);
}

TEST_F(RectTransformTweensTests, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    Vec3 rest = box.Rect().WorldPosition();
    tween::DOShakePosition(box, 1, 50, 20, 90, true);
    float farthest = 0;
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Frames(1);
        Vec3 offset = box.Rect().WorldPosition() - rest;
        farthest = std::max(farthest, offset.XY().Length());
        // Without this a shake that did nothing would also pass the limit and the return to rest.
        moved = moved || offset.XY().Length() > 5;
    }
    EXPECT_TRUE(moved);
    // The strength of 50 is a limit in world units, despite the parent's scale; the extra 0.01
    // allows for float rounding.
    EXPECT_LE(farthest, 50.01f);
    Vec3 end = box.Rect().WorldPosition();
    EXPECT_NEAR(end.x, rest.x, 1e-3);
    EXPECT_NEAR(end.y, rest.y, 1e-3);
}

std::vector<Vec3> ShakePath(engine::TestDriver& driver, Node& node, float randomness) {
    std::vector<Vec3> path;
    // Seeding before the shake is created makes its random choices the same on each call.
    engine::Random::Seed(7);
    tween::DOShakeScale(node, 0.5f, 0.3f, 10, randomness, false);
    // 30 frames are the whole 0.5 s, so the shake has ended and the scale is back at rest when the
    // next call starts from it.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Frames(1);
        path.push_back(node.Rect().LocalScale());
    }
    return path;
}

TEST_F(RectTransformTweensTests, ShakeWithTheSameSeedRepeatsAndNoRandomnessStaysOnOneLine) {
    EXPECT_EQ(ShakePath(driver, box, 90), ShakePath(driver, box, 90));
    // Without randomness each jolt is the opposite of the one before: all on one line through (1, 1).
    std::vector<Vec3> path = ShakePath(driver, box, 0);
    Vec2 direction = path.front().XY() - Vec2{1, 1};
    // Checked before the division below, which needs a length that is not zero.
    ASSERT_GT(direction.Length(), 1e-3);
    direction = direction / direction.Length();
    for (const Vec3& scale : path) {
        Vec2 offset = scale.XY() - Vec2{1, 1};
        // The cross product with a unit vector is the distance from the line, so it is near zero
        // for points on either side of the centre.
        EXPECT_NEAR(offset.x * direction.y - offset.y * direction.x, 0, 1e-4);
    }
    EXPECT_EQ(box.Rect().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(RectTransformTweensTests, PunchSwingsTowardsThePunchFirstAndSettlesAtRest) {
    tween::DOPunchScale(box, {0.5f, 0.5f, 0}, 1, 4, 0.5f);
    driver.Advance(0.125); // the first peak of four half swings
    // The swing fades evenly with time: after an eighth of the second 7/8 of the punch is left, so
    // the scale is 1 + 0.5 × 0.875 = 1.4375.
    EXPECT_NEAR(box.Rect().LocalScale().x, 1 + 0.5f * (1 - 0.125f), 1e-2);
    driver.Advance(0.25); // the first swing back, halved by the elasticity
    // Now at 0.375 s, the middle of the second half swing: 1 - 0.5 × 0.5 × 0.625 = 0.84375.
    EXPECT_NEAR(box.Rect().LocalScale().x, 1 - 0.5f * 0.5f * (1 - 0.375f), 1e-2);
    driver.Advance(0.625);
    EXPECT_EQ(box.Rect().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(RectTransformTweensTests, JumpHopsOverTheStraightLineAndLandsExactlyOnTheTarget) {
    Vec3 start = box.Rect().WorldPosition();
    Vec3 target{900, 300, 0};
    tween::DOJump(box, target, 400, 1, 1).SetEase(Ease::Linear).SetId("vol0");
    driver.Advance(0.5);
    Vec3 middle = box.Rect().WorldPosition();
    EXPECT_NEAR(middle.x, (start.x + target.x) / 2, 1e-2);
    // The hop is added to the straight line and is highest in the middle: with a start at y 580
    // that is (580 + 300) / 2 + 400 = 840.
    EXPECT_NEAR(middle.y, (start.y + target.y) / 2 + 400, 1e-1);
    driver.Advance(0.5);
    EXPECT_NEAR(box.Rect().WorldPosition().x, 900, 1e-3);
    EXPECT_NEAR(box.Rect().WorldPosition().y, 300, 1e-3);
}

TEST_F(RectTransformTweensTests, TweensOfADestroyedParentsChildEndWithIt) {
    // Both tweens belong to box, while only its parent is destroyed, so the end has to reach them
    // through the child.
    tween::Tween move = tween::DOAnchorPos(box, {500, 500}, 1);
    tween::Tween shake = tween::DOShakePosition(box, 1, 10);
    driver.Advance(0.2);
    engine::Destroy(parent);
    // Only about a quarter of a second has passed of tweens lasting one second, so they cannot
    // have finished by themselves.
    driver.Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
}

} // namespace
