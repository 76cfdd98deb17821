#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace render {
namespace {

std::vector<UnitTriangle> Box(float x0, float y0, float x1, float y1) {
    return {UnitTriangle{engine::Vec2{x0, y0}, engine::Vec2{x1, y0}, engine::Vec2{x1, y1}},
            UnitTriangle{engine::Vec2{x0, y0}, engine::Vec2{x1, y1}, engine::Vec2{x0, y1}}};
}

// A pie slice: from `start` degrees (0 along +x, counter-clockwise, y up) through `sweep` degrees, negative
// clockwise.
struct Sector {
    double cx = 0.5;
    double cy = 0.5;
    double start = 0;
    double sweep = 0;
};

Sector SectorOf(ui::FillMethod method, int origin, float amount, bool clockwise) {
    origin = ((origin % 4) + 4) % 4;
    double direction = clockwise ? -1 : 1;
    if (method == ui::FillMethod::Radial360) {
        static constexpr double kStarts[4] = {-90, 0, 90, 180}; // bottom, right, top, left
        return {0.5, 0.5, kStarts[origin], direction * 360 * amount};
    }
    struct Corner {
        double cx, cy, low;
    };
    // Where the slice turns about, and the lowest angle that stays inside the rectangle from there.
    static constexpr Corner kHalf[4] = {{0.5, 0, 0}, {0, 0.5, -90}, {0.5, 1, 180}, {1, 0.5, 90}}; // B, L, T, R
    static constexpr Corner kQuarter[4] = {{0, 0, 0}, {0, 1, -90}, {1, 1, 180}, {1, 0, 90}};      // BL, TL, TR, BR
    bool half = method == ui::FillMethod::Radial180;
    const Corner& at = half ? kHalf[origin] : kQuarter[origin];
    double span = half ? 180 : 90;
    double start = clockwise ? at.low + span : at.low;
    return {at.cx, at.cy, start, direction * span * amount};
}

// Where a ray from the sector's centre leaves the unit square.
engine::Vec2 Exit(const Sector& sector, double degrees) {
    double radians = degrees * std::acos(-1.0) / 180.0;
    double dx = std::cos(radians);
    double dy = std::sin(radians);
    auto along = [](double from, double d) {
        constexpr double kTiny = 1e-9;
        if (d > kTiny) {
            return (1 - from) / d;
        }
        if (d < -kTiny) {
            return -from / d;
        }
        return std::numeric_limits<double>::infinity();
    };
    double t = std::min(along(sector.cx, dx), along(sector.cy, dy));
    return {static_cast<float>(std::clamp(sector.cx + t * dx, 0.0, 1.0)),
            static_cast<float>(std::clamp(sector.cy + t * dy, 0.0, 1.0))};
}

std::vector<UnitTriangle> Slice(const Sector& sector) {
    double from = std::min(sector.start, sector.start + sector.sweep);
    double to = std::max(sector.start, sector.start + sector.sweep);
    // Between two neighbouring breaks the ray ends on one edge of the square, so each triangle is exact.
    std::vector<double> breaks{from, to};
    static constexpr double kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : kCorners) {
        double dx = corner[0] - sector.cx;
        double dy = corner[1] - sector.cy;
        if (dx == 0 && dy == 0) {
            continue;
        }
        double angle = std::atan2(dy, dx) * 180.0 / std::acos(-1.0);
        angle += 360.0 * std::ceil((from - angle) / 360.0);
        for (; angle < to; angle += 360.0) {
            if (angle > from) {
                breaks.push_back(angle);
            }
        }
    }
    std::sort(breaks.begin(), breaks.end());
    std::vector<UnitTriangle> triangles;
    engine::Vec2 centre{static_cast<float>(sector.cx), static_cast<float>(sector.cy)};
    for (size_t i = 0; i + 1 < breaks.size(); ++i) {
        triangles.push_back({centre, Exit(sector, breaks[i]), Exit(sector, breaks[i + 1])});
    }
    return triangles;
}

// Enough steps that a quarter circle shows no corners at its size on the canvas, and no more.
int StepsPerCorner(float radius) {
    return std::clamp(static_cast<int>(std::ceil(radius / 4)), 2, 24);
}

// The outline of a rectangle of `size` with corners rounded by `radius`, in the unit square, counter-clockwise from
// the lower-right corner's arc, each arc a quarter turn about its centre; empty when there is nothing to round.
std::vector<engine::Vec2> RoundedOutline(engine::Vec2 size, float radius) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    if (!(radius > 0)) {
        return {};
    }
    const double quarter = std::acos(-1.0) / 2;
    const engine::Vec2 centres[4] = {
        {size.x - radius, radius}, {size.x - radius, size.y - radius}, {radius, size.y - radius}, {radius, radius}};
    int steps = StepsPerCorner(radius);
    std::vector<engine::Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            double angle = quarter * (corner - 1) + quarter * step / steps;
            outline.push_back({static_cast<float>((centres[corner].x + radius * std::cos(angle)) / size.x),
                               static_cast<float>((centres[corner].y + radius * std::sin(angle)) / size.y)});
        }
    }
    return outline;
}

