/*
 * Paints the Bầu Cua sprites from shapes in code, choosing the picture by the sprite's name.
 * PaintBauCuaPicture is registered as a painter; it matches the name, parses any number at its end
 * and hands a Pen to the drawing function. The Pen maps unit coordinates to the canvas and applies
 * the image's tint, so the drawings hold no pixel sizes. Shapes are painted back to front, which
 * makes the order of calls part of each picture. The name builders use the same prefixes the
 * painter parses, so a prefix has to change for both at once.
 */
#include "games/dice/baucua/BauCuaPictures.h"

#include "games/dice/baucua/BauCuaCells.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace games::dice::baucua {
namespace {

using engine::Color;
using engine::Vec2;

// This is also the start of the dark prefix. A dark name still cannot pass as a plain one, because
// "dark_3" is not a number.
constexpr std::string_view kAnimalPrefix = "bc_animal_";
constexpr std::string_view kDarkPrefix = "bc_animal_dark_";
constexpr std::string_view kMarkPrefix = "bc_mark_x";
constexpr std::string_view kFont = "DejaVuSans";

constexpr Color kInk = Color::Rgba8(40, 24, 20);
constexpr Color kWhite = Color::Rgba8(255, 252, 244);
constexpr Color kToken = Color::Rgba8(246, 234, 206);
constexpr Color kTokenRim = Color::Rgba8(176, 128, 52);
constexpr Color kGold = Color::Rgba8(240, 196, 92);
constexpr Color kGoldDeep = Color::Rgba8(150, 96, 24);
constexpr Color kRed = Color::Rgba8(204, 36, 44);

// Draws in a square of unit space, -1 to 1 on both axes, over the middle of the picture; every colour is tinted
// by the image's colour, so an image fades as a whole.
class Pen {
public:
    explicit Pen(render::SpriteCanvas& canvas) : canvas_(canvas), tint_(canvas.ImageColor()) {
        const engine::Rect area = canvas.Area();
        centre_ = area.Center();
        // The shorter side sets the scale, so pictures stay round in a wide area: 200 × 100 gives
        // a half of 50.
        half_ = std::min(area.width, area.height) / 2;
    }

    // With the centre at (100, 50) and a half of 50, the unit point (0.5, -1) lands on (125, 0).
    Vec2 At(Vec2 unit) const { return {centre_.x + unit.x * half_, centre_.y + unit.y * half_}; }
    // The same pen drawing in a smaller square about the same middle.
    Pen Inset(float factor) const {
        // Works on a copy, so the outer pen keeps its scale. Both draw on the same canvas with the
        // same tint.
        Pen inset = *this;
        inset.half_ *= factor;
        return inset;
    }

    void Polygon(const std::vector<Vec2>& unitPoints, Color color) {
        std::vector<Vec2> points;
        points.reserve(unitPoints.size());
        for (Vec2 p : unitPoints) {
            points.push_back(At(p));
        }
        canvas_.FillPolygon(points, color * tint_);
    }
    // An ellipse turned by `degrees`.
    void Ellipse(Vec2 centre, float rx, float ry, Color color, float degrees = 0) {
        Polygon(EllipsePoints(centre, rx, ry, degrees, 0, 360), color);
    }
    void Disc(Vec2 centre, float radius, Color color) { Ellipse(centre, radius, radius, color); }
    void Stroke(const std::vector<Vec2>& unitPoints, float thickness, Color color) {
        std::vector<Vec2> points;
        for (Vec2 p : unitPoints) {
            points.push_back(At(p));
        }
        canvas_.Line(points, thickness * half_, color * tint_);
    }
    void Text(std::string_view text, float size, Color color, Vec2 at, bool bold = true) {
        // Rounded to whole pixels and held at 1 or more, so a very small picture still asks for a
        // valid font size. Size 0.9 at a half of 50 gives 45.
        const int pixels = std::max(1, static_cast<int>(std::lround(size * half_)));
        canvas_.Label(text, {std::string(kFont), pixels, bold, false}, color * tint_, At(at));
    }
    // Fills the shape of the canvas itself, not the unit square, so a wide row background is
    // covered from end to end.
    void Fill(Color color) { canvas_.FillShape(color * tint_); }

