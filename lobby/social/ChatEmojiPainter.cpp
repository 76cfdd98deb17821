/*
 * Draws numbered chat faces from simple shapes when a sprite is asked for by name. PaintChatEmoji
 * reads the number, picks a row of kFaces and makes a Pen, which turns fractions of the image's
 * side into canvas positions and applies the image's tint. PaintEmoji then works from back to
 * front, so the order of its calls decides what covers what: rim, skin, highlight, blush, eyes,
 * mouth, tears. Nothing is kept between calls; a face depends on the sprite name and the canvas
 * alone.
 */
#include "lobby/social/ChatEmojiPainter.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace lobby {
namespace {

using engine::Color;
using engine::Vec2;

constexpr std::string_view kEmojiPrefix = "Emoji/emoji_";
constexpr std::string_view kFont = "DejaVuSans";

std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size());
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest of the name has to be a number: "12" gives 12, while an empty rest, "1a",
    // "-1" and a value too large for int give none. The sign needs its own test because from_chars
    // accepts a minus.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Draws in a square of side `side` round `centre`, everything tinted by the image's colour.
class Pen {
public:
    explicit Pen(render::SpriteCanvas& canvas) : canvas_(canvas), tint_(canvas.ImageColor()) {
        engine::Rect area = canvas.Area();
        centre_ = area.Center();
        // The shorter side keeps the face round: an area of 120 by 80 gives a side of 80.
        side_ = std::min(area.width, area.height);
    }

    float Side() const { return side_; }
    // A point given in units of the side from the centre, y up.
    Vec2 At(float x, float y) const { return {centre_.x + x * side_, centre_.y + y * side_}; }

    // An arc of a circle (angles in degrees, counter-clockwise from the right), `thickness` in units of the side.
    void Arc(Vec2 centre, float radius, float from, float to, float thickness, Color color) const {
        constexpr int kSteps = 40;
        std::vector<Vec2> points;
        // The end is included, so 40 steps give 41 points and a full circle closes on its start,
        // with 9 degrees a step.
        for (int i = 0; i <= kSteps; ++i) {
            float angle = (from + (to - from) * static_cast<float>(i) / kSteps) * std::numbers::pi_v<float> / 180;
            points.push_back(
                {centre.x + std::cos(angle) * radius * side_, centre.y + std::sin(angle) * radius * side_});
        }
        canvas_.Line(points, thickness * side_, color * tint_);
    }
    // A filled part of a disc: rings thin enough that their joins keep the edge round.
    void Sector(Vec2 centre, float radius, float from, float to, Color color) const {
        constexpr int kRings = 3;
        // A radius of 0.3 gives rings 0.1 wide with centre lines at 0.05, 0.15 and 0.25; each is
        // drawn 0.105 thick so that neighbours overlap and no gap shows.
        float ring = radius / kRings;
        for (int i = 0; i < kRings; ++i) {
            Arc(centre, ring * (static_cast<float>(i) + 0.5f), from, to, ring * 1.05f, color);
        }
    }
    void Disc(Vec2 centre, float radius, Color color) const { Sector(centre, radius, 0, 360, color); }
    void Stroke(std::vector<Vec2> points, float thickness, Color color) const {
        canvas_.Line(points, thickness * side_, color * tint_);
    }
    void Glyph(std::string_view text, Vec2 centre, float size, Color color) const {
        // The size is rounded and kept at 1 or more, so a very small image does not ask for size
        // 0; 0.2 of a side of 64 gives 13.
        canvas_.Label(text, {kFont, std::max(1, static_cast<int>(std::lround(size * side_))), true, false},
                      color * tint_, centre);
    }

private:
    render::SpriteCanvas& canvas_;
    Color tint_;
    Vec2 centre_;
    float side_ = 0;
};

enum class Eyes { Dots, Happy, Wink, Hearts, Shades, Round, Closed, Crosses, Stars, Money, Up, Angry };
enum class Mouth { Smile, Grin, Frown, Flat, Open, Tongue, Kiss, Smirk, Wavy };

// One row of the table below. The flags default to false, and as tears comes first, a row that
// wants blush alone has to write false, true.
struct Face {
    Color skin;
    Eyes eyes;
    Mouth mouth;
    bool tears = false;
    bool blush = false;
};

constexpr Color kYellow = Color::Rgba8(255, 206, 62);
constexpr Color kInk = Color::Rgba8(70, 40, 20);
constexpr Color kRed = Color::Rgba8(226, 40, 60);

