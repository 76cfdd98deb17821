/*
 * Drives the mailbox popup with clicks and typed text against a scripted server, and checks both
 * the frames the client sends and the rows it then shows. A typical test scripts the reply with
 * Expect, triggers the request, waits until the server has received it and calls Sync before it
 * looks at the nodes. WaitForFrames takes a total for the whole test, and opening the mailbox
 * accounts for the first two frames, so an added request shifts the later totals. Request fields
 * are read in the order in which they were sent.
 */
#include "lobby/social/InboxControl.h"

#include "lobby/social/MailBoxPrefab.h"
#include "lobby/social/MailMessages.h"
#include "lobby/social/ModuleUIMailBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/lobby/social/MailFixture.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using lobby::InboxControl;
using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;
using socialtest::FrameReader;
using socialtest::ListRowData;
using socialtest::SystemRowData;
using Lines = std::vector<std::string>;

constexpr const char* kPopup = "PopupManager/MailBox";
constexpr const char* kBoard = "PopupManager/MailBox/Board/";
// The rows are direct children of these three content nodes, named "0", "1" and so on in the
// lists, which is how the tests find and click them.
const std::string kList = std::string(kBoard) + "ListView/Messages/Scroll View/Content";
const std::string kTalk = std::string(kBoard) + "ConversationView/Conversation/Scroll View/Content";
const std::string kFound = std::string(kBoard) + "NewMessageView/Players/Scroll View/Content";

// The mailbox in the popup manager over the overlay, on the scripted server.
class InboxControlTests : public socialtest::SocialFixture {
protected:
    // The popup is registered before GetPopup asks for it. The cast is to a reference, so a popup
    // of another type throws here and does not leave a null pointer for the tests.
    InboxControlTests() {
        lobby::RegisterMailBoxPopup();
        LoadOverlay();
        popup = &dynamic_cast<lobby::ModuleUIMailBox&>(*Popups().GetPopup(PopupType::MailBox));
        inbox = popup->inbox.Get();
        driver.Frames(1);
    }

    // Opens the mailbox, which asks for the first system page; the server answers with `rows`.
    void OpenOnServer(std::vector<SystemRowData> rows = {}, int previous = -1, int next = -1) {
        // Scripted before the popup is shown, because showing it sends the request. The lambda
        // copies the rows, so the reply does not depend on the helper's parameters if an ASSERT
        // returns early.
        server.Expect(Code("PM.LIST")).Reply([=](Frame& f) { socialtest::WriteSystemPage(f, rows, previous, next); });
        const std::size_t before = server.Received().size();
        Popups().ShowPopup(PopupType::MailBox);
        // Opening sends two frames, the list request and the subscription. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_TRUE(server.WaitForFrames(before + 2));
        ASSERT_TRUE(Sync());
    }
    // Switches to a tab by its toggle; the server answers with `rows`.
    void ClickTab(int tab, std::vector<ListRowData> rows) {
        server.Expect(Code("PM.LIST")).Reply([=](Frame& f) { socialtest::WriteList(f, rows); });
        const std::size_t before = server.Received().size();
        driver.Click(std::string(kBoard) + "Tabs/Tab" + std::to_string(tab));
        ASSERT_TRUE(server.WaitForFrames(before + 1));
        ASSERT_TRUE(Sync());
    }
    // The texts of the active rows under a list, in child order: each row's texts joined with " | ".
    Lines Rows(const std::string& content) const {
        // Inactive rows are skipped, so what is left in the list but not shown does not count.
        // Within a row, the text named "Measure" is left out as well, which leaves one text for a
        // conversation bubble.
        Lines rows;
        const engine::Node& list = driver.Get(content);
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            const engine::Node& row = *list.Child(i);
            if (!row.ActiveSelf()) {
                continue;
            }
            std::string line;
            for (const ui::Text* text : row.GetComponentsInChildren<ui::Text>(true)) {
                if (text->GetNode().Name() == "Measure") {
                    continue;
                }
                line += (line.empty() ? "" : " | ") + text->PlainText();
            }
            rows.push_back(line);
        }
        return rows;
    }
    // The fields of the last "PM.LIST" the client sent.
    FrameReader LastList() const {
        std::vector<FrameReader> sent = Sent("PM.LIST");
        EXPECT_FALSE(sent.empty());
        // ASSERT cannot be used in a function that returns a value, so after the failed EXPECT a
        // reader over two zero bytes is returned and `back()` is not called on an empty vector.
        return sent.empty() ? FrameReader(std::vector<std::uint8_t>{0, 0}) : sent.back();
    }
    // Counts the rows taken from the pool and not given back; 0 after closing means that none was
    // kept.
    std::size_t Spawned() const { return SpawnedIn("InboxPanel"); }

    lobby::ModuleUIMailBox* popup = nullptr;
    InboxControl* inbox = nullptr;
};