    // Points along an ellipse from one angle to another, in degrees, in unit space. `from` is
    // included and `to` is not: 0 to 360 gives 0, 9, 18 up to 351, so a filled polygon does not
    // repeat its first point. A smaller range gives an arc, which Fish uses for its scales and
    // gill.
    static std::vector<Vec2> EllipsePoints(Vec2 centre, float rx, float ry, float degrees, float from, float to) {
        constexpr int kSteps = 40;
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        std::vector<Vec2> points;
        for (int i = 0; i < kSteps; ++i) {
            const float a = (from + (to - from) * static_cast<float>(i) / kSteps) * std::numbers::pi_v<float> / 180;
            const float x = rx * std::cos(a);
            const float y = ry * std::sin(a);
            // The point is turned about the ellipse's own centre and then moved there. `from` and
            // `to` are therefore measured before the turn.
            points.push_back({centre.x + x * std::cos(turn) - y * std::sin(turn),
                              centre.y + x * std::sin(turn) + y * std::cos(turn)});
        }
        return points;
    }

private:
    render::SpriteCanvas& canvas_;
    Color tint_;
    Vec2 centre_;
    float half_ = 1;
};

// A round eye with its shine.
void Eye(Pen& pen, Vec2 at, float radius) {
    pen.Disc(at, radius, kWhite);
    // Pupil and shine are shifted by shares of the radius, so eyes of any size look the same way.
    // The shift is not mirrored, so a pair of eyes looks to one side together.
    pen.Disc({at.x + radius * 0.15f, at.y - radius * 0.1f}, radius * 0.62f, kInk);
    pen.Disc({at.x + radius * 0.35f, at.y + radius * 0.25f}, radius * 0.22f, kWhite);
}

void Gourd(Pen& pen) {
    const Color skin = Color::Rgba8(150, 196, 58);
    const Color shade = Color::Rgba8(96, 142, 34);
    const Color shine = Color::Rgba8(214, 236, 140);
    pen.Stroke({{0.02f, 0.58f}, {0.06f, 0.8f}, {0.16f, 0.9f}}, 0.09f, Color::Rgba8(120, 74, 36));
    pen.Ellipse({-0.2f, 0.8f}, 0.26f, 0.12f, Color::Rgba8(70, 150, 60), -25);
    // Each bulb is a dark disc with a lighter, smaller one moved up and to the left. Here the dark
    // rim is 0.09 wide on the right and only 0.01 on the left, which reads as shadow.
    pen.Disc({0, -0.3f}, 0.6f, shade);
    pen.Disc({-0.04f, -0.26f}, 0.55f, skin);
    pen.Ellipse({0, 0.28f}, 0.23f, 0.22f, shade);
    pen.Disc({0, 0.34f}, 0.3f, shade);
    pen.Disc({-0.03f, 0.37f}, 0.27f, skin);
    // Painted after both bulbs, so the crease of the waist lies over their lighter skin.
    pen.Ellipse({0, 0.06f}, 0.2f, 0.08f, shade);
    pen.Ellipse({-0.26f, -0.2f}, 0.12f, 0.24f, shine, -20);
    pen.Ellipse({-0.12f, 0.44f}, 0.06f, 0.11f, shine, -20);
}

void Shrimp(Pen& pen) {
    const Color shell = Color::Rgba8(244, 100, 52);
    const Color light = Color::Rgba8(255, 170, 110);
    // Feelers, then the body curled from the head (upper right) down to the tail (lower left).
    pen.Stroke({{0.5f, 0.5f}, {0.2f, 0.85f}, {-0.35f, 0.92f}}, 0.035f, shell);
    pen.Stroke({{0.56f, 0.42f}, {0.5f, 0.86f}, {0.1f, 0.98f}}, 0.035f, shell);
    constexpr Vec2 kSegments[] = {{0.46f, 0.3f}, {0.3f, 0.02f}, {0.06f, -0.2f}, {-0.2f, -0.32f}, {-0.42f, -0.3f}};
    constexpr float kRadii[] = {0.3f, 0.28f, 0.25f, 0.21f, 0.17f};
    // From the tail to the head, so each segment overlaps the one behind it and the head ends on
    // top. Only the head, index 0, gets the full shell colour.
    for (int i = 4; i >= 0; --i) {
        pen.Disc(kSegments[i], kRadii[i], engine::Lerp(shell, kInk, 0.18f));
        pen.Disc({kSegments[i].x + 0.02f, kSegments[i].y + 0.02f}, kRadii[i] * 0.88f, i == 0 ? shell : light);
    }
    pen.Polygon({{-0.5f, -0.32f}, {-0.9f, -0.04f}, {-0.82f, -0.5f}, {-0.92f, -0.72f}, {-0.5f, -0.5f}}, shell);
    for (int leg = 0; leg < 4; ++leg) {
        // The legs start at x 0.32, 0.12, -0.08 and -0.28, each 0.06 lower than the one before,
        // following the curve of the body.
        const float x = 0.32f - 0.2f * static_cast<float>(leg);
        pen.Stroke(
            {{x, -0.08f - 0.06f * static_cast<float>(leg)}, {x - 0.02f, -0.4f - 0.06f * static_cast<float>(leg)}},
            0.04f, shell);
    }
    pen.Polygon({{0.7f, 0.32f}, {0.95f, 0.2f}, {0.7f, 0.2f}}, shell);
    Eye(pen, {0.56f, 0.42f}, 0.09f);
}

void Crab(Pen& pen) {
    const Color shell = Color::Rgba8(222, 56, 40);
    const Color dark = Color::Rgba8(150, 28, 24);
    const Color light = Color::Rgba8(250, 120, 84);
    // One pass per side: multiplying each x by -1 or 1 mirrors the legs, claws and eye stalks, so
    // a change to one side reaches the other.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        for (int leg = 0; leg < 3; ++leg) {
            const float y = -0.08f - 0.16f * static_cast<float>(leg);
            pen.Stroke({{0.4f * s, y}, {0.78f * s, y - 0.08f}, {0.9f * s, y - 0.3f}}, 0.07f, dark);
        }
        pen.Stroke({{0.34f * s, 0.12f}, {0.58f * s, 0.34f}, {0.62f * s, 0.5f}}, 0.1f, dark);
        pen.Disc({0.62f * s, 0.6f}, 0.22f, shell);
        // The pale wedge goes over the claw's disc, which makes the claw look open.
        pen.Polygon({{0.6f * s, 0.66f}, {0.58f * s, 0.92f}, {0.76f * s, 0.84f}}, Color::Rgba8(255, 236, 220));
        pen.Stroke({{0.14f * s, 0.26f}, {0.18f * s, 0.44f}}, 0.05f, dark);
        Eye(pen, {0.18f * s, 0.48f}, 0.08f);
    }
    // The shell comes after both sides, so it covers the inner ends of the limbs.
    pen.Ellipse({0, -0.04f}, 0.52f, 0.36f, dark);
    pen.Ellipse({0, -0.01f}, 0.48f, 0.32f, shell);
    pen.Ellipse({-0.12f, 0.1f}, 0.22f, 0.1f, light, 10);
    pen.Stroke({{-0.16f, -0.16f}, {0, -0.1f}, {0.16f, -0.16f}}, 0.04f, dark);
}

