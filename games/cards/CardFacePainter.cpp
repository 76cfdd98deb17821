/*
 * Draws a playing card from shapes and text when the sprite name parses as one. The painter is
 * added to the engine's sprite painters, and its return value tells whether it drew.
 */
#include "games/cards/CardFacePainter.h"

#include "games/cards/CardFace.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpritePainters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cards {
namespace {

constexpr std::string_view kLabelFont = "DejaVuSans";

} // namespace

void RegisterCardFaces(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintCardFace);
}

bool PaintCardFace(std::string_view spriteName, render::SpriteCanvas& canvas) {
    std::optional<CardFace> card = CardFace::FromSpriteName(spriteName);
    if (!card) {
        return false;
    }
    engine::Rect local = canvas.Area();
    engine::Color color = canvas.ImageColor();
    canvas.FillShape(color);
    float side = std::min(local.width, local.height);
    // The first corner is repeated at the end to close the outline.
    std::vector<engine::Vec2> border{
        local.Min(), {local.XMax(), local.y}, local.Max(), {local.x, local.YMax()}, local.Min()};
    // Multiplying by the image colour lets the border follow the card's tint and fade.
    canvas.Line(border, std::max(1.0f, side * 0.02f), engine::Color{0.55f, 0.55f, 0.6f, 1} * color);

    engine::Color ink = card->IsRed() ? engine::Color{0.8f, 0.08f, 0.1f, 1} : engine::Color{0.08f, 0.08f, 0.1f, 1};
    // Only the alpha is taken over, so a tinted card keeps its red or black ink.
    ink.a *= color.a;
    // A card 150 high gets corner text of size 30 and a middle suit of 63; the lower bound of 1
    // keeps a tiny card from asking for size 0.
    int corner = std::max(1, static_cast<int>(std::lround(local.height * 0.2f)));
    int centre = std::max(1, static_cast<int>(std::lround(local.height * 0.42f)));
    engine::Vec2 cornerAt{local.x + local.width * 0.2f, local.YMax() - local.height * 0.14f};
    canvas.Label(card->RankLabel(), {kLabelFont, corner, true, false}, ink, cornerAt);
    canvas.Label(card->SuitSymbol(), {kLabelFont, corner, false, false}, ink,
                 {cornerAt.x, cornerAt.y - local.height * 0.2f});
    canvas.Label(card->SuitSymbol(), {kLabelFont, centre, false, false}, ink,
                 {local.x + local.width * 0.55f, local.y + local.height * 0.38f});
    return true;
}

} // namespace cards
