/*
 * Draws the table's pictures from circles, lines and text instead of loading images.
 * RegisterXocDiaPictures hands PaintXocDiaPicture to the sprite painters, which call it with a
 * sprite name and a canvas. The name chooses the drawing: after the common prefix it is compared
 * with the known kinds, and chips and results also carry their number in it. Sizes follow the
 * canvas area, so one drawing serves small marks and large discs. A name that matches nothing
 * returns false with the canvas untouched.
 */
#include "games/dice/xocdia/XocDiaPainter.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace games::dice::xocdia {
namespace {

using engine::Color;
using engine::Vec2;

constexpr std::string_view kPrefix = "xocdia_";
constexpr std::string_view kFont = "DejaVuSans";

const Color kRed = Color::Rgba8(200, 40, 44);
const Color kWhite = Color::Rgba8(246, 240, 226);
const Color kGold = Color::Rgba8(255, 206, 84);
const Color kInk = Color::Rgba8(30, 24, 20);

// Steps of 9 degrees; the 41st point falls on the first again and closes the line. The radius is
// held at 1 or more, so a tiny area cannot turn it negative.
std::vector<Vec2> Circle(const engine::Rect& area, float inset) {
    const Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    const float radius = std::max(1.0f, std::min(area.width, area.height) / 2 - inset);
    std::vector<Vec2> points;
    for (int i = 0; i <= 40; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 40;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// A round piece: the image's own shape (its corners rounded to a circle) with a rim.
void Disc(render::SpriteCanvas& canvas, Color fill, Color rim) {
    const engine::Rect area = canvas.Area();
    const float side = std::min(area.width, area.height);
    canvas.FillShape(fill);
    // With a side of 100 the line runs at radius 44 and is 10 wide: the rim covers 39 to 49 and
    // stays within the edge at 50.
    canvas.Line(Circle(area, side * 0.06f), std::max(1.0f, side * 0.1f), rim);
}

void Label(render::SpriteCanvas& canvas, const std::string& text, Color color, float share) {
    const engine::Rect area = canvas.Area();
    // A share of the shorter side: 0.45 of 100 gives size 45.
    const int size = std::max(1, static_cast<int>(std::lround(std::min(area.width, area.height) * share)));
    canvas.Label(text, {std::string(kFont), size, true, false}, color,
                 {area.x + area.width / 2, area.y + area.height / 2});
}

// The same four colours as kChipColors in the scene; 1 unit and any count not listed take the
// default blue.
Color ChipColor(int units) {
    switch (units) {
    case 5:
        return Color::Rgba8(200, 60, 60);
    case 10:
        return Color::Rgba8(120, 60, 170);
    case 20:
        return Color::Rgba8(30, 30, 30);
    default:
        return Color::Rgba8(40, 110, 200);
    }
}

} // namespace

void RegisterXocDiaPictures(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintXocDiaPicture);
}

bool PaintXocDiaPicture(std::string_view spriteName, render::SpriteCanvas& canvas) {
    if (spriteName.substr(0, kPrefix.size()) != kPrefix) {
        return false;
    }
    const std::string_view name = spriteName.substr(kPrefix.size());
    if (name.substr(0, 5) == "chip_") {
        const std::string units(name.substr(5));
        // A text that is no number counts 0 and gets the default colour, while the label shows the
        // text as it stands.
        const int count = std::atoi(units.c_str());
        Disc(canvas, ChipColor(count), kWhite);
        Label(canvas, units, kWhite, 0.45f);
        return true;
    }
    if (name == "result_now") {
        canvas.Line(Circle(canvas.Area(), 2), 3, kGold);
        Label(canvas, "?", kGold, 0.6f);
        return true;
    }
    // The length of 8 admits exactly one character after the underscore, so "result_12" does not
    // match.
    if (name.substr(0, 7) == "result_" && name.size() == 8 && name[7] >= '0' && name[7] <= '4') {
        const int counted = name[7] - '0';
        // The discs are the plain faces: 0 the white one, 4 the red (counted) one. The marks of 1 to 3 carry their
        // count, red for LẺ and white for CHẴN.
        const bool red = counted == 4 || counted % 2 == 1;
        Disc(canvas, red ? kRed : kWhite, red ? kWhite : kInk);
        if (counted > 0 && counted < 4) {
            Label(canvas, std::to_string(counted), counted % 2 == 0 ? kInk : kWhite, 0.6f);
        }
        return true;
    }
    if (name == "gate" || name == "special" || name == "gate_lit" || name == "special_lit") {
        const bool lit = name.size() > 4 && name.substr(name.size() - 4) == "_lit";
        canvas.FillShape(lit ? Color::Rgba8(196, 140, 28, 240) : Color::Rgba8(14, 84, 60, 235));
        const engine::Rect a = canvas.Area();
        // The fifth point repeats the first and closes the frame.
        canvas.Line({{a.x + 4, a.y + 4},
                     {a.XMax() - 4, a.y + 4},
                     {a.XMax() - 4, a.YMax() - 4},
                     {a.x + 4, a.YMax() - 4},
                     {a.x + 4, a.y + 4}},
                    lit ? 6 : 3, lit ? kGold : Color::Rgba8(120, 190, 150));
        return true;
    }
    if (name == "seat_empty") {
        Disc(canvas, Color::Rgba8(40, 60, 52), Color::Rgba8(120, 150, 130));
        Label(canvas, "+", Color::Rgba8(170, 200, 180), 0.5f);
        return true;
    }
    return false;
}

} // namespace games::dice::xocdia
