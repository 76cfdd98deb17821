/*
 * Checks the table chat, which has two readers that take turns. While the popup is closed, the
 * handover shows incoming lines as bubbles at the senders' seats; while it is open, the popup
 * lists them and the handover is unsubscribed, so a line never appears in both places. Opening
 * also loads the channel's history, and sending text, a phrase or an emoji closes the popup.
 * Pushed lines are handled only once Sync or Until has run, so tests call one of them before
 * looking at the screen.
 */
#include "lobby/social/ModuleUIChat.h"

#include "core/services/EventDispatcher.h"
#include "lobby/social/ChatPopupPrefab.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "lobby/social/TableChatHandover.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/PopupStyle.h"
#include "tests/lobby/social/SocialFixture.h"

#include <string>
#include <vector>

namespace {

using lobby::ModuleUIChat;
using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;
using socialtest::FrameReader;
using Lines = std::vector<std::string>;

constexpr const char* kPopup = "PopupManager/ChatPopup";
constexpr const char* kBoard = "PopupManager/ChatPopup/Board";
constexpr const char* kLines = "PopupManager/ChatPopup/Board/Lines/Scroll View/Content";
constexpr const char* kEmoji = "PopupManager/ChatPopup/Board/EmojiList/Scroll View/Content";
constexpr const char* kPhrases = "PopupManager/ChatPopup/Board/QuickPhrases/Scroll View/Content";

// A card table with two seats ("an" and "binh") and its table chat, the overlay, and the chat popup in the popup
// manager, on the scripted server with the lobby's chat handlers.
class ModuleUIChatTests : public socialtest::SocialFixture {
protected:
    ModuleUIChatTests() {
        lobby::RegisterChatPopup();
        LoadOverlay();
        engine::Node& table = engine::CreateRoot("Table");
        table.AddComponent<ui::Canvas>();
        table.Rect().Stretch();
        for (const char* name : {"an", "binh"}) {
            seats.push_back(&table.AddChild(lobby::BuildPlayerInCardGameEle(name)).Get<lobby::PlayerInCardGameEle>());
        }
        handover = &table.AddComponent<lobby::TableChatHandover>();
        // Maps a sender to a seat and gives null for a name that has none, so lines from someone
        // not seated must be ignored by the handover.
        handover->seatOf = [this](const std::string& name) -> lobby::PlayerInCardGameEle* {
            return name == "an" ? seats[0] : name == "binh" ? seats[1] : nullptr;
        };
        // Begin comes after seatOf is set, so the lookup is in place before any line can arrive.
        handover->Begin();
        popup = &dynamic_cast<ModuleUIChat&>(*Popups().GetPopup(PopupType::ChatPopup));
        driver.Frames(1);
    }

    // Waits for the first frame of the test, so it must be called before anything else has been
    // sent.
    void OpenOnServer(std::vector<std::pair<std::string, std::string>> history = {}) {
        server.Expect(Code("CHAT.LOAD")).Reply(History(std::move(history)));
        Popups().ShowPopup(PopupType::ChatPopup);
        ASSERT_TRUE(server.WaitForFrames(1));
        ASSERT_TRUE(Sync());
    }
    // IsOpen turns false at Close, but the node is expected to be inactive only after the board
    // has gone out; the extra 0.05 seconds takes the game time past that point.
    void CloseAndWait() {
        popup->Close();
        driver.Advance(shell::popupstyle::kBoardSeconds + 0.05);
    }
    // Gives the lines without their colour markup, as "an: ba", so tests of the order need not
    // repeat it.
    Lines ShownLines() const { return Shown(driver.Get(kLines)); }
    bool Bubble(std::size_t seat) const { return seats[seat]->chatBoard->ActiveInHierarchy(); }

