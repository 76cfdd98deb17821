#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/FontMetrics.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace render {

// What a sprite painter draws with: the image's own rectangle, in its local space (y up, its pivot at the origin).
// Colours are drawn as given.
class SpriteCanvas {
public:
    virtual ~SpriteCanvas() = default;

    virtual engine::Rect Area() const = 0;
    // The image's colour as drawn (colour × tint × the canvas groups' alpha), for the painter to tint its own by.
    virtual engine::Color ImageColor() const = 0;
    // The image's shape: its rectangle, or the part a filled image shows.
    virtual void FillShape(engine::Color color) = 0;
    // A line through points of the local space, `thickness` in its units.
    virtual void Line(const std::vector<engine::Vec2>& points, float thickness, engine::Color color) = 0;
    // A filled simple polygon (its outline in order, either way round, convex or not) of the local space. A
    // canvas that only records what is asked of it may leave it to this default, which draws nothing.
    virtual void FillPolygon(const std::vector<engine::Vec2>& /*outline*/, engine::Color /*color*/) {}
    // One line of text centred on a point of the local space.
    virtual void Label(std::string_view text, const ui::FontSpec& font, engine::Color color, engine::Vec2 centre) = 0;
};

// Painters for sprites that have no picture, per engine: code outside the platform draws the names it knows (a
// game the faces of its own pieces) by registering one here. The first painter that takes a name draws it; a name none
// takes is drawn as a placeholder.
class SpritePainters {
public:
    explicit SpritePainters(engine::Engine& /*engine*/) {}

    // Draws the sprite and answers true, or answers false and draws nothing when the name is not its own.
    using Painter = std::function<bool(std::string_view spriteName, SpriteCanvas& canvas)>;
    void Add(Painter painter) { painters_.push_back(std::move(painter)); }

    bool Paint(std::string_view spriteName, SpriteCanvas& canvas) const {
        for (const Painter& painter : painters_) {
            if (painter(spriteName, canvas)) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Painter> painters_;
};

} // namespace render
