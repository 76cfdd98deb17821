/*
 * Exercises two chat panels that share one connection and one line pool. Showing a panel asks the
 * server for the general channel's history and connects it to the session's chat events; live
 * pushes then add lines below, and closing or cleaning gives the lines back and disconnects the
 * panel. Each panel type listens to its own copy of the events. The tests read the lines on show,
 * the number taken from the pool and the frames the server received.
 */
#include "lobby/social/ChatControl.h"

#include "lobby/social/ChatControlPrefab.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/PrefabBuilders.h"
#include "tests/lobby/social/SocialFixture.h"

#include <string>
#include <vector>

namespace {

using lobby::ChatControl;
using socialtest::Code;
using socialtest::Frame;
using Lines = std::vector<std::string>;

// Two dice windows side by side, each with its chat board, panel types 0 and 1, on the scripted server.
class ChatControlTests : public socialtest::SocialFixture {
protected:
    ChatControlTests() {
        LoadOverlay();
        engine::Node& canvas = engine::CreateRoot("Canvas");
        canvas.AddComponent<ui::Canvas>();
        canvas.Rect().Stretch();
        // Built in order of type, so a panel's place in the vector is also the type it was built
        // with.
        for (int type = 0; type < 2; ++type) {
            engine::Node& board = canvas.CreateChild(type == 0 ? "TaiXiuChat" : "BauCuaChat");
            shell::prefab::Place(board, {type == 0 ? -500.0f : 500.0f, 0}, {520, 680});
            panels.push_back(&lobby::BuildChatControl(board, type));
        }
    }

    const engine::Node& Content(int type) const { return *panels[static_cast<std::size_t>(type)]->scr->Content(); }
    Lines ShownIn(int type) const { return Shown(Content(type)); }
    void Push(const Frame& frame) { server.Push(frame); }

    std::vector<ChatControl*> panels;
};

// History and live lines meet here. The reply's rows binh, an, chi are put in reverse, chi first,
// and all of them stand above dung, whose live line arrived before them.
TEST_F(ChatControlTests, ShowAsksForTheGeneralChannelAndPutsTheHistoryAboveTheLinesOnShowLastRowOnTop) {
    ConnectWithChatHandlers();
    // A live line gets there first; then the history, the empty text shown as its sender and a colon.
    server.Expect(Code("CHAT.LOAD"))
        .Check(HistoryRequestOf(1))
        .Push(Broadcast("dung", "mới", 0))
        .Reply(History({{"binh", "một"}, {"an", "hai"}, {"chi", ""}}));
    core::SessionState::UserName = "an";
    panels[0]->Show();
    ASSERT_TRUE(Until([&] { return ShownIn(0).size() == 4; }));
    EXPECT_EQ(ShownIn(0), (Lines{"chi: ", "an: hai", "binh: một", "dung: mới"}));
    EXPECT_EQ(SpawnedIn("ChatControlPanel"), 4u);
    // Goes slightly past the scroll's length, so the position has settled at 0, the bottom.
    driver.Advance(ChatControl::kScrollSeconds + 0.1);
    EXPECT_FLOAT_EQ(panels[0]->scr->VerticalNormalizedPosition(), 0); // the newest line in sight
}

// Five pushes give three lines: those whose last argument is 0 are shown, while 4 and 1 name other
// channels. Both panels must list all three, which they could not if one read the message before
// the other.
TEST_F(ChatControlTests, EachPanelReadsItsOwnCopyAndShowsOnlyTheGroupChannel) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    panels[0]->Show();
    panels[1]->Show();
    Push(Broadcast("a", "nhóm", 0));
    Push(Broadcast("b", "bàn", 4));
    Push(ChatMsg(7, "c", "tin", 0));
    Push(ChatMsg(0, "d", "chung", 1));
    Push(Broadcast("e", "", 0));
    ASSERT_TRUE(Sync());
    const Lines expected{"a: nhóm", "c: tin", "e: "};
    EXPECT_EQ(ShownIn(0), expected);
    EXPECT_EQ(ShownIn(1), expected);
}

TEST_F(ChatControlTests, APanelTypeOfNeitherPairReadsNothing) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    // Set before Show, since showing is when the panel picks its events by type. With 2 it
    // connects to neither set, and the count of listeners below stays at 0.
    panels[1]->panelType = 2;
    panels[1]->Show();
    Push(Broadcast("a", "x", 0));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(ShownIn(1).empty());
    EXPECT_EQ(core::SessionState::Broadcast2.Count(), 0u);
}

TEST_F(ChatControlTests, PastEightyLinesEachLiveLineTakesTheOldestBackToThePool) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    panels[0]->Show();
    for (int i = 0; i < 82; ++i) {
        Push(Broadcast("p", std::to_string(i), 0));
    }
    ASSERT_TRUE(Sync());
    Lines shown = ShownIn(0);
    ASSERT_EQ(shown.size(), 80u);
    EXPECT_EQ(shown.front(), "p: 2");
    EXPECT_EQ(shown.back(), "p: 81");
    EXPECT_EQ(panels[0]->Lines.Count(), 80u);
    EXPECT_EQ(SpawnedIn("ChatControlPanel"), 80u);
}