void Fish(Pen& pen) {
    const Color scale = Color::Rgba8(46, 140, 214);
    const Color deep = Color::Rgba8(24, 86, 160);
    const Color belly = Color::Rgba8(170, 222, 250);
    // The tail and fins go first, and the body then hides where they join it.
    pen.Polygon({{-0.5f, 0}, {-0.95f, 0.42f}, {-0.82f, 0}, {-0.95f, -0.42f}}, deep);
    pen.Polygon({{-0.08f, 0.3f}, {0.2f, 0.62f}, {0.3f, 0.3f}}, deep);
    pen.Polygon({{-0.05f, -0.28f}, {0.14f, -0.5f}, {0.2f, -0.26f}}, deep);
    pen.Ellipse({0.06f, 0}, 0.66f, 0.38f, deep);
    pen.Ellipse({0.08f, 0.02f}, 0.62f, 0.34f, scale);
    pen.Ellipse({0.12f, -0.14f}, 0.44f, 0.14f, belly);
    for (int row = 0; row < 3; ++row) {
        const float x = -0.28f + 0.18f * static_cast<float>(row);
        // Half an ellipse, from -90 to 90 degrees, filled at half strength so the body colour
        // shows through. The three scales stand at x -0.28, -0.1 and 0.08.
        pen.Polygon(Pen::EllipsePoints({x, 0.08f}, 0.08f, 0.14f, 0, -90, 90), deep.WithAlpha(0.5f));
    }
    pen.Stroke(Pen::EllipsePoints({0.34f, 0.02f}, 0.08f, 0.24f, 0, -70, 70), 0.035f, deep);
    Eye(pen, {0.5f, 0.1f}, 0.08f);
    pen.Stroke({{0.64f, -0.1f}, {0.56f, -0.12f}}, 0.03f, kInk);
}

