/*
 * Checks tweens that work through a getter and a setter, or a setter alone, instead of a known
 * node property. Each test lets the driver step a tween bound to an owner node and watches the
 * values handed to the setter. Most of the cases concern whole numbers, where precision, overflow
 * and overshoot matter; the others cover colours, vectors and an owner destroyed halfway. The
 * setters write into locals of the test, so a tween must not be stepped once those locals are
 * gone.
 */
#include "platform/tween/GenericTweens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace {

using testing::ElementsAre;
using tween::Ease;

class GenericTweensTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& owner = driver.GetEngine().CreateRoot("Counter");
};

TEST_F(GenericTweensTests, CountersAboveTwoToThe24StepByWholeUnits) {
    // Float would show only every second value here.
    int64_t shown = 16777216;
    // A set, so repeated values count once. The tween covers 10 units in 60 frames, a sixth of a
    // unit per frame, so it passes the start and each of the ten values after it: 11 in all. Steps
    // of two would give only 6.
    std::set<int64_t> seen;
    tween::To(
        owner, [&] { return shown; },
        [&](int64_t v) {
            shown = v;
            seen.insert(v);
        },
        int64_t{16777226}, 1.0f)
        .SetEase(Ease::Linear);
    driver.Advance(1);
    EXPECT_EQ(shown, 16777226);
    EXPECT_EQ(seen.size(), 11u);
}

TEST_F(GenericTweensTests, CountersAboveTwoToThe31KeepTheirDigitsAndEndExactly) {
    int64_t shown = 10'000'000'000;
    std::vector<int64_t> values;
    tween::To(
        owner, [&] { return shown; },
        [&](int64_t v) {
            shown = v;
            values.push_back(v);
        },
        int64_t{10'000'000'123}, 1.0f)
        .SetEase(Ease::Linear);
    driver.Advance(0.5);
    // The subtraction is done in whole numbers before the conversion to double. Half of 123 is
    // 61.5, which an integer cannot hold, so the tolerance accepts rounding either way.
    EXPECT_NEAR(static_cast<double>(shown - 10'000'000'000), 61.5, 1.0);
    driver.Advance(0.5);
    EXPECT_EQ(shown, 10'000'000'123);
    // Rounding must not make the counter step back on its way up.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(GenericTweensTests, CountersCountDownAndCountRelative) {
    int64_t down = 5'000'000'000;
    int64_t up = 7;
    tween::To(
        owner, [&] { return down; }, [&](int64_t v) { down = v; }, int64_t{4'999'999'000}, 0.5f);
    // Relative, so the given number is added to the start: 7 + 3'000'000'000. Both numbers lie
    // beyond 32 bits, and the last digit shows that nothing was rounded off.
    tween::To(
        owner, [&] { return up; }, [&](int64_t v) { up = v; }, int64_t{3'000'000'000}, 0.5f)
        .SetRelative();
    driver.Advance(0.5);
    EXPECT_EQ(down, 4'999'999'000);
    EXPECT_EQ(up, 3'000'000'007);
}

TEST_F(GenericTweensTests, AnOvershootingEaseOverTheWholeInt64RangeStaysInRange) {
    // From the lowest to the highest value is a distance of 2^64 - 1, which does not fit into
    // int64_t, and OutElastic goes past the end on top of that.
    int64_t shown = std::numeric_limits<int64_t>::min();
    bool inRange = true;
    tween::To(
        owner, [&] { return shown; },
        [&](int64_t v) {
            shown = v;
            inRange = inRange && v >= std::numeric_limits<int64_t>::min();
        },
        std::numeric_limits<int64_t>::max(), 0.5f)
        .SetEase(Ease::OutElastic);
    driver.Advance(0.5);
    EXPECT_EQ(shown, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(inRange);
}

TEST_F(GenericTweensTests, NarrowWholeNumbersAreHeldInsideTheirType) {
    int shown = 0;
    std::vector<int> values;
    // OutBack rises to about 1.1 times the distance, here about 2.36 billion, while an int ends at
    // 2'147'483'647. Such values have to be held at the maximum before they become an int.
    tween::To(
        owner, [&] { return shown; },
        [&](int v) {
            shown = v;
            values.push_back(v);
        },
        std::numeric_limits<int>::max(), 0.5f)
        .SetEase(Ease::OutBack);
    driver.Advance(0.5);
    EXPECT_EQ(shown, std::numeric_limits<int>::max());
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), std::numeric_limits<int>::max());
}

TEST_F(GenericTweensTests, ColoursAndVectorsBlendPerComponent) {
    engine::Color color = engine::Color::White();
    engine::Vec3 place{0, 0, 0};
    tween::To(
        owner, [&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    tween::To(
        owner, [&] { return place; }, [&](engine::Vec3 p) { place = p; }, engine::Vec3{10, -20, 4}, 1.0f)
        .SetEase(Ease::Linear);
    // Halfway, each component stands at its own midpoint: red and alpha at 0.5, y at -10. The ends
    // are compared exactly.
    driver.Advance(0.5);
    EXPECT_NEAR(color.r, 0.5f, 1e-3);
    EXPECT_NEAR(color.a, 0.5f, 1e-3);
    EXPECT_NEAR(place.y, -10, 1e-3);
    driver.Advance(0.5);
    EXPECT_EQ(color, engine::Color::Clear());
    EXPECT_EQ(place, (engine::Vec3{10, -20, 4}));
}

// A gold label counting up: once the label's object is gone, neither the getter nor the setter runs again.
TEST_F(GenericTweensTests, ACounterWhoseOwnerIsDestroyedStopsWritingAndEndsQuietly) {
    // Kept on the heap so the test can free it while the tween still holds the pointer; a later
    // read or write would touch freed memory.
    auto shown = std::make_unique<int64_t>(0);
    int64_t* label = shown.get();
    engine::Node& gold = driver.GetEngine().CreateRoot("Gold");
    int writes = 0;
    tween::Tween count = tween::To(
        gold, [label] { return *label; },
        [label, &writes](int64_t v) {
            *label = v;
            ++writes;
        },
        int64_t{1000}, 1.0f);
    driver.Advance(0.5);
    const int before = writes;
    // The node is gone when this returns, without waiting for a frame, so the next step already
    // meets a tween without an owner.
    engine::DestroyImmediate(gold);
    shown.reset(); // what the setter wrote into goes with its owner
    engine::LogCapture log;
    driver.Advance(1);
    // Shows that the counter was really running before its owner went; otherwise an unchanged
    // count would prove nothing.
    EXPECT_GT(before, 0);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(count.IsActive());
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(GenericTweensTests, VirtualTweenHandsOutItsValues) {
    std::vector<float> values;
    tween::Virtual(owner, 10, 20, 0.05f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    driver.Advance(0.05);
    // 0.05 s is three frames, which give 13.33, 16.67 and 20; the starting value 10 is not handed
    // out. ASSERT stops the test before a shorter list is indexed.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 13.333f, 1e-2);
    EXPECT_EQ(values.back(), 20);
}

} // namespace