// The part of a convex polygon inside a convex counter-clockwise one (Sutherland and Hodgman, edge by edge).
std::vector<engine::Vec2> ClipToConvex(std::vector<engine::Vec2> polygon, const std::vector<engine::Vec2>& clip) {
    auto side = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        engine::Vec2 a = clip[e];
        engine::Vec2 b = clip[(e + 1) % clip.size()];
        std::vector<engine::Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            engine::Vec2 p = polygon[i];
            engine::Vec2 q = polygon[(i + 1) % polygon.size()];
            float sp = side(a, b, p);
            float sq = side(a, b, q);
            if (sp >= 0) {
                kept.push_back(p);
            }
            if ((sp >= 0) != (sq >= 0)) {
                float t = sp / (sp - sq);
                kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

} // namespace

const std::vector<UnitTriangle>& UnitSquare() {
    static const std::vector<UnitTriangle> square = Box(0, 0, 1, 1);
    return square;
}

std::vector<UnitTriangle> RoundedTriangles(engine::Vec2 size, float radius) {
    std::vector<engine::Vec2> outline = RoundedOutline(size, radius);
    if (outline.empty()) {
        return UnitSquare();
    }
    std::vector<UnitTriangle> triangles;
    triangles.reserve(outline.size());
    engine::Vec2 middle{0.5f, 0.5f};
    for (size_t i = 0; i < outline.size(); ++i) {
        triangles.push_back({middle, outline[i], outline[(i + 1) % outline.size()]});
    }
    return triangles;
}

std::vector<UnitTriangle> RoundedFillTriangles(engine::Vec2 size, float radius, const std::vector<UnitTriangle>& fill) {
    std::vector<engine::Vec2> outline = RoundedOutline(size, radius);
    if (outline.empty()) {
        return fill;
    }
    std::vector<UnitTriangle> triangles;
    for (const UnitTriangle& triangle : fill) {
        std::vector<engine::Vec2> part = ClipToConvex({triangle.begin(), triangle.end()}, outline);
        for (size_t i = 1; i + 1 < part.size(); ++i) {
            triangles.push_back({part[0], part[i], part[i + 1]});
        }
    }
    return triangles;
}

std::vector<UnitTriangle> FillTriangles(ui::FillMethod method, int origin, float amount, bool clockwise) {
    if (!(amount > 0)) {
        return {};
    }
    if (amount >= 1) {
        return UnitSquare();
    }
    bool far = origin % 2 == 1; // right for a horizontal fill, top for a vertical one
    switch (method) {
    case ui::FillMethod::Horizontal:
        return far ? Box(1 - amount, 0, 1, 1) : Box(0, 0, amount, 1);
    case ui::FillMethod::Vertical:
        return far ? Box(0, 1 - amount, 1, 1) : Box(0, 0, 1, amount);
    default:
        return Slice(SectorOf(method, origin, amount, clockwise));
    }
}

namespace {

double Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
}

// Whether p lies inside the counter-clockwise triangle abc or on its edges.
bool InTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The outline counter-clockwise, without repeated points and points on a straight line between their neighbours.
std::vector<engine::Vec2> CleanOutline(const std::vector<engine::Vec2>& outline) {
    std::vector<engine::Vec2> points;
    for (engine::Vec2 p : outline) {
        if (points.empty() || points.back().x != p.x || points.back().y != p.y) {
            points.push_back(p);
        }
    }
    while (points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y) {
        points.pop_back();
    }
    double twiceArea = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 a = points[i];
        const engine::Vec2 b = points[(i + 1) % points.size()];
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (twiceArea < 0) {
        std::reverse(points.begin(), points.end());
    }
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const size_t n = points.size();
            if (Cross(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) == 0) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
    return points;
}

} // namespace

std::vector<UnitTriangle> PolygonTriangles(const std::vector<engine::Vec2>& outline) {
    std::vector<engine::Vec2> points = CleanOutline(outline);
    std::vector<UnitTriangle> triangles;
    if (points.size() < 3) {
        return triangles;
    }
    triangles.reserve(points.size() - 2);
    // Cut one ear at a time: a convex corner whose triangle holds no other corner of what is left.
    while (points.size() > 3) {
        const size_t n = points.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const engine::Vec2 a = points[(i + n - 1) % n];
            const engine::Vec2 b = points[i];
            const engine::Vec2 c = points[(i + 1) % n];
            if (Cross(a, b, c) <= 0) {
                continue;
            }
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n) {
                    empty = !InTriangle(points[j], a, b, c);
                }
            }
            if (empty) {
                triangles.push_back({a, b, c});
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
            }
        }
        if (!cut) {
            return {};
        }
    }
    if (Cross(points[0], points[1], points[2]) > 0) {
        triangles.push_back({points[0], points[1], points[2]});
    }
    return triangles;
}

} // namespace render
