/*
 * Draws table seats, the chat popup and the in-game chat panel with the real renderer and judges
 * the frames by colour. Each test builds its screen on a felt-green table, fills it directly or
 * through scripted server replies, lets it settle, and draws one frame. World rectangles of the
 * live widgets then tell where to sample or count pixels, so the checks follow the layout. Counts
 * have only a lower bound, which leaves room for small changes in fonts and edges.
 */
#include "core/services/EventDispatcher.h"
#include "lobby/social/ChatControl.h"
#include "lobby/social/ChatControlPrefab.h"
#include "lobby/social/ChatEmojiPainter.h"
#include "lobby/social/ChatPopupPrefab.h"
#include "lobby/social/ModuleUIChat.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "shell/overlay/AvatarPainter.h"
#include "shell/ui/PrefabBuilders.h"
#include "tests/lobby/social/SocialFixture.h"
#include "tests/platform/render/RenderFixture.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using rendertest::Rgba;
using shell::PopupType;
using socialtest::Code;
using socialtest::SeatedRecord;

// The seats and the chat screens drawn offscreen at 1280 × 720 by the real renderer, checked at a few points.
// With CASINO_SCREENSHOT_DIR set, the frames are also kept there to be looked at.
class SocialScreensDrawnTests : public socialtest::SocialFixture {
protected:
    // The avatar and emoji pictures are registered on the driver's engine here, so that names such
    // as Avatars/avatar_0 and Emoji/emoji_0 can be drawn by the tests.
    SocialScreensDrawnTests() {
        lobby::RegisterChatPopup();
        LoadOverlay();
        shell::RegisterAvatarPictures(driver.GetEngine());
        lobby::RegisterChatEmoji(driver.GetEngine());
    }
    // Each call creates another root, so a test calls this once. The felt's green of 92 is far
    // below the 200 that the name colour counts ask for, so the background never adds to them.
    engine::Node& Table() {
        engine::Node& table = engine::CreateRoot("Table");
        table.AddComponent<ui::Canvas>();
        table.Rect().Stretch();
        shell::prefab::Stretch(shell::prefab::Image(table, "Felt", engine::Color::Rgba8(20, 92, 64)));
        return table;
    }
    // The returned seat is part of the table's tree and must not be used after the table is gone.
    lobby::PlayerInCardGameEle& Seat(engine::Node& table, const char* name, engine::Vec2 at) {
        engine::Node& seat = table.AddChild(lobby::BuildPlayerInCardGameEle(name));
        seat.Rect().SetAnchoredPosition(at);
        return seat.Get<lobby::PlayerInCardGameEle>();
    }

    // Holds on to the driver of the base class, which is built before this member and destroyed
    // after it.
    rendertest::ScreenDrawer drawer{driver};
};

// A range and not one exact colour, so shaded parts of a face count too. Pure yellow (255, 255, 0)
// passes, while white fails on its blue of 255.
bool IsYellow(Rgba p) {
    return p.r > 220 && p.g > 170 && p.b < 120;
}
// Nearly white: the blue limit keeps yellow out, and the red limit keeps the felt out.
bool IsBubble(Rgba p) {
    return p.r > 240 && p.g > 240 && p.b > 225;
}

TEST_F(SocialScreensDrawnTests, SeatsShowTheirPlayersBubblesAndEmoji) {
    engine::Node& table = Table();
    auto& own = Seat(table, "Own", {-500, -220});
    own.SetPlayerInfo(SeatedRecord{3, "an_dep_trai_qua", 1234567, true});
    own.timeLeapObj->GetNode().SetActive(true);
    own.timeLeapObj->SetFillAmount(0.65f);
    own.TurnOnChat("Xin chào cả bàn, chơi lớn đi nào!");
    auto& left = Seat(table, "Left", {0, -220});
    left.SetPlayerInfo(SeatedRecord{8, "Bình", 52000, false});
    left.TurnOnEmoji(2);
    left.SetEarnText("+25,000");
    Seat(table, "Empty", {500, -220});
    auto& faces = table.CreateChild("Faces");
    shell::prefab::Place(faces, {0, 260}, {1800, 300});
    // Twelve faces to a row: i % 12 picks the column, 150 apart from -825 to 825, and i < 12 picks
    // the upper row. Face 13 is in column 1 of the lower row, at (-675, -70).
    for (int i = 0; i < 24; ++i) {
        ui::Image& face = shell::prefab::Image(faces, std::to_string(i), "Emoji/emoji_" + std::to_string(i));
        // Half of the 100 side, which rounds the square into a circle; the avatars below do the
        // same with 40 of 80.
        face.SetCornerRadius(50);
        shell::prefab::Place(face, {-825.0f + 150.0f * static_cast<float>(i % 12), i < 12 ? 70.0f : -70.0f},
                             {100, 100});
    }
    // Ten avatars in one row, 155 apart, from -700 to 695.
    for (int i = 0; i < 10; ++i) {
        ui::Image& avatar = shell::prefab::Image(faces, "A" + std::to_string(i), "Avatars/avatar_" + std::to_string(i));
        avatar.SetCornerRadius(40);
        shell::prefab::Place(avatar, {-700.0f + 155.0f * static_cast<float>(i), -200}, {80, 80});
    }

    auto shot = drawer.Draw("seats.png");
    engine::Vec2 own_centre = own.GetNode().Rect().WorldRect().Center();
    EXPECT_TRUE(IsBubble(shot->At({own_centre.x, own_centre.y + 180}))); // the bubble over the avatar
    engine::Rect emoji = left.emojiImg->Rect().WorldRect();
    // Three tenths of the width left of the middle is still inside the picture, whose edge lies at
    // five tenths.
    EXPECT_TRUE(IsYellow(shot->At({emoji.Center().x - 0.3f * emoji.width, emoji.Center().y}))) << "the face";
    EXPECT_GT(shot->Count(left.emojiImg->Rect().WorldRect(), IsYellow), 1000);
}

