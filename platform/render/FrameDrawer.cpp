/*
 * Draws one frame by walking the engine's graphics in the order CollectGraphics returns them and
 * sending each image, text or polyline to the painter. Images become a shape in the unit square,
 * which is then mapped onto their rectangle and filled with a colour, a picture, a sprite
 * painter's drawing or a labelled placeholder. Texts and labels both end in DrawPiece, which
 * places one rendered texture. Local and canvas space have y pointing up, while texture sizes are
 * in pixels and are divided by the canvas scale. Draw must set the canvas size and the clip before
 * an entry is drawn, since the drawing methods rely on both.
 */
#include "platform/render/FrameDrawer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/render/Painter.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpritePainters.h"
#include "platform/render/TextTextures.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Maps the unit square onto a rectangle of the local space.
engine::Affine2 UnitOnto(const engine::Affine2& localToCanvas, const engine::Rect& local) {
    // The rightmost factor applies first. For a rectangle at (10, 20) of size 100 by 50, the unit
    // point (1, 1) is scaled to (100, 50), moved to (110, 70) and then taken to the canvas.
    return localToCanvas * engine::Affine2::Translation(local.Min()) * engine::Affine2::Scaling(local.Size());
}

// No first rectangle means no limit, so the second is returned whole. Rectangles that do not meet
// give a width or height of 0, not a negative one: spans 0 to 10 and 20 to 30 give x0 = 20, x1 =
// 10 and width 0.
std::optional<engine::Rect> Intersect(const std::optional<engine::Rect>& a, const engine::Rect& b) {
    if (!a) {
        return b;
    }
    float x0 = std::max(a->x, b.x);
    float y0 = std::max(a->y, b.y);
    float x1 = std::min(a->XMax(), b.XMax());
    float y1 = std::min(a->YMax(), b.YMax());
    return engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The largest rectangle of the picture's proportions inside `local`, centred.
engine::Rect Fitted(const engine::Rect& local, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || local.width <= 0 || local.height <= 0) {
        return local;
    }
    // The smaller ratio makes both sides fit. A 200 by 100 picture in a 100 by 100 rectangle has
    // ratios 0.5 and 1, so it becomes 100 by 50 with 25 units free above and below.
    float scale = std::min(local.width / pictureWidth, local.height / pictureHeight);
    float width = pictureWidth * scale;
    float height = pictureHeight * scale;
    return {local.x + (local.width - width) / 2, local.y + (local.height - height) / 2, width, height};
}

constexpr std::string_view kLabelFont = "DejaVuSans";

// Neither turned nor scaled: a text texture can be copied pixel for pixel, which keeps thin strokes (an
// underscore on the bottom row, a hook above) that sampling through triangles may drop.
bool IsUpright(const engine::Affine2& localToCanvas) {
    // The offset is not tested, since a moved text can still be copied. A mirrored one has -1 on
    // the diagonal and fails.
    constexpr float kTiny = 1e-5f;
    return std::fabs(localToCanvas.b) < kTiny && std::fabs(localToCanvas.c) < kTiny &&
           std::fabs(localToCanvas.a - 1) < kTiny && std::fabs(localToCanvas.d - 1) < kTiny;
}

} // namespace

// A sprite painter's view of one image: its rectangle in its local space.
class FrameDrawer::ImageCanvas final : public SpriteCanvas {
public:
    ImageCanvas(FrameDrawer& drawer, const engine::Affine2& localToCanvas, const engine::Rect& local,
                const std::vector<UnitTriangle>& shape, engine::Color color)
        : drawer_(drawer), localToCanvas_(localToCanvas), local_(local), shape_(shape), color_(color) {}

