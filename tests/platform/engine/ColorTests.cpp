/*
 * Checks that multiplying colours works channel by channel, with white as the neutral tint.
 */
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

TEST(ColorTests, ATintMultipliesEachChannelAlphaIncluded) {
    // Evaluated at compile time. These fractions are exact in binary, so plain equality holds: 0.5
    // * 0.5 = 0.25.
    static_assert(Color{0.5f, 0.25f, 1, 0.5f} * Color{0.5f, 1, 0, 0.5f} == Color{0.25f, 0.25f, 0, 0.25f});
    const Color ink = Color::Rgba8(200, 100, 50, 255);
    EXPECT_EQ(ink * Color::White(), ink) << "white leaves a colour as it is";
    EXPECT_EQ(ink * Color::Clear(), Color::Clear());
    EXPECT_FLOAT_EQ((ink * Color::White().WithAlpha(0.4f)).a, 0.4f) << "a faded tint fades the colour";
    EXPECT_EQ(Color::White() * ink, ink * Color::White()) << "the order does not matter";
}

} // namespace
