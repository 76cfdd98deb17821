/*
 * Renders a whole table offscreen at two moments and counts pixels of a given colour inside a
 * gate's rectangle. The pictures are registered first, then the table is filled through server
 * messages, so the drawing shows what those messages led to. The colour tests and the counts are
 * deliberately loose: they tell a chip or a lit gate from none, not one exact image from another.
 */
#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include "games/dice/xocdia/XocDiaPainter.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/platform/render/RenderFixture.h"

#include <string>

namespace {

using namespace xocdiatest;
using rendertest::Rgba;

// The bounds are strict: (60, 110, 200) counts as chip blue, while a red of 80 already doesn't.
bool IsChipBlue(Rgba p) {
    return p.b > 170 && p.r < 80 && p.g > 80 && p.g < 140;
}
bool IsLitGold(Rgba p) {
    return p.r > 180 && p.g > 120 && p.b < 60;
}

// The table drawn offscreen by the real renderer in a betting phase and after the bowl opens.
class XocDiaTableDrawnTests : public XocDiaFixture {};

TEST_F(XocDiaTableDrawnTests, TheStakesShowAsChipsAndTheWinningGateLightsUp) {
    games::dice::xocdia::RegisterXocDiaPictures(driver.GetEngine());
    shell::RegisterAvatarPictures(driver.GetEngine());
    rendertest::ScreenDrawer screen(driver);
    core::SessionState::Chip = 25000000;
    xocdia::Board board;
    board.results = {2, 1, 0, 3, 4, 1, 2, 2, 3, 1, 0, 2};
    Enter(Table(0, 1, {Seated(2, "lanchi_hn", 3250000), Seated(4, "TuanKiet", 8120000), Seated(6, "MinhAnh", 640000)}),
          board);
    PushStartMatch(board);
    PushState(kBet);
    PushTurn(1, 12);
    // One message carries one stake, so three messages put two own chips on gate 0 and one on gate
    // 2.
    for (const char* stake : {"1000-0", "5000-0", "1000-2"}) {
        Push("SET_PLAYER_ATTR", [&](Frame& f) { cardtable::WritePlayerAttr(f, 0, "bet", stake, 0); });
    }
    for (const char* stake : {"10000-1", "20000-1", "1000-5"}) {
        Push("SET_PLAYER_ATTR", [&](Frame& f) { cardtable::WritePlayerAttr(f, 4, "bet", stake, 0); });
    }
    Push("SET_PLAYER_ATTR", [](Frame& f) { cardtable::WritePlayerAttr(f, 2, "bet", "5000-0", 0); });
    Push("SIDE_BET", [](Frame& f) { xocdia::WriteSideBet(f, 1, 2, 2, 1); });
    driver.Advance(1);
    auto betting = screen.Draw("xocdia-table.png");
    // Three stakes lie on gate 0 by now: 1000 and 5000 of the own player and 5000 of seat 2.
    EXPECT_GT(betting->Count(driver.Get(GateButton(0)).Rect().WorldRect(), IsChipBlue), 100);

    Push("DIVIDE_CHIP", [](Frame& f) { xocdia::WriteDivideChip(f, 3, 1, 0, {{4, 30000}, {0, -7000}}); });
    driver.Advance(1.2);
    auto opened = screen.Draw("xocdia-open.png");
    // Gate 1 won and gate 0 lost. The gap between 1000 and 100 leaves room for a few goldish
    // pixels on an unlit gate.
    EXPECT_GT(opened->Count(driver.Get(GateButton(1)).Rect().WorldRect(), IsLitGold), 1000);
    EXPECT_LT(opened->Count(driver.Get(GateButton(0)).Rect().WorldRect(), IsLitGold), 100);
}

} // namespace
