/*
 * Turns shapes given in canvas units into SDL draw calls on one renderer. Begin stores the output
 * size and scale that ToScreen reads, so it must run before a frame's other calls. A clip set by
 * Clip stays in force for later draws until the next Clip or Begin changes it. Triangles and Line
 * fill the shared vertices_ buffer, emptying it first, so its storage is reused between calls.
 * Blending stays on between calls, and Triangles restores it after turning it off.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// The clamp must come before the cast: 1.2 gives 255, where 306 cut to eight bits would give 50.
// Values round to the nearest step, so 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(engine::Clamp01(value) * 255.0f));
}

SDL_Color ToSdl(engine::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

} // namespace

void Painter::Begin(engine::Vec2 outputPixels, float canvasScale, engine::Color background) {
    output_ = outputPixels;
    scale_ = canvasScale;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color clear = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Painter::Clip(const std::optional<engine::Rect>& canvasRect) {
    if (!canvasRect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    // The y axis flips here, so the upper edge comes from YMax. With an output 100 pixels high and
    // a scale of 2, canvas y from 10 to 30 becomes rows 40 to 80.
    engine::Vec2 topLeft = ToScreen({canvasRect->x, canvasRect->YMax()});
    engine::Vec2 bottomRight = ToScreen({canvasRect->XMax(), canvasRect->y});
    // Edges are rounded rather than the width and height, so two rectangles sharing an edge meet
    // without a gap or an overlap.
    int x0 = static_cast<int>(std::lround(topLeft.x));
    int y0 = static_cast<int>(std::lround(topLeft.y));
    int x1 = static_cast<int>(std::lround(bottomRight.x));
    int y1 = static_cast<int>(std::lround(bottomRight.y));
    // The previous clip is still set when this returns, so drawing on after false would use the
    // wrong area.
    if (x1 <= x0 || y1 <= y0) {
        return false;
    }
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

SDL_Vertex Painter::Vertex(engine::Vec2 canvas, SDL_Color color, engine::Vec2 uv) const {
    engine::Vec2 screen = ToScreen(canvas);
    return SDL_Vertex{SDL_FPoint{screen.x, screen.y}, color, SDL_FPoint{uv.x, uv.y}};
}

void Painter::Triangles(const std::vector<UnitTriangle>& triangles, const engine::Affine2& unitToCanvas,
                        engine::Color color, SDL_Texture* texture, TextureArea area) {
    if (triangles.empty() || color.a <= 0) {
        return;
    }
    SDL_Color tint = ToSdl(color);
    vertices_.clear();
    for (const UnitTriangle& triangle : triangles) {
        for (engine::Vec2 p : triangle) {
            // v runs against p.y: the top of the unit square (p.y = 1) takes v0 and the bottom
            // takes v1.
            engine::Vec2 uv{area.u0 + p.x * (area.u1 - area.u0), area.v0 + (1 - p.y) * (area.v1 - area.v0)};
            vertices_.push_back(Vertex(unitToCanvas.Apply(p), tint, uv));
        }
    }
    // The tint travels in the vertices, so the texture's own colour, which an earlier copy may
    // have changed, goes back to white.
    if (texture) {
        Tint(texture, engine::Color::White());
    }
    // An opaque flat colour covers what is beneath exactly as blending it would, so it is copied without the
    // per-pixel blend (the software rasteriser fills such rectangles as a block).
    bool opaque = !texture && tint.a == 255;
    if (opaque) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    if (opaque) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

// Width and height are output pixels, so the canvas scale moves the picture but does not resize
// it.
void Painter::Copy(SDL_Texture* texture, engine::Vec2 canvasTopLeft, int width, int height, engine::Color color) {
    if (!texture || color.a <= 0) {
        return;
    }
    Tint(texture, color);
    engine::Vec2 screen = ToScreen(canvasTopLeft);
    SDL_Rect target{static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)), width, height};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

bool Painter::CopyAligned(SDL_Texture* texture, const engine::Affine2& unitToCanvas, engine::Color color) {
    constexpr float kTiny = 1e-5f;
    // Quarter turns are refused too, since they put their weight in b and c.
    if (std::fabs(unitToCanvas.b) > kTiny || std::fabs(unitToCanvas.c) > kTiny) {
        return false;
    }
    // True here means there is nothing left to do, so the caller needs no other way of drawing.
    if (!texture || color.a <= 0) {
        return true;
    }
    engine::Vec2 a = ToScreen(unitToCanvas.Apply({0, 1})); // the picture's upper-left corner
    engine::Vec2 b = ToScreen(unitToCanvas.Apply({1, 0}));
    // Unmirrored, b lies right of and below a. If they land at x = 50 and x = 20 instead, the
    // target starts at 20, is 30 wide and is flipped horizontally.
    int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    SDL_FRect target{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    Tint(texture, color);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

// The colour multiplies the texture as the copy is queued (SDL takes it then), so each copy has its own.
void Painter::Tint(SDL_Texture* texture, engine::Color color) {
    SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

void Painter::Line(const std::vector<engine::Vec2>& points, float thickness, const engine::Affine2& localToCanvas,
                   engine::Color color) {
    // Written as a negation so that a NaN thickness is turned away as well.
    if (points.size() < 2 || !(thickness > 0) || color.a <= 0) {
        return;
    }
    SDL_Color tint = ToSdl(color);
    float half = thickness / 2;
    vertices_.clear();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::Vec2 along = points[i + 1] - points[i];
        float length = along.Length();
        // Repeated points have no direction, and dividing by their length would spoil the
        // vertices.
        if (length <= 0) {
            continue;
        }
        engine::Vec2 direction = along / length;
        // From (0,0) to (10,0) with thickness 2, side is (0,1) and the ends move to x = -1 and 11.
        // This happens in local units, so localToCanvas scales the thickness too.
        engine::Vec2 side{-direction.y * half, direction.x * half};
        engine::Vec2 from = points[i] - direction * half;
        engine::Vec2 to = points[i + 1] + direction * half;
        engine::Vec2 corners[4] = {from + side, to + side, to - side, from - side};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            vertices_.push_back(Vertex(localToCanvas.Apply(corners[k]), tint, {0, 0}));
        }
    }
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    }
}

} // namespace render
