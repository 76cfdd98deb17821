/*
 * Draws the mailbox, a conversation and the player search offscreen and counts the pixels of a
 * given colour inside a node's rectangle. The limits are mostly loose, so small changes in drawing
 * do not matter while a missing tab, bubble or status mark does. The tests share one order: script
 * the reply before the action that asks for it, wait until the server has the request, call Sync
 * so that the reply is handled, advance the game time, and only then draw.
 */
#include "lobby/social/InboxControl.h"
#include "lobby/social/MailBoxPrefab.h"
#include "lobby/social/MailIconPainter.h"
#include "lobby/social/ModuleUIMailBox.h"
#include "lobby/social/SocialFormsPrefab.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/overlay/AvatarPainter.h"
#include "tests/lobby/social/MailFixture.h"
#include "tests/platform/render/RenderFixture.h"

#include <memory>
#include <string>

namespace {

using rendertest::Rgba;
using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;

// Times are in milliseconds, 3'600 seconds times 1'000, so kEvening - 26 * kHour is a message from
// the day before.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kEvening = 1'767'200'000'000; // a December evening

// The mail screens drawn offscreen (ScreenDrawer), checked at a few points.
class MailScreensDrawnTests : public socialtest::SocialFixture {
protected:
    MailScreensDrawnTests() {
        lobby::RegisterMailAndFormPopups();
        LoadOverlay();
        shell::RegisterAvatarPictures(driver.GetEngine());
        lobby::RegisterMailIcons(driver.GetEngine());
    }

    std::unique_ptr<rendertest::Screenshot> Draw(const std::string& name) { return drawer.Draw(name); }
    // Needs a connected server. The frames are counted from the start of the test and opening
    // accounts for two, so the request a test makes next is the third. The checks are EXPECT
    // because a fatal ASSERT cannot be used in a function that returns a value.
    lobby::InboxControl& Open() {
        server.Expect(Code("PM.LIST")).Reply([](Frame& f) { socialtest::WriteSystemPage(f, {}, -1, -1); });
        Popups().ShowPopup(PopupType::MailBox);
        EXPECT_TRUE(server.WaitForFrames(2));
        EXPECT_TRUE(Sync());
        return *dynamic_cast<lobby::ModuleUIMailBox&>(*Popups().GetPopup(PopupType::MailBox)).inbox;
    }

    rendertest::ScreenDrawer drawer{driver};
};

// All three channels must fit: (230, 180, 60) counts as gold, while white fails on its blue of
// 255.
bool IsGold(Rgba p) {
    return p.r > 200 && p.g > 150 && p.b < 120;
}

TEST_F(MailScreensDrawnTests, TheMailboxShowsThePlayersMessagesWithTheirAvatars) {
    Connect();
    lobby::InboxControl& inbox = Open();
    // The system page and the players' list answer the same request code with different layouts.
    // This reply is scripted only after Open has used up its own, so each layout meets the tab
    // that reads it. The rows differ in age by hours and days, and one sender's name holds markup.
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) {
        socialtest::WriteList(
            f, {{kEvening, 11, "binh_nguyen", 3, "Tối nay vào bàn Tiến Lên 10K không? Mình giữ chỗ cho."},
                {kEvening - 2 * kHour, 12, "chi.pham", 6, "Cảm ơn bạn đã chuyển Gold nhé!"},
                {kEvening - 26 * kHour, 13, "dung99", 1, "Hẹn ván Phỏm lúc 9 giờ."},
                {kEvening - 50 * kHour, 14, "<b>em</b>", 8, "Chúc mừng năm mới!"}});
    });
    inbox.ChangeType(3);
    ASSERT_TRUE(server.WaitForFrames(3));
    ASSERT_TRUE(Sync());
    driver.Advance(1.0);
    auto shot = Draw("mailbox.png");
    // The current tab is lit gold; the rows' names are gold too.
    EXPECT_GT(shot->Count(inbox.togs[3]->GetNode().Rect().WorldRect(), IsGold), 5000);
    EXPECT_GT(shot->Count(inbox.scrollRects[0]->Rect().WorldRect(), IsGold), 100);
}