TEST_F(ChatControlTests, CleanChatDataGivesTheLinesBackAndStopsListening) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({{"a", "cũ"}}));
    panels[0]->Show();
    ASSERT_TRUE(Until([&] { return ShownIn(0).size() == 1; }));
    panels[1]->Show();
    ASSERT_TRUE(Until([&] { return ShownIn(1).size() == 1; }));
    Push(Broadcast("b", "x", 0));
    ASSERT_TRUE(Sync());

    // An unfinished draft, to show that cleaning empties the input as well as the lines.
    driver.Type("Canvas/TaiXiuChat/InputChat", "dở dang");
    panels[0]->CleanChatData();
    EXPECT_TRUE(ShownIn(0).empty());
    EXPECT_EQ(panels[0]->Lines.Count(), 0u);
    EXPECT_EQ(driver.Text("Canvas/TaiXiuChat/InputChat"), "");
    // Each panel had two lines, one from history and one live. Panel 0 gave back its two, so the
    // count shared by both panels falls from four to two.
    EXPECT_EQ(SpawnedIn("ChatControlPanel"), 2u); // the other panel's lines stay

    Push(Broadcast("c", "y", 0));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(ShownIn(0).empty());
    EXPECT_EQ(ShownIn(1).size(), 3u);
}

// The request is already on its way when the panel is cleaned, so its reply finds a panel that is
// no longer showing and must take no line from the pool.
TEST_F(ChatControlTests, AHistoryReplyAfterThePanelWentIdleAddsNothing) {
    ConnectWithChatHandlers();
    server.Expect(Code("CHAT.LOAD")).Reply(History({{"a", "muộn"}}));
    panels[0]->Show();
    panels[0]->CleanChatData();
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(ShownIn(0).empty());
    EXPECT_EQ(SpawnedIn("ChatControlPanel"), 0u);
}

TEST_F(ChatControlTests, SendPutsTheTypedLineOnTheGeneralChannelAndAnEmptyOneNowhere) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    panels[0]->Show();
    // The input is still empty, so this sends nothing, and neither does the unknown action below.
    // The list of sent names at the end holds a single CHAT.SEND.
    driver.Click("Canvas/TaiXiuChat/ButtonSend");
    panels[0]->DoAction("Nothing");
    driver.Type("Canvas/TaiXiuChat/InputChat", "chào cả nhà");
    driver.Click("Canvas/TaiXiuChat/ButtonSend");
    EXPECT_EQ(driver.Text("Canvas/TaiXiuChat/InputChat"), "");
    ASSERT_TRUE(Until([&] { return !Sent("CHAT.SEND").empty(); }));
    ASSERT_TRUE(Sync());
    auto sent = Sent("CHAT.SEND");
    ASSERT_EQ(sent.size(), 1u);
    // Reading moves through the frame, so these checks must keep its order: the text, the channel,
    // where 1 is the general one, and a 0.
    EXPECT_EQ(sent[0].Unicode(), "chào cả nhà");
    EXPECT_EQ(sent[0].Byte(), 1);
    EXPECT_EQ(sent[0].Long(), 0);
    EXPECT_EQ(sent[0].Remaining(), 0u);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"CHAT.LOAD", "CHAT.SEND"}));
}

// Closing does what CleanChatData does, returning the lines and dropping the listener, and also
// hides the panel.
TEST_F(ChatControlTests, CloseEndsTheChatAndHidesThePanel) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({{"a", "x"}}));
    panels[0]->Show();
    ASSERT_TRUE(Until([&] { return ShownIn(0).size() == 1; }));
    panels[0]->DoAction("Close");
    EXPECT_FALSE(driver.IsActive("Canvas/TaiXiuChat"));
    EXPECT_FALSE(panels[0]->IsShowing());
    EXPECT_EQ(SpawnedIn("ChatControlPanel"), 0u);
    EXPECT_EQ(core::SessionState::Broadcast1.Count(), 0u);
}

TEST_F(ChatControlTests, ATooShortPushIsDroppedAndTheNextOneShows) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    panels[0]->Show();
    // Ends after the text, before the fields that follow it in a full broadcast. The sender and
    // text are readable, but no line is made of them.
    server.Push(Frame(Code("BROADCAST")).Ascii("a").Unicode("x"));
    server.Push(Frame(Code("CHAT.MSG")).Byte(1));
    Push(Broadcast("b", "y", 0));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ShownIn(0), (Lines{"b: y"}));
}

// No connection is made in this test. The panel still opens and sending still clears the input,
// though there is nobody to send to.
TEST_F(ChatControlTests, WithoutAConnectionShowAndSendAskForNothing) {
    panels[0]->Show();
    driver.Type("Canvas/TaiXiuChat/InputChat", "a");
    driver.Click("Canvas/TaiXiuChat/ButtonSend");
    EXPECT_EQ(driver.Text("Canvas/TaiXiuChat/InputChat"), "");
    EXPECT_TRUE(panels[0]->IsShowing());
}

} // namespace
