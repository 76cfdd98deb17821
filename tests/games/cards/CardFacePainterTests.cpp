/*
 * Renders two card sprites on a canvas and counts white, red and dark pixels in the area of each,
 * to show that a heart is inked red and a spade dark on a white card.
 */
#include "games/cards/CardFacePainter.h"
#include "platform/ui/Image.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using engine::Rect;
using rendertest::Rgba;

bool IsWhite(Rgba p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}
bool IsRed(Rgba p) {
    return p.r > 150 && p.g < 90 && p.b < 90;
}
bool IsDark(Rgba p) {
    return p.r < 70 && p.g < 70 && p.b < 70;
}

class CardFacePainterTests : public rendertest::RenderFixture {};

TEST_F(CardFacePainterTests, CardSpritesAreDrawnAsWhiteCardsInTheInkOfTheirSuit) {
    cards::RegisterCardFaces(driver.GetEngine());
    Open();
    Place(canvas, "AceOfHearts", {600, 540}, {200, 280}).AddComponent<ui::Image>("card_39");
    Place(canvas, "AceOfSpades", {1300, 540}, {200, 280}).AddComponent<ui::Image>("card_0");
    auto shot = Frame();

    // The rectangles start at a corner while the cards were placed by their centre: 600 - 200/2 =
    // 500 and 540 - 280/2 = 400.
    Rect hearts{500, 400, 200, 280};
    Rect spades{1200, 400, 200, 280};
    // 200 * 280 / 4 / 2 = 7000, so an eighth of the card's area has to be white.
    EXPECT_GT(shot->Count(hearts, IsWhite), 200 * 280 / 4 / 2);
    EXPECT_GT(shot->Count(hearts, IsRed), 300);
    EXPECT_EQ(shot->Count(hearts, IsDark), 0);
    EXPECT_GT(shot->Count(spades, IsDark), 300);
    EXPECT_EQ(shot->Count(spades, IsRed), 0);
}

} // namespace