void Rooster(Pen& pen) {
    const Color body = Color::Rgba8(230, 146, 46);
    const Color wing = Color::Rgba8(176, 84, 30);
    const Color comb = Color::Rgba8(226, 30, 40);
    const Color tail = Color::Rgba8(34, 96, 70);
    // The tail feathers lie behind the body, so they are painted before it; the middle one is
    // darkened to stand apart from its neighbours.
    pen.Polygon({{-0.3f, 0.02f}, {-0.62f, 0.72f}, {-0.46f, 0.1f}}, tail);
    pen.Polygon({{-0.3f, -0.02f}, {-0.9f, 0.5f}, {-0.5f, -0.04f}}, engine::Lerp(tail, kInk, 0.3f));
    pen.Polygon({{-0.32f, -0.1f}, {-0.92f, 0.12f}, {-0.5f, -0.22f}}, tail);
    pen.Stroke({{-0.04f, -0.5f}, {-0.08f, -0.82f}, {-0.2f, -0.86f}}, 0.06f, Color::Rgba8(230, 170, 40));
    pen.Stroke({{0.16f, -0.5f}, {0.16f, -0.82f}, {0.04f, -0.86f}}, 0.06f, Color::Rgba8(230, 170, 40));
    pen.Ellipse({0, -0.18f}, 0.46f, 0.38f, body);
    // The neck joins the body to the head disc that follows, all in one colour so that no seam
    // shows.
    pen.Polygon({{0.1f, 0.08f}, {0.22f, 0.5f}, {0.46f, 0.44f}, {0.36f, 0.0f}}, body);
    pen.Disc({0.34f, 0.52f}, 0.2f, body);
    pen.Ellipse({-0.06f, -0.2f}, 0.28f, 0.18f, wing, -15);
    pen.Disc({0.26f, 0.74f}, 0.08f, comb);
    pen.Disc({0.38f, 0.78f}, 0.09f, comb);
    pen.Disc({0.48f, 0.7f}, 0.07f, comb);
    pen.Polygon({{0.52f, 0.56f}, {0.72f, 0.48f}, {0.52f, 0.44f}}, Color::Rgba8(250, 200, 40));
    pen.Ellipse({0.5f, 0.34f}, 0.05f, 0.1f, comb);
    Eye(pen, {0.38f, 0.56f}, 0.06f);
}