    // A "BROADCAST" frame the popup sent: text, emoji index, channel, and nothing behind them.
    using SentLine = std::tuple<std::string, std::string, int>;
    std::vector<SentLine> Broadcasts() const {
        std::vector<SentLine> sent;
        for (FrameReader frame : Sent("BROADCAST")) {
            // Text and emoji are read into locals to fix the order of reading; the channel is the
            // only read left inside the call.
            std::string text = frame.Unicode();
            std::string emoji = frame.Ascii();
            sent.emplace_back(text, emoji, frame.Byte());
            EXPECT_EQ(frame.Remaining(), 0u);
        }
        return sent;
    }

    // Index 0 is "an" and index 1 is "binh", in the order the seats are built.
    std::vector<lobby::PlayerInCardGameEle*> seats;
    lobby::TableChatHandover* handover = nullptr;
    ModuleUIChat* popup = nullptr;
};

TEST_F(ModuleUIChatTests, OpeningAsksForTheTableChannelsLastLinesAndShowsThemLastRowOnTop) {
    ConnectWithChatHandlers();
    core::SessionState::UserName = "an";
    // Channel 4 is the table's. Four rows are sent and three shown: the order is reversed, so the
    // admin's line comes first, and the row of "chi" has no text.
    server.Expect(Code("CHAT.LOAD"))
        .Check(HistoryRequestOf(4))
        .Reply(History({{"binh", "một"}, {"chi", ""}, {"an", "ba"}, {"admin", "bảo trì"}}));
    Popups().ShowPopup(PopupType::ChatPopup);
    EXPECT_TRUE(driver.IsActive(kPopup));
    ASSERT_TRUE(Until([&] { return ShownLines().size() == 3; }));
    // The empty row is left out.
    EXPECT_EQ(ShownLines(), (Lines{"[ADMIN]: bảo trì", "an: ba", "binh: một"}));
    EXPECT_EQ(driver.Get(kLines).Child(1)->Get<ui::Text>().GetText(), "<color=#00FF00>an: <color=#FFFFFF>ba");
    driver.Advance(ModuleUIChat::kScrollSeconds + 0.1);
    // Position 0 is the bottom of the list, so the newest live lines would be in sight.
    EXPECT_FLOAT_EQ(popup->scrollArr[0]->VerticalNormalizedPosition(), 0);
}

TEST_F(ModuleUIChatTests, LiveLinesOfTheTableChannelGoBelowAndTheListKeepsEighty) {
    ConnectWithChatHandlers();
    OpenOnServer({{"old", "cũ"}});
    // Channel 0 is not the table's, so this line must not reach the list.
    server.Push(Broadcast("x", "nhóm", 0));
    server.Push(Broadcast("x", "", 4, "3")); // an emoji: not shown here, not counted
    for (int i = 0; i < 80; ++i) {
        server.Push(Broadcast("p", std::to_string(i), 4));
    }
    ASSERT_TRUE(Sync());
    Lines shown = ShownLines();
    ASSERT_EQ(shown.size(), 80u);
    EXPECT_EQ(shown.front(), "p: 0"); // the 81st line took the history line away
    EXPECT_EQ(shown.back(), "p: 79");
    // The popup's own record and the pool must agree with the screen: the line pushed out at the
    // limit is also given back, or the pool would count 81.
    EXPECT_EQ(popup->Lines.Count(), 80u);
    EXPECT_EQ(SpawnedIn("ChatTextElement"), 80u);

    CloseAndWait();
    EXPECT_FALSE(driver.IsActive(kPopup));
    EXPECT_EQ(SpawnedIn("ChatTextElement"), 0u);
}

TEST_F(ModuleUIChatTests, WhileThePopupIsOpenItAloneReadsTheTableChat) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    server.Push(Broadcast("binh", "trước", 4));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Bubble(1));

    Popups().ShowPopup(PopupType::ChatPopup);
    EXPECT_FALSE(handover->Subscribed());
    // Still one handler: the popup's has taken the place of the handover's instead of joining it.
    EXPECT_EQ(core::SessionState::TableChat.Count(), 1u);
    server.Push(Broadcast("an", "trong lúc mở", 4));
    ASSERT_TRUE(Sync());
    // The line pushed before the opening is absent, because the history reply is empty and the
    // popup was not yet reading.
    EXPECT_EQ(ShownLines(), (Lines{"an: trong lúc mở"}));
    EXPECT_FALSE(Bubble(0));

    popup->Close();
    popup->Close(); // a second close takes nothing over twice
    EXPECT_TRUE(handover->Subscribed());
    // A second takeover by the repeated Close would make this 2, and each line would then be
    // handled twice.
    EXPECT_EQ(core::SessionState::TableChat.Count(), 1u);
    server.Push(Broadcast("an", "sau", 4));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Bubble(0));
    EXPECT_EQ(seats[0]->chatBoard->FirstChild()->Get<ui::Text>().GetText(), "sau");
}