    engine::Rect Area() const override { return local_; }
    engine::Color ImageColor() const override { return color_; }
    // The shape is in unit coordinates and already carries the image's fill and rounding, so a
    // painter that fills it follows both.
    void FillShape(engine::Color color) override {
        drawer_.painter_.Triangles(shape_, UnitOnto(localToCanvas_, local_), color);
    }
    void Line(const std::vector<engine::Vec2>& points, float thickness, engine::Color color) override {
        drawer_.painter_.Line(points, thickness, localToCanvas_, color);
    }
    // The outline is in local units, so it goes through localToCanvas alone. PolygonTriangles may
    // return an empty list, for example for fewer than three distinct corners.
    void FillPolygon(const std::vector<engine::Vec2>& outline, engine::Color color) override {
        drawer_.painter_.Triangles(PolygonTriangles(outline), localToCanvas_, color);
    }
    void Label(std::string_view text, const ui::FontSpec& font, engine::Color color, engine::Vec2 centre) override {
        drawer_.DrawLabel(text, font, color, localToCanvas_, centre);
    }

private:
    // The matrix, rectangle and shape are references to DrawImage's locals, so a painter must not
    // keep the canvas after Paint returns.
    FrameDrawer& drawer_;
    const engine::Affine2& localToCanvas_;
    const engine::Rect& local_;
    const std::vector<UnitTriangle>& shape_;
    engine::Color color_;
};

void FrameDrawer::Draw(const engine::Engine& engine) {
    canvasSize_ = engine.CanvasSize();
    for (const ui::GraphicEntry& entry : ui::CollectGraphics(engine)) {
        // The clip is set afresh for each entry that gets this far, which also replaces the
        // narrower one DrawPlaceholder may leave behind. When Clip returns false the entry is
        // skipped.
        if (!entry.visible || entry.color.a <= 0 || !painter_.Clip(entry.clip)) {
            continue;
        }
        if (auto* image = dynamic_cast<const ui::Image*>(entry.graphic)) {
            DrawImage(*image, entry.color, entry.clip);
        } else if (auto* text = dynamic_cast<const ui::Text*>(entry.graphic)) {
            DrawText(*text, entry.color);
        } else if (auto* line = dynamic_cast<const ui::Polyline*>(entry.graphic)) {
            DrawPolyline(*line, entry.color);
        }
    }
    painter_.Clip(std::nullopt);
}

// Whether an image's rectangle lies wholly outside the area its pixels may reach: the mask clip above it, or the
// canvas. Pictures and fills stay inside their rectangle, so such an image would draw nothing.
bool FrameDrawer::OutOfSight(const engine::RectTransform& rect, const std::optional<engine::Rect>& clip) const {
    // With a clip starting at x = 100, a rectangle ending at 98.5 is skipped (99.5 < 100), while
    // one ending at 99.5 is still drawn.
    constexpr float kMargin = 1; // canvas units, for the rasteriser's rounding at the edges
    engine::Rect world = rect.WorldRect();
    engine::Rect sight = clip ? *clip : engine::Rect{0, 0, canvasSize_.x, canvasSize_.y};
    return world.XMax() + kMargin < sight.x || world.x - kMargin > sight.XMax() || world.YMax() + kMargin < sight.y ||
           world.y - kMargin > sight.YMax();
}

