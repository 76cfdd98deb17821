/*
 * Checks the triangle lists that fills, rounded rectangles and polygons are cut into, without
 * drawing anything. Area measures how much a list covers and Covers asks whether a point lies in
 * it; used together they pin down a shape's size and place while leaving the way it is cut up
 * open. Fills and rounding work in the unit square with y upwards, polygons in the coordinates of
 * their own outline.
 */
#include "platform/render/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;
using ui::FillMethod;

// Half the cross product of two edges gives each triangle's area, and the absolute value makes
// winding irrelevant. Overlapping triangles count twice, so an overlap shows up as too large a
// sum.
float Area(const std::vector<render::UnitTriangle>& triangles) {
    float area = 0;
    for (const auto& t : triangles) {
        area += std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
    }
    return area;
}

// A point is outside a triangle only when it lies strictly left of one edge and strictly right of
// another, which works for either winding. A point on an edge gives 0 there and counts as covered,
// so test points should stay clear of edges.
bool Covers(const std::vector<render::UnitTriangle>& triangles, Vec2 p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); };
    for (const auto& t : triangles) {
        float d0 = side(t[0], t[1], p), d1 = side(t[1], t[2], p), d2 = side(t[2], t[0], p);
        bool negative = d0 < 0 || d1 < 0 || d2 < 0;
        bool positive = d0 > 0 || d1 > 0 || d2 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

TEST(FillGeometryTests, NothingAtZeroAndTheWholeRectangleAtOne) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                              FillMethod::Radial360}) {
        // Stricter than an area of 0: triangles without extent would fail here.
        EXPECT_TRUE(render::FillTriangles(method, 0, 0, true).empty());
        EXPECT_FLOAT_EQ(Area(render::FillTriangles(method, 0, 1, true)), 1);
    }
}

TEST(FillGeometryTests, HalfOfEverySymmetricFillIsHalfTheRectangle) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                              FillMethod::Radial360}) {
        // The linear fills get origins 2 and 3 here as well, though the table of the next test
        // uses only 0 and 1 for them; those values must still give half.
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                EXPECT_NEAR(Area(render::FillTriangles(method, origin, 0.5f, clockwise)), 0.5f, 1e-4)
                    << static_cast<int>(method) << " origin " << origin << " clockwise " << clockwise;
            }
        }
    }
}

TEST(FillGeometryTests, FillsGrowFromTheirOriginInTheirDirection) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        Vec2 covered;
        Vec2 uncovered;
    };
    // Each pair of points lies on either side of the fill's limit. At 0.3, a horizontal fill from
    // origin 0 ends at x = 0.3, between 0.2 and 0.4; from origin 1 it covers 0.7 to 1, so 0.8 is
    // in and 0.6 is out. A Radial90 fill of 0.3 sweeps 27° from the left edge: {0.1, 0.9} is about
    // 6° in, {0.9, 0.1} about 84°.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, true, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, 0.3f, true, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0, 0.3f, true, {0.5f, 0.2f}, {0.5f, 0.4f}},
        {FillMethod::Vertical, 1, 0.3f, true, {0.5f, 0.8f}, {0.5f, 0.6f}},
        // from the bottom, clockwise on screen: towards the left first
        {FillMethod::Radial360, 0, 0.25f, true, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 0, 0.25f, false, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {FillMethod::Radial360, 2, 0.25f, true, {0.8f, 0.8f}, {0.2f, 0.8f}},
        // three quarters round from the bottom, clockwise: all but the lower-right quarter
        {FillMethod::Radial360, 0, 0.75f, true, {0.8f, 0.8f}, {0.8f, 0.2f}},
        // about the middle of the bottom edge, clockwise from the left
        {FillMethod::Radial180, 0, 0.25f, true, {0.1f, 0.2f}, {0.9f, 0.2f}},
        // about the lower-left corner, clockwise from the left edge
        {FillMethod::Radial90, 0, 0.3f, true, {0.1f, 0.9f}, {0.9f, 0.1f}},
        {FillMethod::Radial90, 0, 0.3f, false, {0.9f, 0.1f}, {0.1f, 0.9f}},
    };
    for (const Case& c : cases) {
        auto triangles = render::FillTriangles(c.method, c.origin, c.amount, c.clockwise);
        EXPECT_TRUE(Covers(triangles, c.covered))
            << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.covered.x << "," << c.covered.y;
        EXPECT_FALSE(Covers(triangles, c.uncovered))
            << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.uncovered.x << "," << c.uncovered.y;
    }
}

TEST(FillGeometryTests, RadialSliceStaysInsideTheRectangle) {
    // These amounts end the sweep at 36°, 133°, 216° and 324°, none of them on a corner, so the
    // last ray has to be cut off where it meets an edge.
    for (float amount : {0.1f, 0.37f, 0.6f, 0.9f}) {
        for (const auto& triangle : render::FillTriangles(FillMethod::Radial360, 1, amount, false)) {
            for (Vec2 p : triangle) {
                // No tolerance here: a point even slightly past the edge fails.
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
            }
        }
    }
}