TEST_F(ModuleUIChatTests, TheTableShowsEmojiLinesAtTheSendersSeatAndOnlyIndexesOfTheList) {
    ConnectWithChatHandlers();
    // Sent on channel 1, not 4, and still shown at the seat of "binh".
    server.Push(Broadcast("binh", "", 1, "5"));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(seats[1]->emojiImg->GetNode().ActiveSelf());
    EXPECT_EQ(seats[1]->emojiImg->OverrideSpriteName(), "Emoji/emoji_5");
    // None of these names an emoji of the list, which holds indexes 0 to 23: one is no number, one
    // is too high, one is negative and one is empty.
    for (const char* emoji : {"abc", "99", "-1", ""}) {
        server.Push(Broadcast("an", "", 4, emoji));
    }
    server.Push(Broadcast("dung", "không ngồi bàn", 4));
    ASSERT_TRUE(Sync());
    EXPECT_FALSE(seats[0]->emojiImg->GetNode().ActiveSelf());
    EXPECT_FALSE(Bubble(0));
}

TEST_F(ModuleUIChatTests, LeavingTheTableTakesThePopupsEventsOffTheBus) {
    handover->End();
    auto dispatcher = core::EventDispatcher::Instance();
    // With no listener left for either event, opening and closing the popup can no longer switch
    // the handover's subscription.
    EXPECT_FALSE(dispatcher->HasListeners(core::UiEventId::OpenChatPopup));
    EXPECT_FALSE(dispatcher->HasListeners(core::UiEventId::CloseChatPopup));
    Popups().ShowPopup(PopupType::ChatPopup);
    CloseAndWait();
    EXPECT_TRUE(handover->Subscribed()); // its own handler stays until the table goes
}

TEST_F(ModuleUIChatTests, QuickPhrasesAndEmojiGoToTheTableChannelAndClose) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    // Fills the emoji list; without it there would be no button to click further down.
    core::EventDispatcher::Instance()->PostEvent(core::UiEventId::FillEmoji, nullptr);
    Popups().ShowPopup(PopupType::ChatPopup);
    driver.Advance(shell::popupstyle::kBoardSeconds);
    popup->scrollArr[1]->SetVerticalNormalizedPosition(0); // the last phrases in sight
    driver.Frames(1);
    driver.Click(std::string(kPhrases) + "/8");
    // The click on the phrase closes the popup by itself, so it has to be opened again for the
    // emoji.
    driver.Advance(shell::popupstyle::kBoardSeconds + 0.05);
    EXPECT_FALSE(driver.IsActive(kPopup));

    Popups().ShowPopup(PopupType::ChatPopup);
    driver.Advance(shell::popupstyle::kBoardSeconds);
    driver.Click(std::string(kEmoji) + "/3");
    ASSERT_TRUE(Until([&] { return Sent("BROADCAST").size() == 2; }));
    ASSERT_TRUE(Sync());
    // A phrase travels as its text with emoji "-1", an emoji as an empty text with its index; both
    // go to channel 4.
    EXPECT_EQ(Broadcasts(), (std::vector<SentLine>{{"Quá là điều bình thường luôn", "-1", 4}, {"", "3", 4}}));
}

