/*
 * Checks a draggable button on the table that snaps to a side edge, fetches rules and sends a
 * claim. The snapping rule is first tested as a plain calculation without a scene, then through
 * real drags. The other tests enter the table, script a server reply and then click or call the
 * button. Rules and claim are both counted under code 0, so they are told apart by their order.
 * The flag canSent is set by hand where a claim must be open.
 */
#include "tests/games/cards/tienlen/TienLenFixture.h"

#include "games/cards/tienlen/VuaBaiDepController.h"
#include "platform/anim/Animator.h"
#include "shell/overlay/LoadingControl.h"

#include <gtest/gtest.h>

namespace {

using namespace tienlentest;
using cards::tienlen::VuaBaiDepController;

constexpr const char* kButton = "TLMN/VuaBaiDep";

struct SnapCase {
    engine::Vec2 releasedAt;
    engine::Vec3 restsAt;
};

// A button 100 wide on a 1920 x 1080 screen; the edges part at (1920 - 50) / 2 = 935, not at the middle.
TEST(VuaBaiDepSnapTests, ALetGoButtonRestsOnTheNearerSideEdgeInsideTheTopAndBottom) {
    // With a width of 100 the button's centre stays 50 from each border. So 1070 comes down to
    // 1080 - 50 = 1030 and 20 goes up to 50, while a height already in range is kept. A release at
    // exactly 935 still counts as left, and 936 goes right to 1920 - 50 = 1870.
    const SnapCase cases[] = {
        {{300, 1070}, {50, 1030, 0}}, {{1000, 20}, {1870, 50, 0}},     {{935, 500}, {50, 500, 0}},
        {{936, 500}, {1870, 500, 0}}, {{1900, 1030}, {1870, 1030, 0}},
    };
    for (const SnapCase& c : cases) {
        const engine::Vec3 at = VuaBaiDepController::EdgeSnap(c.releasedAt, {1920, 1080}, 100);
        EXPECT_FLOAT_EQ(at.x, c.restsAt.x) << c.releasedAt.x << "," << c.releasedAt.y;
        EXPECT_FLOAT_EQ(at.y, c.restsAt.y) << c.releasedAt.x << "," << c.releasedAt.y;
    }
}

class VuaBaiDepControllerTests : public TienLenFixture {
protected:
    VuaBaiDepController& Button() { return driver.Component<VuaBaiDepController>(kButton); }

    void ExpectRules() {
        // The first line ends in a space because the button is expected to join the lines with
        // nothing between them.
        server.Expect(0).Reply([](Frame& f) {
            cardtable::WriteRuleLines(f, {"Khoe bài đẹp nhất ván. ", "Mỗi ngày một lần."});
        });
    }
};

TEST_F(VuaBaiDepControllerTests, TheTableSetsItsClaimCommandAndTheButtonIsTheLastMade) {
    Enter(FourPlayers(0));
    EXPECT_EQ(core::SessionState::BeautifulHandCommand, "TLMN.BAIDEP");
    EXPECT_EQ(VuaBaiDepController::instance.Get(), &Button());
    EXPECT_FALSE(Button().canSent);
}

TEST_F(VuaBaiDepControllerTests, ADraggedButtonFollowsThePointerAndSnapsToTheNearerEdge) {
    Enter(FourPlayers(0));
    const engine::Vec2 screen = driver.GetEngine().CanvasSize();
    const float half = Button().Rect().Size().x / 2;
    driver.Drag(kButton, {{600, 700}, {400, 900}});
    EXPECT_FALSE(Button().dragging);
    EXPECT_EQ(VuaBaiDepController::itemBeginDragged.Get(), nullptr);
    engine::Vec3 at = Button().Rect().WorldPosition();
    // Released at x 400, in the left part, the centre rests half a width from the left border and
    // keeps its height of 900.
    EXPECT_FLOAT_EQ(at.x, half);
    EXPECT_FLOAT_EQ(at.y, 900);

    // Past the top, on the right half: the upper right corner, inside the screen.
    driver.Drag(kButton, {{1200, 900}, {1500, screen.y - 2}});
    at = Button().Rect().WorldPosition();
    EXPECT_FLOAT_EQ(at.x, screen.x - half);
    EXPECT_FLOAT_EQ(at.y, screen.y - half);
    EXPECT_TRUE(server.ReceivedWithCode(0).empty()); // a drag is no click
}

TEST_F(VuaBaiDepControllerTests, AClickShowsTheJoinedRulesAndTheClaimShowsTheServersAnswer) {
    Enter(FourPlayers(0));
    ExpectRules();
    driver.Click(kButton);
    ASSERT_TRUE(Until([&] { return driver.IsActive("TLMN/BaiDepRule"); }));
    const auto rules = server.ReceivedWithCode(0);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].size(), 2u); // the code alone: no body
    EXPECT_EQ(shell::LoadingControl::instance->theleText->GetText(), "Khoe bài đẹp nhất ván. Mỗi ngày một lần.");
    EXPECT_EQ(driver.Text("TLMN/BaiDepRule/Board/Rules"), "Khoe bài đẹp nhất ván. Mỗi ngày một lần.");

    server.Expect(0).Reply([](Frame& f) { f.Unicode("Bạn chưa có bài đẹp trong hôm nay."); });
    // The table leaves this flag false on entry, so the test opens the claim itself before
    // clicking.
    Button().canSent = true;
    driver.Click("TLMN/BaiDepRule/Board/ButtonClaim");
    // Read before the test waits for the answer: sending the claim already closes it.
    EXPECT_FALSE(Button().canSent);
    EXPECT_TRUE(Until(
        [&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == "Bạn chưa có bài đẹp trong hôm nay."; }));
    // One request fetched the rules and the second made the claim.
    EXPECT_EQ(server.ReceivedWithCode(0).size(), 2u);
}

TEST_F(VuaBaiDepControllerTests, ARefusedClaimShowsTheServersErrorAndLeavesTheClaimClosed) {
    Enter(FourPlayers(0));
    server.Expect(0).ReplyError("Sự kiện chưa mở");
    Button().canSent = true;
    Button().showBaiDep(core::SessionState::BeautifulHandCommand);
    EXPECT_FALSE(Button().canSent);
    EXPECT_TRUE(Until([&] { return driver.IsActive(kNotice) && driver.Text(kNotice) == "Sự kiện chưa mở"; }));
    // Asked again once the error is on screen, because the refusal must not open the claim a
    // second time.
    EXPECT_FALSE(Button().canSent);
}

TEST_F(VuaBaiDepControllerTests, TheClaimsLookNeverShowsWhileTheEventIsClosed) {
    Enter(FourPlayers(0));
    auto& look = driver.Component<anim::Animator>(kButton);
    Button().canSent = true;
    core::SessionState::BeautifulHandOpen = true;
    Button().PlayCanSentAnim();
    EXPECT_TRUE(Button().canSent);
    EXPECT_TRUE(look.GetBool("canSent"));
    // Pressing the button itself does not use up the claim; in the test of the rules above, the
    // claim button is what clears the flag.
    Button().buttonClick();
    EXPECT_TRUE(Button().canSent);

    core::SessionState::BeautifulHandOpen = false;
    // Closing the event changes nothing until this call, which then clears both the flag and the
    // animator's value, though the flag was true before it.
    Button().PlayCanSentAnim();
    EXPECT_FALSE(Button().canSent);
    EXPECT_FALSE(look.GetBool("canSent"));
}

} // namespace