void FrameDrawer::DrawImage(const ui::Image& image, engine::Color color, const std::optional<engine::Rect>& clip) {
    const engine::RectTransform& rect = image.Rect();
    const std::string& name = image.ActiveSpriteName();
    const SpriteLibrary::Picture* picture = name.empty() ? nullptr : sprites_.Find(name);
    // Only plain fills and pictures are skipped. A name without a picture may go to a sprite
    // painter, whose lines and labels are not confined to the rectangle.
    if ((name.empty() || picture) && OutOfSight(rect, clip)) {
        return;
    }
    engine::Affine2 localToCanvas = rect.LocalToWorld();
    engine::Rect local = rect.LocalRect();
    bool filled = image.Type() == ui::ImageType::Filled;
    bool rounded = image.CornerRadius() > 0;
    std::vector<UnitTriangle> own;
    if (filled) {
        own = FillTriangles(image.GetFillMethod(), image.FillOrigin(), image.FillAmount(), image.FillClockwise());
        if (rounded) {
            own = RoundedFillTriangles(local.Size(), image.CornerRadius(), own);
        }
    } else if (rounded) {
        own = RoundedTriangles(local.Size(), image.CornerRadius());
    }
    // Chosen by the flags and not by whether own is empty: a fill amount of 0 gives an empty list,
    // which must draw nothing, not the whole square. The reference stays valid because own lives
    // to the end of the method and UnitSquare returns a static list.
    const std::vector<UnitTriangle>& shape = filled || rounded ? own : UnitSquare();
    if (name.empty()) {
        painter_.Triangles(shape, UnitOnto(localToCanvas, local), color);
        return;
    }
    if (picture) {
        engine::Rect area = image.PreserveAspect()
                                ? Fitted(local, static_cast<float>(picture->width), static_cast<float>(picture->height))
                                : local;
        engine::Affine2 unitToCanvas = UnitOnto(localToCanvas, area);
        // A direct copy shows the entire picture, so it is tried only when no part is cut away by
        // rounding or a partial fill. If CopyAligned declines, the picture is drawn as textured
        // triangles.
        bool whole = !rounded && (!filled || image.FillAmount() >= 1);
        if (!whole || !painter_.CopyAligned(picture->texture.get(), unitToCanvas, color)) {
            painter_.Triangles(shape, unitToCanvas, color, picture->texture.get());
        }
        return;
    }
    ImageCanvas canvas(*this, localToCanvas, local, shape, color);
    // A false result means the painter did not draw this name, and the placeholder takes its
    // place.
    if (spritePainters_.Paint(name, canvas)) {
        return;
    }
    DrawPlaceholder(name, image, UnitOnto(localToCanvas, local), shape, color, clip);
}

void FrameDrawer::DrawPlaceholder(std::string_view name, const ui::Image& image, const engine::Affine2& unitToCanvas,
                                  const std::vector<UnitTriangle>& shape, engine::Color color,
                                  const std::optional<engine::Rect>& clip) {
    painter_.Triangles(shape, unitToCanvas, PlaceholderColor(name) * color);
    engine::Rect local = image.Rect().LocalRect();
    // A fifth of the height, cut to a whole number and capped at 18: a height of 60 gives 12, and
    // 35 gives 7, which is too small to be labelled.
    int size = static_cast<int>(std::clamp(local.height * 0.2f, 0.0f, 18.0f));
    // The name may be wider than the image, so it is clipped to the image's rectangle, and also to
    // the mask clip so that it cannot show outside the mask. The size is tested first, so a
    // skipped label leaves the clip as it was.
    if (size < 8 || !painter_.Clip(Intersect(clip, image.Rect().WorldRect()))) {
        return;
    }
    DrawLabel(name, {kLabelFont, size, false, false}, engine::Color::White().WithAlpha(0.85f * color.a),
              image.Rect().LocalToWorld(), local.Center());
}