TEST_F(ModuleUIChatTests, SendingAnEmptyLineShowsTheToastAndKeepsThePopupOpen) {
    ConnectWithChatHandlers();
    server.Always(Code("CHAT.LOAD")).Reply(History({}));
    Popups().ShowPopup(PopupType::ChatPopup);
    driver.Advance(shell::popupstyle::kBoardSeconds);
    driver.Click(std::string(kBoard) + "/ButtonSend");
    EXPECT_EQ(driver.Text("PopupManager/Toast/Board/Text"), "Vui lòng nhập câu chat!!!");
    // Leaves time for a close to show itself, so the two checks below prove that none was started.
    driver.Advance(0.5);
    EXPECT_TRUE(driver.IsActive(kPopup));
    EXPECT_TRUE(popup->IsOpen());

    driver.Type(std::string(kBoard) + "/InputChat", "ù rồi nhé");
    driver.Click(std::string(kBoard) + "/ButtonSend");
    EXPECT_EQ(driver.Text(std::string(kBoard) + "/InputChat"), "");
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_TRUE(Until([&] { return Sent("BROADCAST").size() == 1; }));
    // Only the typed line is here, so the empty attempt sent nothing.
    EXPECT_EQ(Broadcasts(), (std::vector<SentLine>{{"ù rồi nhé", "-1", 4}}));
}

TEST_F(ModuleUIChatTests, EveryLobbyVisitKeepsOneRowOfEmojiButtons) {
    auto dispatcher = core::EventDispatcher::Instance();
    // Posted twice, as two lobby visits would do. The second must not add to the first: 24 buttons
    // and not 48, with one listener each, or a click would send the emoji twice.
    dispatcher->PostEvent(core::UiEventId::FillEmoji, nullptr);
    dispatcher->PostEvent(core::UiEventId::FillEmoji, nullptr);
    driver.Frames(1);
    engine::Node& emoji = driver.Get(kEmoji);
    ASSERT_EQ(emoji.ChildCount(), 24u);
    EXPECT_EQ(emoji.Child(23)->Get<ui::Image>().OverrideSpriteName(), "Emoji/emoji_23");
    EXPECT_EQ(emoji.Child(0)->Get<ui::Button>().onClick.ListenerCount(), 1u);
    EXPECT_EQ(driver.Get(kPhrases).ChildCount(), 12u);
    EXPECT_EQ(driver.Text(std::string(kPhrases) + "/0"), "Đánh nhanh đi!");
}

TEST_F(ModuleUIChatTests, AHistoryReplyAfterTheCloseAddsNothing) {
    ConnectWithChatHandlers();
    // The delay keeps the reply back until the popup has been closed.
    server.Expect(Code("CHAT.LOAD")).Delay(std::chrono::milliseconds(50)).Reply(History({{"a", "muộn"}}));
    Popups().ShowPopup(PopupType::ChatPopup);
    CloseAndWait();
    ASSERT_TRUE(server.WaitForFrames(1));
    driver.Advance(0.1);
    ASSERT_TRUE(Sync());
    // Rows spawned now would belong to a closed popup, and the Close that gives rows back has
    // already run.
    EXPECT_EQ(SpawnedIn("ChatTextElement"), 0u);
}

TEST_F(ModuleUIChatTests, WithoutAConnectionThePopupStillOpensAndASendStillCloses) {
    Popups().ShowPopup(PopupType::ChatPopup);
    EXPECT_TRUE(popup->IsOpen());
    // -1 stands for no emoji. The popup closes even though no server is there to take the line.
    popup->SendChat("a", -1);
    EXPECT_FALSE(popup->IsOpen());
}

} // namespace