TEST(FillGeometryTests, RoundedCornersCutTheCornersByTheirRadius) {
    const float pi = std::acos(-1.0f);
    struct Case {
        Vec2 size;
        float radius;
        float area; // of the unit square
    };
    // Rounding takes (4 - pi) * r * r off the four corners together. For 200 by 100 with radius 20
    // that is about 343 of 20000, which leaves 0.983 of the square. A radius of 0 or less, or a
    // side of 0, leaves the whole square.
    const Case cases[] = {
        {{200, 100}, 20, 1 - (4 - pi) * 20 * 20 / (200 * 100)},
        {{100, 100}, 50, pi / 4},                             // a circle
        {{100, 100}, 500, pi / 4},                            // the radius is kept to half the side
        {{300, 60}, 30, 1 - (4 - pi) * 30 * 30 / (300 * 60)}, // a capsule
        {{100, 100}, 0, 1},
        {{100, 100}, -5, 1},
        {{0, 100}, 10, 1},
    };
    for (const Case& c : cases) {
        auto triangles = render::RoundedTriangles(c.size, c.radius);
        // Triangles can only approximate an arc, so the tolerance is wider than for shapes with
        // straight edges.
        EXPECT_NEAR(Area(triangles), c.area, 2e-3) << c.size.x << "x" << c.size.y << " r " << c.radius;
        for (const auto& triangle : triangles) {
            for (Vec2 p : triangle) {
                EXPECT_TRUE(p.x >= -1e-6f && p.x <= 1 + 1e-6f && p.y >= -1e-6f && p.y <= 1 + 1e-6f);
            }
        }
    }
    // In the unit square this circle has radius 0.5 about the middle. {0.84, 0.84} is 0.48 away
    // from there and inside, {0.88, 0.88} is 0.54 away and outside.
    auto circle = render::RoundedTriangles({100, 100}, 50);
    EXPECT_TRUE(Covers(circle, {0.5f, 0.02f}));
    EXPECT_TRUE(Covers(circle, {0.84f, 0.84f}));
    EXPECT_FALSE(Covers(circle, {0.88f, 0.88f}));
    EXPECT_FALSE(Covers(circle, {0.03f, 0.03f}));
}

TEST(FillGeometryTests, AFilledRoundedImageShowsItsPartOfTheRoundedShape) {
    const float pi = std::acos(-1.0f);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area; // of the unit square
        Vec2 covered;
        Vec2 uncovered;
    };
    // Each uncovered point lies within the plain fill and outside the circle, so only the rounding
    // can remove it. The areas are the filled share of the circle's pi / 4, such as a quarter of
    // it, pi / 16, in the first row.
    const Case cases[] = {
        // a quarter of a circle, clockwise from the top: the upper-right quarter without the square's corner
        {FillMethod::Radial360, 2, 0.25f, pi / 16, {0.7f, 0.7f}, {0.97f, 0.97f}},
        {FillMethod::Radial360, 0, 0.6f, 0.6f * pi / 4, {0.2f, 0.5f}, {0.03f, 0.03f}},
        {FillMethod::Horizontal, 0, 0.5f, pi / 8, {0.25f, 0.5f}, {0.02f, 0.98f}},
        {FillMethod::Radial360, 0, 1, pi / 4, {0.5f, 0.5f}, {0.99f, 0.01f}},
    };
    for (const Case& c : cases) {
        auto fill = render::FillTriangles(c.method, c.origin, c.amount, true);
        auto triangles = render::RoundedFillTriangles({100, 100}, 50, fill);
        EXPECT_NEAR(Area(triangles), c.area, 4e-3) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_TRUE(Covers(triangles, c.covered)) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_FALSE(Covers(triangles, c.uncovered)) << static_cast<int>(c.method) << " " << c.amount;
    }
    // Nothing to round: the fill as it is.
    auto half = render::FillTriangles(FillMethod::Vertical, 0, 0.5f, true);
    // Compared by value, so the same triangles must come back in the same order.
    EXPECT_EQ(render::RoundedFillTriangles({100, 100}, 0, half), half);
}

TEST(FillGeometryTests, APolygonIsCutIntoTrianglesThatCoverItExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
        std::vector<Vec2> covered;
        std::vector<Vec2> uncovered;
    };
    // The L is 3 by 1 plus 1 by 2, which makes 5. The arrow is a triangle of 8 less a notch of 2,
    // which makes 6. The last row repeats a point, has one in the middle of a straight edge and
    // closes on its first point, and still must give the plain square's 4.
    const Case cases[] = {
        {"square, counter-clockwise", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, {{1, 1}}, {{3, 1}}},
        {"square, clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4, {{1, 1}}, {{-1, 1}}},
        // An L: the notch at the upper right is not covered.
        {"concave L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5, {{0.5f, 2.5f}, {2.5f, 0.5f}}, {{2, 2}}},
        // A crescent-like arrow with a deep notch at its back.
        {"arrow", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}, 6, {{3, 2}, {0.5f, 0.6f}}, {{0.5f, 2}}},
        {"repeated and straight points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4, {{1, 1}}, {}},
    };
    for (const Case& c : cases) {
        auto triangles = render::PolygonTriangles(c.outline);
        // The area catches triangles laid across a notch: a plain fan from the arrow's first point
        // would add up to 8 + 2 = 10 instead of 6.
        EXPECT_NEAR(Area(triangles), c.area, 1e-4) << c.name;
        for (Vec2 p : c.covered) {
            EXPECT_TRUE(Covers(triangles, p)) << c.name << " " << p.x << "," << p.y;
        }
        for (Vec2 p : c.uncovered) {
            EXPECT_FALSE(Covers(triangles, p)) << c.name << " " << p.x << "," << p.y;
        }
    }
}

// Four points on one line pass any check of the point count, so the lack of area itself has to be
// noticed.
TEST(FillGeometryTests, AnOutlineWithoutAreaGivesNoTriangles) {
    EXPECT_TRUE(render::PolygonTriangles({}).empty());
    EXPECT_TRUE(render::PolygonTriangles({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(render::PolygonTriangles({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(render::PolygonTriangles({{1, 1}, {1, 1}, {1, 1}}).empty());
}

} // namespace
