#pragma once

#include "platform/engine/Math.h"
#include "platform/render/FillGeometry.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace render {

// A part of a texture, in texture coordinates (0..1, v downwards as the texture's rows go).
struct TextureArea {
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
};

// Draws triangles on an SDL renderer from canvas units: y upwards with the origin at the lower-left corner, scaled
// to the output's pixels, where y grows downwards.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame: the output's size in pixels and how many pixels a canvas unit covers.
    void Begin(engine::Vec2 outputPixels, float canvasScale, engine::Color background);

    float CanvasScale() const { return scale_; }
    engine::Vec2 ToScreen(engine::Vec2 canvas) const { return {canvas.x * scale_, output_.y - canvas.y * scale_}; }

    // Clips what follows to a rectangle in canvas units, or not at all. False when the rectangle covers no pixel,
    // so the caller can skip drawing.
    bool Clip(const std::optional<engine::Rect>& canvasRect);

    // Triangles in the unit square, mapped to the canvas by `unitToCanvas`, in a flat colour or with a texture
    // (the unit square showing `area` of it) tinted by the colour.
    void Triangles(const std::vector<UnitTriangle>& triangles, const engine::Affine2& unitToCanvas, engine::Color color,
                   SDL_Texture* texture = nullptr, TextureArea area = {});

    // A texture copied pixel for pixel with its upper-left corner on the whole pixel nearest a canvas point.
    void Copy(SDL_Texture* texture, engine::Vec2 canvasTopLeft, int width, int height, engine::Color color);

    // A texture stretched over the unit square when `unitToCanvas` turns it by no angle (mirroring allowed), with
    // SDL's own copy; false, with nothing drawn, when it is turned.
    bool CopyAligned(SDL_Texture* texture, const engine::Affine2& unitToCanvas, engine::Color color);

    // A line through points (in the space `localToCanvas` maps from) of a thickness in the same units. Each
    // segment is lengthened by half the thickness at both ends, so corners show no notch.
    void Line(const std::vector<engine::Vec2>& points, float thickness, const engine::Affine2& localToCanvas,
              engine::Color color);

private:
    void Tint(SDL_Texture* texture, engine::Color color);
    SDL_Vertex Vertex(engine::Vec2 canvas, SDL_Color color, engine::Vec2 uv) const;

    SDL_Renderer* renderer_;
    engine::Vec2 output_;
    float scale_ = 1;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace render