// Row times are shown in the device's zone; the tests run in UTC.
class UtcZone {
public:
    UtcZone() {
        // The value is copied into a string before setenv, which may invalidate the pointer from
        // getenv. `had_` tells an unset TZ from an empty one, so the destructor can restore
        // either. The change holds for the whole process, and tzset makes the C library read it.
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
            had_ = true;
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (had_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST_F(InboxControlTests, OpeningSubscribesAndAsksForTheFirstSystemPageClosingUnsubscribesAndGivesTheRowsBack) {
    Connect();
    // Declared before the mailbox opens, because the row times are turned into text when the reply
    // arrives.
    UtcZone utc;
    // Times are milliseconds since the epoch: 86,400,000 is one day and 3,723,000 is 1 h 2 min 3
    // s, which gives 02-01-1970 01:02:03 in UTC. The flag picks the text colour: false gives
    // colors[0], true gives colors[1].
    OpenOnServer({{"Bảo trì lúc 2 giờ", 0, false}, {"Chào mừng", 86'400'000 + 3'723'000, true}}, 4, 2);

    EXPECT_EQ(SentNames(), (Lines{"PM.LIST", "PM.SUBS"}));
    EXPECT_EQ(Sent("PM.SUBS")[0].Remaining(), 0u);
    FrameReader first = LastList();
    // The request is list type 4, the system messages, followed by page 1.
    EXPECT_EQ(first.Byte(), 4);
    EXPECT_EQ(first.Short(), 1);
    EXPECT_EQ(first.Remaining(), 0u);

    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "ListView"));
    EXPECT_FALSE(driver.IsActive(std::string(kBoard) + "ConversationView"));
    EXPECT_EQ(inbox->CurrentTab(), 1);
    EXPECT_EQ(Rows(kList), (Lines{"Admin | Bảo trì lúc 2 giờ | 01-01-1970\n 00:00:00",
                                  "Admin | Chào mừng | 02-01-1970\n 01:02:03"}));
    const engine::Node& list = driver.Get(kList);
    // A system row's texts come in the order sender, message, time, so index 1 is the message.
    const auto& unread = *list.Find("0")->GetComponentsInChildren<ui::Text>(true)[1];
    const auto& read = *list.Find("1")->GetComponentsInChildren<ui::Text>(true)[1];
    EXPECT_EQ(unread.Color(), inbox->colors[0]);
    EXPECT_EQ(read.Color(), inbox->colors[1]);
    EXPECT_EQ(unread.FontSize(), 30);
    // The row grows with its message: the text's preferred height plus 150.
    EXPECT_FLOAT_EQ(list.Find("0")->Rect().SizeDelta().y, unread.PreferredHeight() + 150);
    EXPECT_EQ(inbox->PreviousPage, 4);
    EXPECT_EQ(inbox->NextPage, 2);
    EXPECT_FALSE(inbox->buttons[1]->Interactable()) << "no page before the first, whatever the reply says";
    EXPECT_FALSE(driver.IsInteractable(std::string(kBoard) + "Tabs/Tab1"));
    EXPECT_TRUE(driver.IsInteractable(std::string(kBoard) + "Tabs/Tab3"));
    // The mini game button is hidden while the mailbox is open and comes back when it closes.
    EXPECT_FALSE(shell::LoadingControl::instance->miniGameButton->ActiveSelf());
    EXPECT_EQ(Spawned(), 2u);

    driver.Click(std::string(kBoard) + "ButtonClose");
    // The third frame of the test, after the list request and the subscription.
    ASSERT_TRUE(server.WaitForFrames(3));
    EXPECT_EQ(SentNames().back(), "PM.UNSUBS");
    EXPECT_EQ(Sent("PM.UNSUBS")[0].Remaining(), 0u);
    EXPECT_FALSE(driver.IsActive(kPopup)) << "closes at once";
    EXPECT_EQ(Spawned(), 0u);
    EXPECT_TRUE(shell::LoadingControl::instance->miniGameButton->ActiveSelf());
}

TEST_F(InboxControlTests, EachTabAsksForItsListAndItsRowsReplaceTheOnesOnShow) {
    Connect();
    OpenOnServer({{"hệ thống", 0, true}});
    struct Case {
        int tab;
        int listType;
    };
    // Tab numbers and list types differ: tab 3 asks for type 0, tab 0 for type 2 and tab 2 for
    // type 5. Tab 1, opened first, asks for type 4.
    for (Case c : {Case{3, 0}, Case{0, 2}, Case{2, 5}}) {
        ClickTab(c.tab, {{0, 7, "binh", 3, "chào " + std::to_string(c.tab)}});
        FrameReader sent = LastList();
        EXPECT_EQ(sent.Byte(), c.listType) << "tab " << c.tab;
        EXPECT_EQ(sent.Byte(), 0);
        EXPECT_EQ(sent.Byte(), 10);
        EXPECT_EQ(sent.Remaining(), 0u);
        // An ASSERT, since the next line reads element 0.
        ASSERT_EQ(Rows(kList).size(), 1u) << "tab " << c.tab << ": the last tab's rows are gone";
        // Compares only the start of the row. The time that follows depends on the device's zone,
        // which this test does not set.
        EXPECT_EQ(Rows(kList)[0].rfind("binh | chào " + std::to_string(c.tab) + " | ", 0), 0u);
        EXPECT_EQ(inbox->CurrentTab(), c.tab);
    }
    EXPECT_EQ(Spawned(), 1u);
    // Three clicks and the request made on opening.
    EXPECT_EQ(Sent("PM.LIST").size(), 4u);
}

TEST_F(InboxControlTests, ListRowsCutLongTextsShowTheAdminsAvatarOnTheFirstTabAndTypedMarkupAsTyped) {
    Connect();
    OpenOnServer();
    const std::string hundred(100, 'a');
    // The cut falls after 100 characters: 101 become the first 100 and "...", while exactly 100
    // stay whole. The sender "AdminVui" still gets the admin's avatar, so on this tab the name
    // need not be exactly "admin".
    ClickTab(0, {{0, 1, "AdminVui", 2, hundred + "b"}, {0, 2, "<color=#FF0000>an", 5, hundred}});
    const engine::Node& list = driver.Get(kList);
    // Both lambdas look the row up again on each call, so they also work after a tab change has
    // replaced the rows.
    const auto texts = [&](const char* row) { return list.Find(row)->GetComponentsInChildren<ui::Text>(true); };
    EXPECT_EQ(texts("0")[1]->PlainText(), hundred + "...");
    EXPECT_EQ(texts("1")[1]->PlainText(), hundred);
    EXPECT_EQ(texts("1")[0]->PlainText(), "<color=#FF0000>an") << "another player's markup styles nothing";
    const auto avatar = [&](const char* row) {
        return list.Find(row)->GetComponentsInChildren<ui::Image>(true)[1]->ActiveSpriteName();
    };
    EXPECT_EQ(avatar("0"), inbox->sprts[2]);
    const std::string builtIn = avatar("1");
    EXPECT_NE(builtIn, inbox->sprts[2]);
    EXPECT_FALSE(builtIn.empty());

    ClickTab(3, {{0, 1, "admin", 5, "x"}});
    EXPECT_EQ(avatar("0"), builtIn) << "the players' tab shows the built-in avatar for every sender";
}

TEST_F(InboxControlTests, LaterSystemPagesGoToTheTopAndSetBothPagingButtons) {
    Connect();
    OpenOnServer({{"một", 0, true}}, -1, 2);
    // Switched on by hand, so the click below does not depend on the state in which the first
    // reply left the button.
    inbox->buttons[0]->SetInteractable(true);

    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { socialtest::WriteSystemPage(f, {{"hai", 0, true}}, -1, 3); });
    driver.Click(std::string(kBoard) + "ListView/Pager/ButtonNext");
    ASSERT_TRUE(server.WaitForFrames(3));
    ASSERT_TRUE(Sync());
    FrameReader sent = LastList();
    EXPECT_EQ(sent.Byte(), 4);
    // The page sent is the next page given by the last reply, here 2.
    EXPECT_EQ(sent.Short(), 2);
    EXPECT_EQ(Rows(kList).size(), 1u);
    // buttons[0] goes to the next page and buttons[1] to the previous one. A page number of -1 in
    // the reply means there is none: previous -1 and next 3 leave only the next button on.
    EXPECT_TRUE(inbox->buttons[0]->Interactable());
    EXPECT_FALSE(inbox->buttons[1]->Interactable());

    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { socialtest::WriteSystemPage(f, {}, 2, -1); });
    // The argument 0 asks for the previous page. The last reply gave -1 for it, and that number is
    // sent as it is.
    inbox->LoadMessSysFromPage(0);
    ASSERT_TRUE(server.WaitForFrames(4));
    ASSERT_TRUE(Sync());
    sent = LastList();
    sent.Byte();
    EXPECT_EQ(sent.Short(), -1) << "the previous page of the last reply";
    // The reply has previous 2 and next -1, so the two buttons change places. It has no rows, yet
    // the old ones are still removed.
    EXPECT_FALSE(inbox->buttons[0]->Interactable());
    EXPECT_TRUE(inbox->buttons[1]->Interactable());
    EXPECT_TRUE(Rows(kList).empty());
    EXPECT_TRUE(driver.IsTweening(std::string(kBoard) + "ListView/Messages/Scroll View"));
}