// The position in the table is the emoji's number, counted from 0, so inserting or moving a row
// changes the face behind existing numbers.
constexpr std::array<Face, 24> kFaces{{
    {kYellow, Eyes::Dots, Mouth::Smile},
    {kYellow, Eyes::Dots, Mouth::Grin},
    {kYellow, Eyes::Happy, Mouth::Grin},
    {kYellow, Eyes::Wink, Mouth::Smile},
    {kYellow, Eyes::Hearts, Mouth::Smile},
    {kYellow, Eyes::Shades, Mouth::Smirk},
    {kYellow, Eyes::Dots, Mouth::Frown},
    {kYellow, Eyes::Dots, Mouth::Frown, true},
    {Color::Rgba8(238, 96, 64), Eyes::Angry, Mouth::Frown},
    {kYellow, Eyes::Round, Mouth::Open},
    {kYellow, Eyes::Dots, Mouth::Flat},
    {kYellow, Eyes::Closed, Mouth::Flat},
    {kYellow, Eyes::Dots, Mouth::Tongue},
    {kYellow, Eyes::Happy, Mouth::Smile, false, true},
    {kYellow, Eyes::Crosses, Mouth::Open},
    {kYellow, Eyes::Closed, Mouth::Kiss, false, true},
    {Color::Rgba8(158, 96, 210), Eyes::Angry, Mouth::Grin},
    {Color::Rgba8(160, 212, 110), Eyes::Closed, Mouth::Wavy},
    {kYellow, Eyes::Money, Mouth::Grin},
    {kYellow, Eyes::Up, Mouth::Smirk},
    {kYellow, Eyes::Round, Mouth::Frown, true},
    {kYellow, Eyes::Stars, Mouth::Grin},
    {kYellow, Eyes::Up, Mouth::Flat},
    {kYellow, Eyes::Happy, Mouth::Grin, true},
}};

// x is the signed offset from the middle, and left matters to the wink and the angry brow, where
// the two eyes differ.
void PaintEye(const Pen& pen, Eyes eyes, float x, bool left) {
    const Vec2 at = pen.At(x, 0.09f);
    switch (eyes) {
    case Eyes::Dots:
        pen.Disc(at, 0.055f, kInk);
        break;
    case Eyes::Happy:
        pen.Arc(at, 0.07f, 20, 160, 0.035f, kInk);
        break;
    case Eyes::Wink:
        if (left) {
            pen.Disc(at, 0.055f, kInk);
        } else {
            // The lower part of a circle round a raised centre, so the lid sags to 0.12 - 0.07 =
            // 0.05, where the happy eye arches upwards.
            pen.Arc(pen.At(x, 0.12f), 0.07f, 200, 340, 0.035f, kInk);
        }
        break;
    case Eyes::Hearts:
        pen.Glyph("♥", at, 0.2f, kRed);
        break;
    case Eyes::Round:
        pen.Disc(at, 0.085f, Color::White());
        pen.Disc(at, 0.045f, kInk);
        break;
    case Eyes::Closed:
        pen.Stroke({pen.At(x - 0.07f, 0.08f), pen.At(x + 0.07f, 0.08f)}, 0.032f, kInk);
        break;
    case Eyes::Crosses:
        pen.Stroke({pen.At(x - 0.055f, 0.035f), pen.At(x + 0.055f, 0.145f)}, 0.03f, kInk);
        pen.Stroke({pen.At(x - 0.055f, 0.145f), pen.At(x + 0.055f, 0.035f)}, 0.03f, kInk);
        break;
    case Eyes::Stars:
        pen.Glyph("★", at, 0.2f, Color::Rgba8(255, 120, 20));
        break;
    case Eyes::Money:
        pen.Glyph("$", at, 0.2f, Color::Rgba8(30, 140, 60));
        break;
    case Eyes::Up:
        pen.Disc(at, 0.085f, Color::White());
        pen.Disc(pen.At(x, 0.135f), 0.04f, kInk);
        break;
    case Eyes::Angry:
        pen.Disc(at, 0.05f, kInk);
        // The signs mirror the brow: left eye from x -0.24 to -0.10, right eye from 0.24 to 0.10,
        // both falling towards the nose.
        pen.Stroke({pen.At(x + (left ? -0.09f : 0.09f), 0.22f), pen.At(x + (left ? 0.05f : -0.05f), 0.17f)}, 0.035f,
                   kInk);
        break;
    // PaintEmoji draws the glasses as one piece and does not call this function for them.
    case Eyes::Shades:
        break;
    }
}

