#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Image.h"

#include <array>
#include <vector>

namespace render {

// A triangle in the unit square of an image's rectangle: (0, 0) is its lower-left corner, (1, 1) its upper-right.
// The same coordinates serve as the picture's texture coordinates (with v turned for the texture's rows).
using UnitTriangle = std::array<engine::Vec2, 3>;

// The part of the rectangle a filled image shows, as triangles: a strip from the origin's edge for the
// horizontal and vertical methods, a pie slice swept from the origin for the radial ones (round the centre for
// 360, the middle of an edge for 180, a corner for 90; clockwise as seen on screen). Exact at the rectangle's
// corners, so the slice has no curve to approximate. An amount of 0 gives nothing, 1 the whole rectangle.
std::vector<UnitTriangle> FillTriangles(ui::FillMethod method, int origin, float amount, bool clockwise);

// The whole rectangle as two triangles; one shared list, since every image that is not filled draws it.
const std::vector<UnitTriangle>& UnitSquare();

// A rectangle of `size` (local units) with its corners rounded by `radius` in the same units, as a fan of
// triangles in the unit square. The radius is kept to half the shorter side, so a square with a large radius is a
// circle and a long rectangle a capsule; a radius of 0 or less is the plain square.
std::vector<UnitTriangle> RoundedTriangles(engine::Vec2 size, float radius);

// The part `fill` (from FillTriangles) shows of that rounded rectangle: a turn-timer ring's slice of a circle, a
// capsule's bar filled part way. With nothing to round it is `fill` itself.
std::vector<UnitTriangle> RoundedFillTriangles(engine::Vec2 size, float radius, const std::vector<UnitTriangle>& fill);

// A simple polygon (its outline in order, either way round, convex or not, not crossing itself) as triangles in
// the outline's own coordinates, by ear clipping. Points that repeat or stand on a straight edge are dropped;
// fewer than three corners give nothing, and so does an outline that crosses itself past what clipping can cut.
std::vector<UnitTriangle> PolygonTriangles(const std::vector<engine::Vec2>& outline);

} // namespace render