TEST_F(InboxControlTests, ARowOpensTheConversationWhoseLastRowEndsOnTopAndASentMessageGoesBelow) {
    Connect();
    // Decides which bubbles are the player's own: the middle message is from this name and becomes
    // an OwnBubble.
    core::SessionState::UserName = "an";
    OpenOnServer();
    ClickTab(3, {{0, 77, "binh", 4, "tin"}});

    server.Expect(Code("PM.LIST")).Reply([](Frame& f) {
        // The count, then time, sender and text for each message, the newest first. The view
        // reverses that order, so the last message read ends up on top.
        f.Byte(3)
            .Long(0)
            .Ascii("binh")
            .Unicode("mới nhất")
            .Long(0)
            .Ascii("an")
            .Unicode("giữa")
            .Long(0)
            .Ascii("binh")
            .Unicode("cũ nhất");
    });
    driver.Click(kList + "/0");
    ASSERT_TRUE(server.WaitForFrames(4));
    ASSERT_TRUE(Sync());
    FrameReader sent = LastList();
    // List type 3 is a conversation. It carries the id from the clicked row, 77, and then the same
    // 0 and 10 as the tabs' requests.
    EXPECT_EQ(sent.Byte(), 3);
    EXPECT_EQ(sent.Long(), 77);
    EXPECT_EQ(sent.Byte(), 0);
    EXPECT_EQ(sent.Byte(), 10);
    EXPECT_EQ(sent.Remaining(), 0u);
    EXPECT_FALSE(driver.IsActive(std::string(kBoard) + "ListView"));
    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "ConversationView"));
    EXPECT_EQ(driver.Text(std::string(kBoard) + "ConversationView/Title"), "binh");
    EXPECT_EQ(inbox->ConversationPartner, "binh");
    EXPECT_FALSE(inbox->imgs[0]->ActiveSpriteName().empty());
    EXPECT_EQ(Rows(kTalk), (Lines{"cũ nhất", "giữa", "mới nhất"}));
    EXPECT_EQ(driver.Get(kTalk).Child(1)->Name(), "OwnBubble");
    EXPECT_TRUE(Rows(kList).empty()) << "the lists' rows went back to the pool";

    // The bubble and the emptied input are checked after this reply; when the server refuses, the
    // text stays and no bubble is added.
    server.Expect(Code("PM.CREATE")).Reply();
    driver.Type(std::string(kBoard) + "ConversationView/InputMessage", "hẹn tối nay");
    driver.Click(std::string(kBoard) + "ConversationView/ButtonSend");
    ASSERT_TRUE(server.WaitForFrames(5));
    ASSERT_TRUE(Sync());
    FrameReader create = Sent("PM.CREATE").back();
    EXPECT_EQ(create.Ascii(), "binh");
    EXPECT_EQ(create.Unicode(), "hẹn tối nay");
    EXPECT_EQ(create.Remaining(), 0u);
    EXPECT_EQ(Rows(kTalk).back(), "hẹn tối nay");
    EXPECT_EQ(driver.Text(std::string(kBoard) + "ConversationView/InputMessage/Text"), "");
    // Moves the clock past the end of the scroll, so the position is compared at rest.
    driver.Advance(InboxControl::kScrollSeconds + 0.1);
    EXPECT_FLOAT_EQ(inbox->scr->VerticalNormalizedPosition(), 0);
}