void PaintMouth(const Pen& pen, Mouth mouth) {
    switch (mouth) {
    case Mouth::Smile:
        // Angles 210 to 330 are the bottom of the circle, so the corners end up above the middle;
        // the frown uses 35 to 145, the top of a lower circle.
        pen.Arc(pen.At(0, -0.02f), 0.2f, 210, 330, 0.035f, kInk);
        break;
    case Mouth::Grin:
        pen.Sector(pen.At(0, -0.08f), 0.2f, 180, 360, kInk);
        pen.Stroke({pen.At(-0.17f, -0.1f), pen.At(0.17f, -0.1f)}, 0.04f, Color::White());
        break;
    case Mouth::Frown:
        pen.Arc(pen.At(0, -0.3f), 0.17f, 35, 145, 0.035f, kInk);
        break;
    case Mouth::Flat:
        pen.Stroke({pen.At(-0.13f, -0.2f), pen.At(0.13f, -0.2f)}, 0.035f, kInk);
        break;
    case Mouth::Open:
        pen.Disc(pen.At(0, -0.2f), 0.08f, kInk);
        break;
    case Mouth::Tongue:
        pen.Arc(pen.At(0, -0.02f), 0.2f, 210, 330, 0.035f, kInk);
        pen.Sector(pen.At(0.04f, -0.2f), 0.075f, 180, 360, kRed);
        break;
    case Mouth::Kiss:
        pen.Glyph("♥", pen.At(0.02f, -0.2f), 0.15f, kRed);
        break;
    case Mouth::Smirk:
        // An uneven range round an off-centre point, from about x -0.04 to 0.19, which makes the
        // mouth lopsided.
        pen.Arc(pen.At(0.05f, -0.05f), 0.16f, 235, 330, 0.035f, kInk);
        break;
    case Mouth::Wavy:
        pen.Stroke({pen.At(-0.15f, -0.2f), pen.At(-0.075f, -0.16f), pen.At(0, -0.2f), pen.At(0.075f, -0.16f),
                    pen.At(0.15f, -0.2f)},
                   0.032f, kInk);
        break;
    }
}

void PaintEmoji(Pen& pen, const Face& face) {
    // The larger disc goes first and shows as a rim of 0.47 - 0.44 = 0.03 round the skin.
    pen.Disc(pen.At(0, 0), 0.47f, Color::Rgba8(196, 120, 24));
    pen.Disc(pen.At(0, 0), 0.44f, face.skin);
    pen.Arc(pen.At(-0.12f, 0.12f), 0.26f, 110, 160, 0.04f, Color::White().WithAlpha(0.45f));
    if (face.blush) {
        pen.Disc(pen.At(-0.24f, -0.07f), 0.065f, Color::Rgba8(255, 130, 130, 170));
        pen.Disc(pen.At(0.24f, -0.07f), 0.065f, Color::Rgba8(255, 130, 130, 170));
    }
    if (face.eyes == Eyes::Shades) {
        pen.Stroke({pen.At(-0.3f, 0.13f), pen.At(0.3f, 0.13f)}, 0.03f, kInk);
        pen.Sector(pen.At(-0.14f, 0.12f), 0.12f, 180, 360, Color::Rgba8(30, 30, 40));
        pen.Sector(pen.At(0.14f, 0.12f), 0.12f, 180, 360, Color::Rgba8(30, 30, 40));
    } else {
        PaintEye(pen, face.eyes, -0.15f, true);
        PaintEye(pen, face.eyes, 0.15f, false);
    }
    PaintMouth(pen, face.mouth);
    if (face.tears) {
        pen.Disc(pen.At(-0.2f, -0.04f), 0.05f, Color::Rgba8(90, 170, 255));
        pen.Disc(pen.At(0.2f, -0.04f), 0.05f, Color::Rgba8(90, 170, 255));
    }
}

} // namespace

void RegisterChatEmoji(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintChatEmoji);
}

bool PaintChatEmoji(std::string_view spriteName, render::SpriteCanvas& canvas) {
    std::optional<int> emoji = NumberAfter(spriteName, kEmojiPrefix);
    if (!emoji) {
        return false;
    }
    Pen pen(canvas);
    // The number wraps round the 24 faces: 24 shows the first again and 25 the second. NumberAfter
    // has ruled out negatives, so the cast keeps the value.
    PaintEmoji(pen, kFaces[static_cast<std::size_t>(*emoji) % kFaces.size()]);
    return true;
}

} // namespace lobby
