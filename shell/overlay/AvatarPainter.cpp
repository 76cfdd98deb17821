/*
 * Paints avatar sprites from shapes instead of picture data. RegisterAvatarPictures adds
 * PaintAvatar to the engine's sprite painters; PaintAvatar lets GroundOf decide from the name
 * alone whether it is an avatar and which ground it gets, then lays the figure over that ground.
 */
#include "shell/overlay/AvatarPainter.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace shell {
namespace {

constexpr std::string_view kNumbered = "Avatars/avatar_";
constexpr std::string_view kDefault = "Avatars/default";

// The position in this list decides an avatar's colour, so reordering or resizing it recolours
// existing avatars.
constexpr std::array<engine::Color, 8> kGrounds = {
    engine::Color::Rgba8(196, 64, 52),  engine::Color::Rgba8(44, 110, 180), engine::Color::Rgba8(40, 140, 90),
    engine::Color::Rgba8(150, 70, 170), engine::Color::Rgba8(214, 134, 30), engine::Color::Rgba8(24, 130, 140),
    engine::Color::Rgba8(176, 52, 110), engine::Color::Rgba8(90, 110, 60),
};
constexpr engine::Color kDefaultGround = engine::Color::Rgba8(110, 120, 130);
constexpr engine::Color kFigure = engine::Color::Rgba8(255, 244, 222);

// The ground colour of an avatar sprite; none for a name that is no avatar.
std::optional<engine::Color> GroundOf(std::string_view name) {
    if (name == kDefault) {
        return kDefaultGround;
    }
    if (!name.starts_with(kNumbered)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(kNumbered.size());
    unsigned number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number: from_chars stops at the first other character,
    // so "12a" fails the end check, while a minus sign or a value too large for unsigned sets the
    // error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // Numbers past the list wrap round: 11 % 8 = 3 picks the fourth colour.
    return kGrounds[number % kGrounds.size()];
}

// Points of an arc about `centre`, from `from` to `to` degrees.
std::vector<engine::Vec2> Arc(engine::Vec2 centre, float radius, float from, float to) {
    constexpr int kSteps = 24;
    std::vector<engine::Vec2> points;
    // Both ends are included, 25 points for 24 segments, so an arc from 0 to 360 degrees closes on
    // its starting point.
    for (int i = 0; i <= kSteps; ++i) {
        const float degrees = from + (to - from) * static_cast<float>(i) / kSteps;
        const float radians = degrees * 3.14159265f / 180;
        points.push_back({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)});
    }
    return points;
}

} // namespace

void RegisterAvatarPictures(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintAvatar);
}

bool PaintAvatar(std::string_view spriteName, render::SpriteCanvas& canvas) {
    std::optional<engine::Color> ground = GroundOf(spriteName);
    if (!ground) {
        return false;
    }
    // Ground and figure are both multiplied by the image's colour, so a tint applies to the
    // picture as a whole.
    const engine::Color tint = canvas.ImageColor();
    canvas.FillShape(*ground * tint);
    const engine::Rect area = canvas.Area();
    // The shorter side sets all figure sizes, which keeps the proportions in an area that is not
    // square.
    const float side = std::min(area.width, area.height);
    const engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    const engine::Color figure = kFigure * tint;
    // The head: a ring as thick as its own radius is a disc.
    const float head = side * 0.15f;
    canvas.Line(Arc({centre.x, centre.y + side * 0.12f}, head / 2, 0, 360), head, figure);
    // The shoulders: a thick arch under the head, inside the round picture.
    canvas.Line(Arc({centre.x, centre.y - side * 0.36f}, side * 0.22f, 10, 170), side * 0.16f, figure);
    return true;
}

} // namespace shell