TEST_F(InboxControlTests, ARefusedMessageKeepsItsTextAndAnEmptyOneSendsNothing) {
    Connect();
    OpenOnServer();
    // Set directly, so no conversation is requested and the frame totals stay low.
    inbox->ConversationPartner = "binh";
    const std::string input = std::string(kBoard) + "ConversationView/InputMessage";
    // The input is still empty here, and "Other" is not an action that sends. The count of one
    // PM.CREATE at the end covers both calls.
    inbox->DoAction("Send");
    inbox->DoAction("Other");
    server.Expect(Code("PM.CREATE")).ReplyError("Người chơi không tồn tại");
    driver.Get(input).Get<ui::InputField>().SetText("alo");
    inbox->DoAction("Send");
    ASSERT_TRUE(server.WaitForFrames(3));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Sent("PM.CREATE").size(), 1u);
    EXPECT_EQ(driver.Get(input).Get<ui::InputField>().GetText(), "alo");
    EXPECT_TRUE(Rows(kTalk).empty());
}

TEST_F(InboxControlTests, BubblesNarrowerThanTheWidestTakeTheirTextsSizeWiderOnesKeepTheTemplatesWidth) {
    Connect();
    core::SessionState::UserName = "an";
    OpenOnServer();
    // Wide enough that its preferred width reaches kBubbleMaxWidth; the ASSERT_GE below keeps the
    // test from passing with a text that is too narrow.
    const std::string wide(80, 'W');
    server.Expect(Code("PM.LIST")).Reply([&](Frame& f) {
        f.Byte(2).Long(0).Ascii("an").Unicode(wide).Long(0).Ascii("an").Unicode("ok");
    });
    inbox->OpenConversation(5, "");
    ASSERT_TRUE(server.WaitForFrames(3));
    ASSERT_TRUE(Sync());
    const engine::Node& talk = driver.Get(kTalk);
    const auto shown = [&](std::size_t child) { return talk.Child(child)->GetComponentsInChildren<ui::Text>(true); };
    const std::vector<ui::Text*> small = shown(0); // "ok", the last row, on top
    ASSERT_EQ(small[1]->GetText(), "ok");
    // The first text of a bubble supplies the preferred width, and the second is the one whose
    // size is set from it.
    EXPECT_FLOAT_EQ(small[1]->GetNode().Rect().SizeDelta().x, small[0]->PreferredWidth());
    const std::vector<ui::Text*> large = shown(1);
    ASSERT_EQ(large[1]->GetText(), wide);
    ASSERT_GE(large[0]->PreferredWidth(), InboxControl::kBubbleMaxWidth);
    EXPECT_FLOAT_EQ(large[1]->GetNode().Rect().SizeDelta().x, InboxControl::kBubbleMaxWidth);
}

