/*
 * Draws the game's small pictures in code, chosen by sprite name. The name makers and the painter
 * share the same prefixes, so a name built by DieSprite or its chart counterparts is recognised
 * when PaintTaiXiuPicture takes it apart. The painter must be registered with the engine before
 * those names can be drawn. The colours are multiplied by the image's own, so tinting and fading
 * still work.
 */
#include "games/dice/taixiu/TaiXiuPictures.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace games::dice::taixiu {
namespace {

using engine::Color;
using engine::Vec2;

constexpr std::string_view kFont = "DejaVuSans";
constexpr std::string_view kDiePrefix = "tx_die_";
constexpr std::string_view kChartDiePrefix = "tx_chart_die_";
constexpr std::string_view kChartLinkPrefix = "tx_chart_link_";

constexpr Color kIvory = Color::Rgba8(250, 246, 236);
constexpr Color kPipDark = Color::Rgba8(30, 34, 60);
constexpr Color kPipRed = Color::Rgba8(200, 28, 40);
// Dot colours, not the gate numbers of the same names; having both visible in this file would make
// the names ambiguous.
constexpr Color kTai = Color::Rgba8(196, 36, 48);
constexpr Color kXiu = Color::Rgba8(246, 246, 250);
constexpr Color kRing = Color::Rgba8(255, 214, 120);
constexpr std::array<Color, 3> kDieColors = {Color::Rgba8(255, 206, 64), Color::Rgba8(80, 200, 255),
                                             Color::Rgba8(255, 120, 180)};

// The digit after a prefix, when the name is the prefix and one digit from `low` to `high`.
int NumberAfter(std::string_view name, std::string_view prefix, int low, int high) {
    // The name must be exactly one character longer than the prefix: "tx_die_6" gives 6, while
    // "tx_die_7" and "tx_die_12" give 0. As 0 means no match, `low` must be at least 1.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    int digit = name.back() - '0';
    return digit >= low && digit <= high ? digit : 0;
}

// A round line of the given radius: a thick one of half the radius fills a disc.
std::vector<Vec2> Circle(Vec2 centre, float radius) {
    constexpr int kSteps = 20;
    std::vector<Vec2> points;
    // Runs to kSteps inclusive, so 21 points are made and the last meets the first, closing the
    // line.
    for (int i = 0; i <= kSteps; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

void Disc(render::SpriteCanvas& canvas, Vec2 centre, float radius, Color color) {
    // For a radius of 10 the line runs 5 from the centre and is 10 thick, so it covers everything
    // from 0 to 10.
    canvas.Line(Circle(centre, radius / 2), radius, color);
}

void PaintDie(int value, render::SpriteCanvas& canvas) {
    engine::Rect area = canvas.Area();
    Color tint = canvas.ImageColor();
    canvas.FillShape(kIvory * tint);
    // Pip places on a 3 × 3 grid, row by row from the top; the one and the four are red, as on Asian dice.
    static constexpr const char* kFaces[] = {"000010000", "001000100", "001010100",
                                             "101000101", "101010101", "101101101"};
    Color pip = (value == 1 || value == 4 ? kPipRed : kPipDark) * tint;
    float side = std::min(area.width, area.height);
    // On a die 100 wide the pips stand 27 from the centre and reach 36.5, well inside the edge.
    float step = side * 0.27f;
    float radius = side * (value == 1 ? 0.16f : 0.095f);
    Vec2 centre = area.Center();
    for (int i = 0; i < 9; ++i) {
        // The value must be from 1 to 6 to index the faces; NumberAfter lets no other through.
        if (kFaces[value - 1][i] == '1') {
            // The index becomes a column and a row from -1 to 1, with y pointing up. For a two,
            // index 2 gives (1, 1), the upper right, and index 6 gives (-1, -1), the lower left.
            Vec2 at{centre.x + static_cast<float>(i % 3 - 1) * step, centre.y + static_cast<float>(1 - i / 3) * step};
            Disc(canvas, at, radius, pip);
        }
    }
}

void PaintDot(Color fill, Color edge, render::SpriteCanvas& canvas) {
    engine::Rect area = canvas.Area();
    Color tint = canvas.ImageColor();
    canvas.FillShape(fill * tint);
    float radius = std::min(area.width, area.height) / 2;
    // A radius of 50 gives a ring from 39 to 47, just inside the edge. The minimum keeps the ring
    // at least 1 thick on tiny dots.
    canvas.Line(Circle(area.Center(), radius * 0.86f), std::max(1.0f, radius * 0.16f), edge * tint);
}

void PaintSqueeze(bool on, render::SpriteCanvas& canvas) {
    engine::Rect area = canvas.Area();
    Color tint = canvas.ImageColor();
    canvas.FillShape((on ? Color::Rgba8(236, 132, 28) : Color::Rgba8(70, 78, 104)) * tint);
    // The text scales with the button but never drops below 8: a height of 60 gives 18, a height
    // of 20 gives 8 instead of 6.
    int size = std::max(8, static_cast<int>(area.height * 0.3f));
    canvas.Label("NẶN", {kFont, size, true, false}, (on ? Color::White() : Color::Rgba8(200, 204, 220)) * tint,
                 area.Center());
}

} // namespace

// A value outside 1 to 6 makes a name the painter declines.
std::string DieSprite(int value) {
    return std::string(kDiePrefix) + std::to_string(value);
}

std::string ChartDieSprite(int die) {
    // Dice are counted from 0 but named from 1, because 0 means no match when the name is read
    // back.
    return std::string(kChartDiePrefix) + std::to_string(die + 1);
}

std::string ChartLinkSprite(int die) {
    return std::string(kChartLinkPrefix) + std::to_string(die + 1);
}

void RegisterTaiXiuPictures(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintTaiXiuPicture);
}

bool PaintTaiXiuPicture(std::string_view spriteName, render::SpriteCanvas& canvas) {
    // The prefix tests can't be confused: a chart name fails here on its length and prefix and
    // goes on to its own test.
    if (int value = NumberAfter(spriteName, kDiePrefix, 1, 6)) {
        PaintDie(value, canvas);
        return true;
    }
    if (int die = NumberAfter(spriteName, kChartDiePrefix, 1, 3)) {
        PaintDot(kDieColors[static_cast<std::size_t>(die - 1)], Color::Rgba8(20, 24, 44), canvas);
        return true;
    }
    if (int die = NumberAfter(spriteName, kChartLinkPrefix, 1, 3)) {
        // Uses the same colour as the die's dot, so a line and its dots match.
        canvas.FillShape(kDieColors[static_cast<std::size_t>(die - 1)] * canvas.ImageColor());
        return true;
    }
    if (spriteName == kTaiDot) {
        PaintDot(kTai, kRing, canvas);
    } else if (spriteName == kXiuDot) {
        PaintDot(kXiu, Color::Rgba8(120, 128, 150), canvas);
    } else if (spriteName == kMarkerSprite) {
        engine::Rect area = canvas.Area();
        int size = std::max(8, static_cast<int>(area.height * 0.8f));
        canvas.Label("◀", {kFont, size, false, false}, kRing * canvas.ImageColor(), area.Center());
    } else if (spriteName == kSqueezeOff || spriteName == kSqueezeOn) {
        PaintSqueeze(spriteName == kSqueezeOn, canvas);
    } else {
        // Nothing has been drawn at this point; false reports that the name is not one of these
        // pictures.
        return false;
    }
    return true;
}

} // namespace games::dice::taixiu
