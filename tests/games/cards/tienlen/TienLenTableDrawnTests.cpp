/*
 * Plays a short stretch of a match at the table, draws the scene to an image and counts matching
 * pixels inside the rectangles of single nodes. The two colour tests decide which pixels count.
 * The rectangles are read from the live scene after the picture is taken, so no time may be
 * advanced between the drawing and the counting.
 */
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "games/cards/CardFacePainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <string>

namespace {

using namespace tienlentest;
using rendertest::Rgba;

// The table drawn offscreen by the real renderer in the middle of a match (CASINO_SCREENSHOT_DIR keeps the
// frame to be looked at).
class TienLenTableDrawnTests : public TienLenFixture {};

// Green has to lead clearly: a white pixel passes the first test but fails on red and blue, so it
// is not counted.
bool IsRing(Rgba p) {
    return p.g > 200 && p.r < 160 && p.b < 140;
}
bool IsGold(Rgba p) {
    return p.r > 220 && p.g > 160 && p.b < 120;
}

TEST_F(TienLenTableDrawnTests, TheTurnRingAndASpecialHandsBannerShowOnTheDrawnTable) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    rendertest::ScreenDrawer drawer(driver);
    cardtable::TableData table = FourPlayers(0);
    table.state = 2;
    core::SessionState::CurrentBet = "10000";
    Enter(table, false);
    PushDeal({2, 15, 28, 41, 4, 17, 30, 9, 22, 35, 11, 50, 1}, 13);
    driver.Advance(2.5);
    Push("MOVE", [](Frame& f) { cardtable::WriteMove(f, {6, 19, 32, 45}, 2); });
    driver.Advance(1);
    PushTurn(1, 20, 6);
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "quad_pair", "", 0); });

    auto shot = drawer.Draw("tienlen-table.png");
    EXPECT_GT(shot->Count(driver.Get(Seat(1, "TimeLeap")).Rect().WorldRect(), IsRing), 500);
    // Exactly zero is asked for, so nothing else drawn in this seat's rectangle may match the
    // ring's colour.
    EXPECT_EQ(shot->Count(driver.Get(Seat(3, "TimeLeap")).Rect().WorldRect(), IsRing), 0);
    EXPECT_GT(shot->Count(driver.Get("TLMN/AttText").Rect().WorldRect(), IsGold), 1000);
}

} // namespace