TEST_F(InboxControlTests, APushedNewMessageAsksForItsTabAgainWithoutDoublingTheRows) {
    Connect();
    OpenOnServer({{"một", 0, true}});
    struct Case {
        const char* sender;
        int listType;
    };
    // Only the exact name "admin" leads to the system list; "Admin" counts as a player and leads
    // to type 0. The third case arrives with that list already on show, so it checks that a
    // repeated load does not double the row.
    for (Case c : {Case{"admin", 4}, Case{"Admin", 0}, Case{"binh", 0}}) {
        const std::size_t before = server.Received().size();
        if (c.listType == 4) {
            server.Expect(Code("PM.LIST")).Reply([](Frame& f) {
                socialtest::WriteSystemPage(f, {{"một", 0, true}}, -1, -1);
            });
        } else {
            server.Expect(Code("PM.LIST")).Reply([](Frame& f) { socialtest::WriteList(f, {{0, 1, "binh", 1, "a"}}); });
        }
        server.Push(std::move(Frame(Code("PM.CREATE")).Long(1).Ascii(c.sender).Unicode("xin chào")));
        // The first Sync lets the client take in the push, which makes it ask for the list. The
        // second follows once the server has that request, so the rows of the reply can be
        // counted.
        ASSERT_TRUE(Sync());
        ASSERT_TRUE(server.WaitForFrames(before + 1)) << c.sender;
        ASSERT_TRUE(Sync());
        EXPECT_EQ(LastList().Byte(), c.listType) << c.sender;
        EXPECT_EQ(Rows(kList).size(), 1u) << c.sender;
    }
    EXPECT_EQ(inbox->CurrentTab(), 3);
    EXPECT_TRUE(inbox->togs[3]->IsOn()) << "the tab on show is the one lit";
    EXPECT_FALSE(inbox->togs[1]->IsOn());
}