void FrameDrawer::DrawText(const ui::Text& text, engine::Color color) {
    const engine::RectTransform& rect = text.Rect();
    engine::Rect local = rect.LocalRect();
    float wrap = text.HorizontalOverflow() == ui::HorizontalWrapMode::Wrap ? std::max(local.width, 0.0f) : 0;
    const std::vector<ui::TextLine>& lines = text.Lines(wrap);
    if (lines.empty()) {
        return;
    }

    // Truncating drops the lines that do not fit below the first; the first always shows, so a rectangle a little
    // too low for its font still shows its text.
    float spacing = text.LineSpacing();
    // With a height of 45 and lines of 20 at spacing 1, two lines fit (40) and the third would
    // reach 60, so truncation stops there. The total covers only the shown lines, and the
    // alignment below depends on that.
    size_t shown = 0;
    float total = 0;
    for (const ui::TextLine& line : lines) {
        float height = line.height * spacing;
        bool fits = total + height <= local.height + 0.5f;
        if (shown > 0 && !fits && text.VerticalOverflow() == ui::VerticalWrapMode::Truncate) {
            break;
        }
        total += height;
        ++shown;
    }

    const std::vector<ui::TextRun>& runs = text.Runs();
    ui::FontSpec base = text.Spec();
    float scale = painter_.CanvasScale();
    TextTextures::Pieces& textures = texts_.Of(text, &lines, scale);
    engine::Affine2 localToCanvas = rect.LocalToWorld();
    engine::Color tint = text.TintColor();
    // The free height is shared out by the alignment. With 100 units of height, 40 of text and a
    // fraction of 0.5, the text starts 30 below the top edge. Text taller than the rectangle makes
    // the difference negative and starts above the edge: 40 in 30 starts 5 higher.
    float top = local.YMax() - (local.height - total) * ui::FractionFromTop(text.Alignment());
    // Counts pieces across all lines without restarting, so each shown piece has its own index in
    // textures.
    size_t index = 0;
    for (size_t i = 0; i < shown; ++i) {
        const ui::TextLine& line = lines[i];
        float left = local.x + (local.width - line.width) * ui::HorizontalFraction(text.Alignment());
        for (const ui::TextPiece& piece : line.pieces) {
            const ui::TextRun& run = runs[piece.run];
            ui::FontSpec font = ui::SpecOfRun(run, base);
            // Runs of a smaller size sit on the bottom of the line, near enough to a shared baseline.
            float drop = line.height - metrics_.LineHeight(font);
            engine::Color drawn = color;
            // A run's colour replaces the text's own, so only the tint's red, green and blue
            // multiply it. The alpha is then set from the run and the entry: 0.5 and 0.8 give 0.4.
            if (run.color) {
                drawn = *run.color * engine::Color{tint.r, tint.g, tint.b, 1};
                drawn.a = run.color->a * color.a;
            }
            TextTextures::Rendered rendered = textures.Piece(index++, piece.text, font, PixelsOf(font, scale));
            DrawPiece(rendered, drawn, localToCanvas, {left + piece.x, top - drop});
        }
        // Must use the same step as the loop that summed total, or the aligned block would drift
        // from its computed place.
        top -= line.height * spacing;
    }
}

// Rounds to the nearest pixel, halves upwards for positive sizes: size 13 at scale 1.5 is 19.5 and
// becomes 20.
int FrameDrawer::PixelsOf(const ui::FontSpec& font, float canvasScale) {
    return static_cast<int>(std::lround(static_cast<float>(font.size) * canvasScale));
}

void FrameDrawer::DrawPiece(const TextTextures::Rendered& rendered, engine::Color color,
                            const engine::Affine2& localToCanvas, engine::Vec2 topLeft) {
    float scale = painter_.CanvasScale();
    // The scale is a divisor below, so zero has to be turned away here, along with pieces that
    // have no texture.
    if (!rendered.texture || scale <= 0) {
        return;
    }
    // The copy takes a canvas position but the size in texture pixels, so it needs no division by
    // the scale.
    if (IsUpright(localToCanvas)) {
        painter_.Copy(rendered.texture, localToCanvas.Apply(topLeft), rendered.width, rendered.height, color);
        return;
    }
    engine::Vec2 size{static_cast<float>(rendered.width) / scale, static_cast<float>(rendered.height) / scale};
    // The rectangle starts at its lower edge, hence the subtraction. A 40 by 20 texture at scale 2
    // covers 20 by 10 units, so a top left of (5, 30) gives an area from y = 20 to y = 30.
    engine::Rect area{topLeft.x, topLeft.y - size.y, size.x, size.y};
    painter_.Triangles(UnitSquare(), UnitOnto(localToCanvas, area), color, rendered.texture);
}

// Centres by the measured advance and line height, not by the texture's size. Half the height is
// added because y points up and DrawPiece expects the top left corner.
void FrameDrawer::DrawLabel(std::string_view text, const ui::FontSpec& font, engine::Color color,
                            const engine::Affine2& localToCanvas, engine::Vec2 centre) {
    float width = metrics_.Advance(text, font);
    float height = metrics_.LineHeight(font);
    TextTextures::Rendered rendered = texts_.Get(text, font, PixelsOf(font, painter_.CanvasScale()));
    DrawPiece(rendered, color, localToCanvas, {centre.x - width / 2, centre.y + height / 2});
}

// The points are in the line's local space. There is no OutOfSight test here, as the points need
// not lie within the rectangle.
void FrameDrawer::DrawPolyline(const ui::Polyline& line, engine::Color color) {
    painter_.Line(line.Points(), line.Thickness(), line.Rect().LocalToWorld(), color);
}

} // namespace render
