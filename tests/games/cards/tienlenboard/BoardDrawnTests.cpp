/*
 * Plays two moves and a special hand on the second board, draws one frame and checks it in two
 * ways: by comparing node rectangles and by counting ring-coloured pixels at two seats. Time is
 * advanced between the pushes so that the deal and the flights can run before the picture is
 * taken.
 */
#include "tests/games/cards/tienlenboard/BoardFixture.h"

#include "games/cards/CardFacePainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"

#include <string>

namespace {

using namespace boardtest;
using rendertest::Rgba;

// The board drawn offscreen by the real renderer in the middle of a match (CASINO_SCREENSHOT_DIR keeps the
// frame to be looked at).
class BoardDrawnTests : public BoardFixture {};

// Red and green must be high and blue low, so a white pixel fails on blue and a pure green one on
// red.
bool IsRing(Rgba p) {
    return p.r > 220 && p.g > 160 && p.b < 120;
}

TEST_F(BoardDrawnTests, TheDealtHandPlaysASpecialHandAndTheTurnRingShowOnTheDrawnBoard) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    rendertest::ScreenDrawer drawer(driver);
    Enter(FourPlayers(0));
    PushDeal({2, 15, 28, 41, 4, 17, 30, 9, 22, 35, 11, 50, 1}, 13);
    driver.Advance(5);
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {6, 19, 32}, 2); });
    driver.Advance(1);
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {7, 20, 33, 46}, 3); });
    driver.Advance(1);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 3, "quad_pair", "", 0); });
    driver.Advance(0.5);
    // The turn comes last and goes to seat 0, which is why that seat must show the ring and seat 2
    // must show none of its colour.
    PushTurn(0, 20, 6);
    driver.Click(Path("MyCards/Card3"));
    driver.Advance(0.2);

    auto shot = drawer.Draw("tienlenboard-table.png");
    // The special hand's banner stands clear of the play it names.
    const engine::Rect banner = driver.Get(Path("PlayerAtt")).Rect().WorldRect();
    ASSERT_TRUE(driver.Get(Path("PlayerAtt")).ActiveInHierarchy());
    const engine::Node& lastPlay = driver.Get(Path("Table/LastPlay"));
    // Checked first because the loop below would pass without testing a card if the play were
    // empty; the second move had four cards.
    ASSERT_EQ(lastPlay.ChildCount(), 4u);
    for (std::size_t i = 0; i < lastPlay.ChildCount(); ++i) {
        const engine::Rect card = lastPlay.Child(i)->Rect().WorldRect();
        // Only heights are compared: a card must end below the banner's lower edge or start above
        // its upper one, even if it stands to the side.
        EXPECT_TRUE(card.YMax() < banner.y || card.y > banner.YMax()) << "card " << i;
    }
    EXPECT_GT(shot->Count(driver.Get(Seat(0, "TimeLeap")).Rect().WorldRect(), IsRing), 500);
    EXPECT_EQ(shot->Count(driver.Get(Seat(2, "TimeLeap")).Rect().WorldRect(), IsRing), 0);
}

} // namespace