TEST_F(InboxControlTests, APlayerSearchShowsNineOfItsRowsAndAFoundPlayerOpensTheConversation) {
    Connect();
    OpenOnServer();
    driver.Click(std::string(kBoard) + "ListView/ButtonNewMess");
    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "NewMessageView"));
    EXPECT_FALSE(driver.IsActive(std::string(kBoard) + "ListView"));

    const std::string input = std::string(kBoard) + "NewMessageView/InputSearch";
    // Clicked with the input still empty, before a reply is scripted, because no request may go
    // out.
    driver.Click(std::string(kBoard) + "NewMessageView/ButtonSearch");
    EXPECT_TRUE(Sent("FRIEND.LIST").empty()) << "an empty name asks for nothing";

    std::vector<socialtest::PlayerRowData> players = socialtest::Players(12);
    // 18 characters, long enough to be cut in the row: the first 15 and "..." are shown. The
    // conversation opened from the row must still get the full name.
    players[0].name = "nguoichoirattaihoa";
    for (int search = 0; search < 2; ++search) {
        server.Expect(Code("FRIEND.LIST")).Reply([&](Frame& f) {
            socialtest::WritePlayers(f, players);
            f.Short(1).Short(2);
        });
        driver.Type(input, "ng");
        driver.Click(std::string(kBoard) + "NewMessageView/ButtonSearch");
        // The totals are 3 for the first search and 4 for the second; the conversation opened
        // later is the fifth frame.
        ASSERT_TRUE(server.WaitForFrames(3 + static_cast<std::size_t>(search)));
        ASSERT_TRUE(Sync());
        EXPECT_EQ(Rows(kFound).size(), 9u) << "a new search replaces the players of the last one";
    }
    FrameReader sent = Sent("FRIEND.LIST")[0];
    EXPECT_EQ(sent.Byte(), 0);
    EXPECT_EQ(sent.Unicode(), "ng");
    EXPECT_EQ(sent.Short(), 1);
    EXPECT_EQ(sent.Remaining(), 0u);
    EXPECT_EQ(Rows(kFound)[0], "nguoichoirattai... | Online");
    EXPECT_EQ(Rows(kFound)[1], "player1 | Offline");
    const engine::Node& found = driver.Get(kFound);
    // The fourth image of a found player's row shows the state: sprts[0] for online, sprts[1] for
    // offline.
    EXPECT_EQ(found.Find("0")->GetComponentsInChildren<ui::Image>(true)[3]->ActiveSpriteName(), inbox->sprts[0]);
    EXPECT_EQ(found.Find("1")->GetComponentsInChildren<ui::Image>(true)[3]->ActiveSpriteName(), inbox->sprts[1]);

    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { f.Byte(0); });
    driver.Click(kFound + "/0");
    ASSERT_TRUE(server.WaitForFrames(5));
    ASSERT_TRUE(Sync());
    FrameReader conversation = LastList();
    EXPECT_EQ(conversation.Byte(), 3);
    EXPECT_EQ(conversation.Long(), 100);
    EXPECT_EQ(inbox->ConversationPartner, "nguoichoirattaihoa");
    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "ConversationView"));
    EXPECT_FALSE(driver.IsActive(std::string(kBoard) + "NewMessageView"));
}