void Deer(Pen& pen) {
    const Color coat = Color::Rgba8(182, 110, 52);
    const Color dark = Color::Rgba8(110, 62, 26);
    const Color muzzle = Color::Rgba8(242, 214, 170);
    const Color antler = Color::Rgba8(120, 78, 40);
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        pen.Stroke({{0.16f * s, 0.38f}, {0.36f * s, 0.7f}, {0.42f * s, 0.98f}}, 0.07f, antler);
        pen.Stroke({{0.3f * s, 0.6f}, {0.62f * s, 0.72f}}, 0.06f, antler);
        pen.Stroke({{0.38f * s, 0.82f}, {0.6f * s, 0.96f}}, 0.05f, antler);
        // The turn is multiplied by the side as well, so the ears tilt as mirror images. Their
        // inner ends reach in to about 0.25, where the head painted next covers them.
        pen.Ellipse({0.46f * s, 0.28f}, 0.22f, 0.09f, dark, 20 * s);
        pen.Ellipse({0.46f * s, 0.28f}, 0.15f, 0.05f, muzzle, 20 * s);
    }
    pen.Polygon({{-0.32f, 0.36f},
                 {0.32f, 0.36f},
                 {0.28f, -0.06f},
                 {0.16f, -0.6f},
                 {0, -0.7f},
                 {-0.16f, -0.6f},
                 {-0.28f, -0.06f}},
                coat);
    pen.Ellipse({0, -0.52f}, 0.2f, 0.18f, muzzle);
    pen.Ellipse({0, -0.46f}, 0.1f, 0.06f, kInk);
    pen.Disc({-0.14f, 0.0f}, 0.04f, muzzle);
    pen.Disc({0.16f, -0.18f}, 0.035f, muzzle);
    pen.Disc({-0.08f, 0.22f}, 0.03f, muzzle);
    Eye(pen, {-0.15f, 0.12f}, 0.07f);
    Eye(pen, {0.15f, 0.12f}, 0.07f);
}

// Draws the animal of a cell with whatever pen it is given, so the same drawing serves the bare
// picture and the token. Any number outside 0 to 4 falls to the last animal; the name parser keeps
// the numbers within the cell range beforehand.
void Animal(Pen& pen, int cell) {
    switch (cell) {
    case 0:
        Gourd(pen);
        break;
    case 1:
        Shrimp(pen);
        break;
    case 2:
        Crab(pen);
        break;
    case 3:
        Fish(pen);
        break;
    case 4:
        Rooster(pen);
        break;
    default:
        Deer(pen);
        break;
    }
}

// The number after a prefix, when the whole rest is one within [low, high].
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix, int low, int high) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size());
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // With the mark prefix and a range of 2 to 3, "bc_mark_x2" gives 2 and "bc_mark_x4" gives
    // none. "bc_animal_3b" gives none as well, because the parse stops before the end of the name.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

void PaintToken(Pen& pen, int cell) {
    pen.Disc({0, 0}, 1, kTokenRim);
    pen.Disc({0, 0}, 0.9f, kToken);
    // The animal is drawn at 0.78 of the token's size, which keeps its unit square's edges within
    // the light disc of radius 0.9 along both axes.
    Pen inner = pen.Inset(0.78f);
    Animal(inner, cell);
}

// Three discs of falling radius leave two rings around the red middle, 0.12 and 0.14 wide, and the
// text is painted last over them.
void PaintMark(Pen& pen, int times) {
    pen.Disc({0, 0}, 1, kGoldDeep);
    pen.Disc({0, 0}, 0.88f, kGold);
    pen.Disc({0, 0}, 0.74f, kRed);
    pen.Text("x" + std::to_string(times), 0.9f, kWhite, {0, 0});
}