TEST_F(MailScreensDrawnTests, AConversationShowsTheOtherPlayersBubblesLeftAndTheOwnRight) {
    Connect();
    // Must equal the sender "an" in the reply below, since that is what makes those two lines the
    // player's own.
    core::SessionState::UserName = "an";
    lobby::InboxControl& inbox = Open();
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) {
        // A conversation has a third layout under the same code: a count, then a number, the
        // sender and the text for each line. The talk is written backwards, with the greeting that
        // starts it in the last row.
        f.Byte(4);
        f.Long(0).Ascii("binh_nguyen").Unicode("Ok, 9 giờ nhé. Nhớ mang nhiều Gold vào, bàn này chơi lớn lắm đó!");
        f.Long(0).Ascii("an").Unicode("Được, tối nay mình rảnh.");
        f.Long(0).Ascii("binh_nguyen").Unicode("Tối nay vào bàn Tiến Lên 10K không?");
        f.Long(0).Ascii("an").Unicode("Chào bạn!");
    });
    // No list row is clicked here, so the partner, the text and the two panels are set by hand
    // before the conversation is asked for.
    inbox.ConversationPartner = "binh_nguyen";
    inbox.txts[0]->SetText("binh_nguyen");
    inbox.gojs[1]->SetActive(false);
    inbox.gojs[4]->SetActive(true);
    inbox.OpenConversation(11, "Avatars/avatar_3");
    ASSERT_TRUE(server.WaitForFrames(3));
    ASSERT_TRUE(Sync());
    driver.Advance(1.0);
    auto shot = Draw("mailbox-conversation.png");
    engine::Rect talk = inbox.scr->Rect().WorldRect();
    // The scroll area is cut in the middle: with x = 100 and width 600, left spans 100 to 400 and
    // right 400 to 700.
    engine::Rect left{talk.x, talk.y, talk.width / 2, talk.height};
    engine::Rect right{talk.x + talk.width / 2, talk.y, talk.width / 2, talk.height};
    const auto green = [](Rgba p) { return p.g > 100 && p.r < 60 && p.b < 90; };
    EXPECT_GT(shot->Count(right, green), 2000) << "the own bubbles";
    // Paired with the check above: green bubbles on the wrong side would fail both. A few stray
    // green pixels are allowed.
    EXPECT_LT(shot->Count(left, green), 100);
}

TEST_F(MailScreensDrawnTests, TheSearchPopupShowsWhoIsOnline) {
    Connect();
    server.Expect(Code("FRIEND.LIST")).Reply([](Frame& f) {
        socialtest::WritePlayers(f,
                                 {{11, "binh_nguyen", 3, true}, {12, "binh.pham", 6, false}, {13, "binh99", 1, true}});
    });
    Popups().ShowPopup(PopupType::SearchPlayer);
    driver.Type("PopupManager/SearchPlayer/Board/InputName", "binh");
    driver.Click("PopupManager/SearchPlayer/Board/ButtonSearch");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    driver.Advance(1.0);
    auto shot = Draw("search-player.png");
    const std::string rows = "PopupManager/SearchPlayer/Board/Players/Scroll View/Content/";
    const auto online = [](Rgba p) { return p.g > 180 && p.r < 110 && p.b < 140; };
    // Rows 0 and 1 differ in the online flag, so the same colour test must find the mark in one
    // and not a single pixel in the other.
    EXPECT_GT(shot->Count(driver.Get(rows + "0/IconStatus").Rect().WorldRect(), online), 50);
    EXPECT_EQ(shot->Count(driver.Get(rows + "1/IconStatus").Rect().WorldRect(), online), 0);
}

} // namespace
