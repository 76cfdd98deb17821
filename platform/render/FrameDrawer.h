#pragma once

#include "platform/engine/Math.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/TextTextures.h"
#include "platform/ui/FontMetrics.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class RectTransform;
} // namespace engine
namespace ui {
struct GraphicEntry;
class Image;
class Polyline;
class Text;
} // namespace ui

namespace render {

class Painter;
class SpriteLibrary;
class SpritePainters;

// Draws the graphics of the world in the order of the canvas (roots by sorting order, each tree a node before its
// children, later siblings on top), each with the colour, alpha and mask clip its ancestors give it. An image
// shows its sprite's picture; a sprite without a picture is drawn by the sprite painter that takes its name, else
// as a flat rectangle in a colour of its name, with the name on it; an image without a sprite is a rectangle in
// its colour. Filled images show only their fill. Sliced images are drawn stretched.
class FrameDrawer {
public:
    FrameDrawer(Painter& painter, SpriteLibrary& sprites, const SpritePainters& spritePainters, TextTextures& texts,
                const ui::FontMetrics& metrics)
        : painter_(painter), sprites_(sprites), spritePainters_(spritePainters), texts_(texts), metrics_(metrics) {}

    void Draw(const engine::Engine& engine);

private:
    class ImageCanvas;

    bool OutOfSight(const engine::RectTransform& rect, const std::optional<engine::Rect>& clip) const;
    void DrawImage(const ui::Image& image, engine::Color color, const std::optional<engine::Rect>& clip);
    void DrawPlaceholder(std::string_view name, const ui::Image& image, const engine::Affine2& unitToCanvas,
                         const std::vector<UnitTriangle>& shape, engine::Color color,
                         const std::optional<engine::Rect>& clip);
    void DrawText(const ui::Text& text, engine::Color color);
    void DrawPolyline(const ui::Polyline& line, engine::Color color);
    // One line of text centred on a point of the local space.
    void DrawLabel(std::string_view text, const ui::FontSpec& font, engine::Color color,
                   const engine::Affine2& localToCanvas, engine::Vec2 centre);
    // A rendered piece of text with its upper-left corner at a point of the local space.
    void DrawPiece(const TextTextures::Rendered& rendered, engine::Color color, const engine::Affine2& localToCanvas,
                   engine::Vec2 topLeft);
    // The pixel size a font is rendered at on the output.
    static int PixelsOf(const ui::FontSpec& font, float canvasScale);

    Painter& painter_;
    SpriteLibrary& sprites_;
    const SpritePainters& spritePainters_;
    TextTextures& texts_;
    const ui::FontMetrics& metrics_;
    engine::Vec2 canvasSize_;
};

} // namespace render