void PaintPlate(Pen& pen) {
    // A translucent shadow set 0.03 lower; the plate painted over it leaves it visible along the
    // lower edge.
    pen.Disc({0, -0.03f}, 1, Color::Rgba8(0, 0, 0, 70));
    pen.Disc({0, 0}, 0.98f, Color::Rgba8(214, 222, 236));
    pen.Disc({0, 0}, 0.92f, kWhite);
    pen.Stroke(Pen::EllipsePoints({0, 0}, 0.84f, 0.84f, 0, 0, 361), 0.035f, Color::Rgba8(40, 86, 168));
    for (int i = 0; i < 12; ++i) {
        // Twelve dots 30 degrees apart, with their centres on the ring of radius 0.84 drawn above.
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
        pen.Disc({0.84f * std::cos(a), 0.84f * std::sin(a)}, 0.05f, Color::Rgba8(40, 86, 168));
    }
    pen.Disc({0, 0}, 0.74f, Color::Rgba8(240, 242, 248));
}

void PaintLid(Pen& pen) {
    const Color bowl = Color::Rgba8(196, 40, 48);
    pen.Disc({0.04f, -0.06f}, 0.98f, Color::Rgba8(0, 0, 0, 90));
    pen.Disc({0, 0}, 0.96f, kGoldDeep);
    pen.Disc({0, 0}, 0.9f, bowl);
    // Each smaller disc is mixed with more white, 12 and then 22 percent, so the lid seems to rise
    // towards its knob.
    pen.Disc({0, 0}, 0.72f, engine::Lerp(bowl, kWhite, 0.12f));
    pen.Disc({0, 0}, 0.5f, engine::Lerp(bowl, kWhite, 0.22f));
    pen.Stroke(Pen::EllipsePoints({0, 0}, 0.82f, 0.82f, 0, 0, 361), 0.03f, kGold);
    pen.Disc({0, 0}, 0.24f, kGoldDeep);
    pen.Disc({0, 0}, 0.18f, kGold);
    // The faint highlight is painted last, so it lies over the bowl and its gold ring.
    pen.Ellipse({-0.34f, 0.4f}, 0.26f, 0.12f, kWhite.WithAlpha(0.3f), 40);
}

} // namespace

std::string AnimalSprite(int cell) {
    return std::string(kAnimalPrefix) + std::to_string(cell);
}

// Names the token picture: the animal on a light disc with a rim, as the recent results show it.
std::string DarkAnimalSprite(int cell) {
    return std::string(kDarkPrefix) + std::to_string(cell);
}

// Only 2 and 3 have a picture; the painter refuses a name built from any other number.
std::string MarkSprite(int times) {
    return std::string(kMarkPrefix) + std::to_string(times);
}

void RegisterBauCuaPictures(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintBauCuaPicture);
}

// Returns true when the name was one of these pictures and has been painted, false when it was
// not. Nothing is drawn before a false return, since making the pen only reads the canvas.
bool PaintBauCuaPicture(std::string_view spriteName, render::SpriteCanvas& canvas) {
    if (!spriteName.starts_with("bc_")) {
        return false;
    }
    Pen pen(canvas);
    // Cell numbers run from 0 to kCellCount - 1; a number beyond that matches no branch, and the
    // name is refused at the end.
    if (std::optional<int> cell = NumberAfter(spriteName, kDarkPrefix, 0, kCellCount - 1)) {
        PaintToken(pen, *cell);
    } else if (std::optional<int> light = NumberAfter(spriteName, kAnimalPrefix, 0, kCellCount - 1)) {
        Animal(pen, *light);
    } else if (std::optional<int> times = NumberAfter(spriteName, kMarkPrefix, 2, 3)) {
        PaintMark(pen, *times);
    } else if (spriteName == kRowSprite) {
        // The two row backgrounds are one flat colour each, and the canvas's own shape gives them
        // their outline.
        pen.Fill(Color::Rgba8(58, 16, 24, 230));
    } else if (spriteName == kRowLitSprite) {
        pen.Fill(Color::Rgba8(150, 104, 30, 240));
    } else if (spriteName == kPlateSprite) {
        PaintPlate(pen);
    } else if (spriteName == kLidSprite) {
        PaintLid(pen);
    } else {
        return false;
    }
    return true;
}

} // namespace games::dice::baucua
