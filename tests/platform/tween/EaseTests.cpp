/*
 * Compares the easing curves with the standard formulas. One table holds an entry per curve, and
 * the parameterised tests run each entry through the same checks: exact ends, clamping, one value
 * at a quarter of the way, and no jump near the ends. Two further tests look at shapes that one
 * sample cannot show, namely how far the back curves overshoot and whether the in-out curves meet
 * in the middle.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using tween::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter; // the curve's value at t = 0.25, from the standard formulas
};

// Values may leave the range 0 to 1: the back and elastic curves go below zero here. Two entries
// worked out: OutQuad is 1 - 0.75² = 0.4375, and InExpo is 2^(10 × (0.25 - 1)) = 2^-7.5 =
// 0.0055243. A new curve needs a row here to be covered by the parameterised tests.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.25f},
    {Ease::InSine, "InSine", 0.07612f},
    {Ease::OutSine, "OutSine", 0.38268f},
    {Ease::InOutSine, "InOutSine", 0.14645f},
    {Ease::InQuad, "InQuad", 0.0625f},
    {Ease::OutQuad, "OutQuad", 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f},
    {Ease::InCubic, "InCubic", 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.578125f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f},
    {Ease::InQuart, "InQuart", 0.0039063f},
    {Ease::OutQuart, "OutQuart", 0.68359f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f},
    {Ease::InQuint, "InQuint", 0.00097656f},
    {Ease::OutQuint, "OutQuint", 0.76270f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f},
    {Ease::InExpo, "InExpo", 0.0055243f},
    {Ease::OutExpo, "OutExpo", 0.82322f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f},
    {Ease::InCirc, "InCirc", 0.031754f},
    {Ease::OutCirc, "OutCirc", 0.66144f},
    {Ease::InOutCirc, "InOutCirc", 0.066987f},
    {Ease::InBack, "InBack", -0.064137f},
    {Ease::OutBack, "OutBack", 0.81741f},
    {Ease::InOutBack, "InOutBack", -0.09968f},
    {Ease::InElastic, "InElastic", -0.0055243f},
    {Ease::OutElastic, "OutElastic", 0.91161f},
    {Ease::InOutElastic, "InOutElastic", 0.011969f},
    {Ease::InBounce, "InBounce", 0.027344f},
    {Ease::OutBounce, "OutBounce", 0.47266f},
    {Ease::InOutBounce, "InOutBounce", 0.11719f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EaseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

class EaseTests : public testing::TestWithParam<EaseCase> {};

// Compared without tolerance. The plain InExpo formula gives 2^-10, about 0.00098, at zero, so the
// formula alone does not reach this end.
TEST_P(EaseTests, MapsZeroToZeroAndOneToOneExactly) {
    EXPECT_EQ(tween::Evaluate(GetParam().ease, 0.0f), 0.0f);
    EXPECT_EQ(tween::Evaluate(GetParam().ease, 1.0f), 1.0f);
}

TEST_P(EaseTests, ClampsProgressOutsideTheUnitRange) {
    EXPECT_EQ(tween::Evaluate(GetParam().ease, -0.5f), 0.0f);
    EXPECT_EQ(tween::Evaluate(GetParam().ease, 1.5f), 1.0f);
    // NaN compares false with every bound, so an ordinary range check lets it through; it has to
    // come out as 0.
    EXPECT_EQ(tween::Evaluate(GetParam().ease, std::nanf("")), 0.0f);
}

TEST_P(EaseTests, FollowsTheStandardCurveInBetween) {
    EXPECT_NEAR(tween::Evaluate(GetParam().ease, 0.25f), GetParam().atQuarter, 2e-4f);
}

TEST_P(EaseTests, IsContinuousNearBothEnds) {
    // A curve that jumps at an end (a wrong constant) would show a visible snap on the first or last frame.
    // The circle curves are the steepest there (a slope without bound), about 0.014 off at 1e-4.
    EXPECT_NEAR(tween::Evaluate(GetParam().ease, 1e-4f), 0.0f, 0.02f);
    EXPECT_NEAR(tween::Evaluate(GetParam().ease, 1.0f - 1e-4f), 1.0f, 0.02f);
}

// The curve's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseTests, testing::ValuesIn(kEases),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseShapes, BackOvershootsByTheStandardAmount) {
    // Out-back's peak with overshoot 1.70158 is about 1.1; in-out-back (×1.525) dips to about -0.1.
    float peak = 0;
    float dip = 0;
    for (int i = 0; i <= 1000; ++i) {
        // Dividing a whole counter avoids the drift of adding 0.001 a thousand times and lands
        // exactly on 0 and 1.
        float t = i / 1000.0f;
        peak = std::max(peak, tween::Evaluate(Ease::OutBack, t));
        dip = std::min(dip, tween::Evaluate(Ease::InOutBack, t));
    }
    // An overshoot s passes the end by 4s³ / (27(s + 1)²): 1.70158 gives 0.100. For in-out-back s
    // is 1.70158 × 1.525 = 2.595, which gives 0.200, halved because each half of the curve covers
    // half the distance.
    EXPECT_NEAR(peak, 1.1, 0.002);
    EXPECT_NEAR(dip, -0.1, 0.002);
}

TEST(EaseShapes, InOutCurvesPassTheMiddleAtOneHalf) {
    // These curves are built from two halves that meet at 0.5; a half scaled wrongly would show as
    // a step there.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        EXPECT_NEAR(tween::Evaluate(ease, 0.5f), 0.5f, 1e-5f) << static_cast<int>(ease);
    }
}

} // namespace