TEST_F(SocialScreensDrawnTests, TheTableChatPopupShowsItsLinesPhrasesAndEmoji) {
    Table();
    ConnectWithChatHandlers();
    core::SessionState::UserName = "an";
    // The reply is scripted before the popup opens, so the history request finds it whenever it is
    // sent.
    server.Expect(Code("CHAT.LOAD"))
        .Reply(History({{"binh", "Ván này căng thật"},
                        {"an", "Chơi lớn đi"},
                        {"admin", "Máy chủ bảo trì lúc 23h"},
                        {"<color=#FFFF00>[ADMIN]", "Nhận quà tại đây <b>ngay</b>"},
                        {"chi", "Xin con chốt, mọi người ơi cho mình xin một ván thắng thôi mà"}}));
    Popups(); // made at start-up, before the lobby asks for the emoji
    core::EventDispatcher::Instance()->PostEvent(core::UiEventId::FillEmoji, nullptr);
    Popups().ShowPopup(PopupType::ChatPopup);
    // One text element for each of the five history lines, those with markup in the name or text
    // included.
    ASSERT_TRUE(Until([&] { return SpawnedIn("ChatTextElement") == 5; }));
    driver.Advance(1.2);
    auto shot = drawer.Draw("chat-popup.png");
    // The own name in green somewhere in the list.
    auto& popup = dynamic_cast<lobby::ModuleUIChat&>(*Popups().GetPopup(PopupType::ChatPopup));
    // Counting only inside the list keeps green elsewhere on the screen out of the result.
    engine::Rect list = popup.scrollArr[0]->Rect().WorldRect();
    // UserName is "an", so the second history line is the player's own. A count over the area is
    // used because the place of the name depends on the text layout.
    EXPECT_GT(shot->Count(list, [](Rgba p) { return p.g > 200 && p.r < 80 && p.b < 80; }), 50);
    EXPECT_GT(shot->Count(popup.scrollArr[2]->Rect().WorldRect(), IsYellow), 5000);
}

TEST_F(SocialScreensDrawnTests, TheGameChatPanelShowsItsLines) {
    engine::Node& table = Table();
    engine::Node& board = table.CreateChild("ChatBoard");
    shell::prefab::Place(board, {300, 0}, {520, 680});
    lobby::ChatControl& chat = lobby::BuildChatControl(board, 0);
    ConnectWithChatHandlers();
    core::SessionState::UserName = "an";
    server.Expect(Code("CHAT.LOAD"))
        .Reply(History({{"binh", "Tài đi anh em"}, {"an", "Xỉu chắc luôn"}, {"admin", "Chúc mừng phiên mới!"}}));
    chat.Show();
    server.Push(Broadcast("dung", "Về tài rồi, quá đẹp", 0));
    // Three history lines and the one pushed make four. Waiting for the total works whichever of
    // them arrives first.
    ASSERT_TRUE(Until([&] { return chat.Lines.Count() == 4; }));
    driver.Advance(1.2);
    auto shot = drawer.Draw("chat-panel.png");
    // Cyan needs green and blue both high with red low, so white text fails on red and a pure
    // green name fails on blue.
    EXPECT_GT(shot->Count(chat.scr->Rect().WorldRect(), [](Rgba p) { return p.g > 200 && p.b > 200 && p.r < 80; }),
              50); // the cyan names
}

} // namespace