TEST_F(InboxControlTests, BackFromAConversationShowsTheTabsListAskedForAnew) {
    Connect();
    OpenOnServer();
    ClickTab(3, {{0, 7, "binh", 1, "tin"}});
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { f.Byte(0); });
    driver.Click(kList + "/0");
    ASSERT_TRUE(server.WaitForFrames(4));
    ASSERT_TRUE(Sync());
    // An open conversation leaves the current tab as it was, so going back knows which list to ask
    // for.
    EXPECT_EQ(inbox->CurrentTab(), 3);
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { socialtest::WriteList(f, {{0, 7, "binh", 1, "tin"}}); });
    driver.Click(std::string(kBoard) + "ConversationView/ButtonBack");
    ASSERT_TRUE(server.WaitForFrames(5));
    ASSERT_TRUE(Sync());
    // Type 0 again: the list is requested anew, not restored from the rows shown before.
    EXPECT_EQ(LastList().Byte(), 0);
    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "ListView"));
    EXPECT_EQ(Rows(kList).size(), 1u);
}

TEST_F(InboxControlTests, RowsOnShowWhileTheSceneChangesStillGoBackWhenTheMailboxCloses) {
    Connect();
    OpenOnServer({{"một", 0, true}, {"hai", 0, true}});
    // The popup and its rows outlive the scene. Closing must still give back rows that were taken
    // from the pool before the change.
    driver.LoadScene("Lobby");
    driver.Frames(1);
    EXPECT_EQ(Rows(kList).size(), 2u);
    popup->Close();
    EXPECT_EQ(Spawned(), 0u);
    EXPECT_TRUE(Rows(kList).empty());
}

TEST_F(InboxControlTests, WithoutAConnectionTheViewsStillSwitchAndNothingIsSent) {
    // Connect is not called, so opening, switching views and closing must all work without a list
    // request, a subscription or its cancellation.
    Popups().ShowPopup(PopupType::MailBox);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsActive(kPopup));
    driver.Click(std::string(kBoard) + "ListView/ButtonNewMess");
    EXPECT_TRUE(driver.IsActive(std::string(kBoard) + "NewMessageView"));
    popup->Close();
    EXPECT_FALSE(driver.IsActive(kPopup));
    EXPECT_TRUE(server.Received().empty());
}

TEST(MailMessages, AShortListReplyGivesNoRows) {
    Frame frame = Frame::Reply(Code("PM.LIST"));
    socialtest::WriteList(frame, {{0, 1, "a", 1, "b"}, {0, 2, "c", 1, "d"}});
    std::vector<std::uint8_t> bytes = frame.Bytes();
    // Cuts the end off a reply that announces two rows. The reader then returns no list at all,
    // not the part it could still read.
    bytes.resize(bytes.size() - 3);
    core::IncomingMessage reply(std::move(bytes));
    reply.ReadByte(); // the status
    EXPECT_FALSE(lobby::mail::ReadList(reply).has_value());
}

} // namespace
