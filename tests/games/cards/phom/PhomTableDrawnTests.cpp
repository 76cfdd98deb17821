#include "tests/games/cards/phom/PhomFixture.h"

#include "games/cards/CardFacePainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"

#include <string>

namespace {

using namespace phomtest;
using rendertest::Rgba;

// The table drawn offscreen by the real renderer in the middle of a match (CASINO_SCREENSHOT_DIR keeps the
// frame to be looked at).
class PhomTableDrawnTests : public PhomFixture {};

bool IsRing(Rgba p) {
    return p.g > 200 && p.r < 160 && p.b < 140;
}
// The white of a card's face.
bool IsFace(Rgba p) {
    return p.r > 230 && p.g > 230 && p.b > 230;
}

TEST_F(PhomTableDrawnTests, TheHandTheRowsAndTheTurnRingShowOnTheDrawnTable) {
    cards::RegisterCardFaces(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    rendertest::ScreenDrawer drawer(driver);
    core::SessionState::CurrentBet = "10000";
    Enter(FourPlayers(0), false);
    PushDeal({2, 15, 28, 41, 4, 17, 30, 9, 22, 35}, 9);
    driver.Advance(2.5);
    // The first discards of the round, and a lay-down at the top seat.
    PushMove({35}, 0, 1, 0, 4);
    driver.Advance(0.6);
    PushMove({}, -1, 0, 1, 1);
    PushMove({12}, 1, 1, 1, 4);
    driver.Advance(0.6);
    PushMove({6, 7, 8}, 2, 1, 2, 2);
    PushMove({25}, 2, 1, 2, 4);
    driver.Advance(0.8);
    for (int seat = 1; seat < 4; ++seat) {
        driver.Get("Phom/Hands/Hand" + std::to_string(seat)).SetActive(true);
    }
    PushTurn(3, 20, 6);

    auto shot = drawer.Draw("phom-table.png");
    EXPECT_GT(shot->Count(driver.Get(Seat(3, "TimeLeap")).Rect().WorldRect(), IsRing), 500);
    EXPECT_EQ(shot->Count(driver.Get(Seat(1, "TimeLeap")).Rect().WorldRect(), IsRing), 0);
    EXPECT_GT(shot->Count(driver.Get("Phom/Hands/Hand0/3").Rect().WorldRect(), IsFace), 500);
}

} // namespace
