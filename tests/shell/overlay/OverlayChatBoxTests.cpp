/*
 * Exercises the overlay's chat box: paging through private messages, turning a page into lines,
 * and switching tabs. The list holds a template line as child 0 and the loaded lines below it, so
 * a list with n messages has n + 1 children. The number of loaded lines goes out with the next
 * page request and also decides whether there is one. Requests and replies run through the
 * scripted test server.
 */
#include "tests/shell/overlay/OverlayFixture.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using overlaytest::Code;
using overlaytest::Frame;
using shell::LoadingControl;
using shell::OverlayChatBox;

class OverlayChatBoxTests : public overlaytest::OverlayFixture {
protected:
    OverlayChatBoxTests() : overlay(LoadOverlayInLobby()), chat(overlay.chat) {}

    engine::Node& List() const { return *chat.pmElementText->GetNode().Parent(); }
    // Adds empty lines directly to the list, which lets a test reach the limit without loading
    // real pages.
    void AddLines(int count) {
        for (int i = 0; i < count; ++i) {
            List().AddChild(OverlayChatBox::BuildPmLine());
        }
    }
    std::string LineText(size_t index) const { return List().Child(index)->Get<ui::Text>().GetText(); }

    // Must stay declared before chat: members are initialised in the order of their declaration,
    // and chat is taken from this overlay.
    LoadingControl& overlay;
    OverlayChatBox& chat;
};

TEST_F(OverlayChatBoxTests, APullToTheTopOfThePrivateListAsksForOlderMessagesOfThePeer) {
    Connect();
    engine::Node& content = *chat.chatScrollView[1]->Content();
    // Just outside the limit: 5.1 asks for nothing, while 5 in the next step does. With the public
    // list silent too, exactly one request may arrive.
    content.Rect().SetAnchoredPosition({0, 5.1f});
    chat.chatPmScrollViewChanged();
    content.Rect().SetAnchoredPosition({0, 5});
    chat.chatPmScrollViewChanged();
    chat.chatScrollViewChanged(); // the public list asks for nothing

    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    auto sent = Sent("PM.LIST");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Byte(), 3);
    EXPECT_EQ(sent[0].Long(), -1); // nothing but a page request sets the peer
    // The number of lines already loaded, 0 here; the template is not counted.
    EXPECT_EQ(sent[0].Byte(), 0);
    EXPECT_EQ(sent[0].Byte(), 15);
}

TEST_F(OverlayChatBoxTests, PagesStopOnceMoreThanNinetyLinesAreLoaded) {
    Connect();
    // Exactly 90 lines still allow a request, which then carries 90 as its count. One more line
    // makes 91, and the request for peer 43 is not sent and leaves peer 42 selected.
    AddLines(90);
    overlay.RequestPmMessages(42);
    AddLines(1);
    overlay.RequestPmMessages(43);
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    auto sent = Sent("PM.LIST");
    ASSERT_EQ(sent.size(), 1u);
    sent[0].Byte();
    EXPECT_EQ(sent[0].Long(), 42);
    EXPECT_EQ(sent[0].Byte(), 90);
    EXPECT_EQ(chat.pmPeerId, 42);
}

TEST_F(OverlayChatBoxTests, APageGoesBelowTheTemplateWithItsLastMessageOnTopAndTheOwnLinesInTheirColour) {
    Connect();
    core::SessionState::UserName = "an";
    // Three messages, each an id, a sender and a text. They are put in reverse, so message 3
    // becomes child 1 and message 1 becomes child 3.
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) {
        f.Byte(3);
        f.Long(1).Ascii("an").Unicode("A <color=red>đỏ</color>");
        f.Long(2).Ascii("<color=#FF0000>binh</color>").Unicode("B xem http://x.vn");
        f.Long(3).Ascii("chi").Unicode("C");
    });
    overlay.RequestPmMessages(7);
    ASSERT_TRUE(Until([&] { return List().ChildCount() == 4; }));

    EXPECT_EQ(List().Child(0), &chat.pmElementText->GetNode());
    EXPECT_EQ(LineText(1), "chi: C");
    // Tags in a sender's name are shown as plain characters, while the colour tags in the text of
    // message 1 are removed.
    EXPECT_EQ(List().Child(2)->Get<ui::Text>().PlainText(), "<color=#FF0000>binh</color>: B xem http://x.vn");
    EXPECT_EQ(LineText(3), "an: A đỏ");
    // The sender "an" equals the session's user name, which is what selects the colour for own
    // lines.
    EXPECT_EQ(List().Child(3)->Get<ui::Text>().Color(), chat.colorList[2]);
    EXPECT_EQ(List().Child(1)->Get<ui::Text>().Color(), chat.colorList[1]);
    EXPECT_EQ(List().Child(1)->Get<ui::LayoutElement>().MinHeight(), 50);
    EXPECT_EQ(List().Child(2)->Get<ui::LayoutElement>().MinHeight(), 90); // a link takes a row more
    EXPECT_TRUE(List().Child(1)->ActiveSelf());
}

TEST_F(OverlayChatBoxTests, AShortPageAddsNoLine) {
    Connect();
    // Announces two messages but ends after the id of the second. The first one is complete and
    // still not added: a page goes in as a whole or not at all.
    server.Expect(Code("PM.LIST")).Reply([](Frame& f) { f.Byte(2).Long(1).Ascii("an").Unicode("A").Long(2); });
    overlay.RequestPmMessages(7);
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(List().ChildCount(), 1u);
}

TEST_F(OverlayChatBoxTests, TabsSwitchPanelsAndLabelColoursOnlyForAnotherTabThatIsOn) {
    driver.Get("LoadingControl/ChatBox").SetActive(true); // the layout may show it; nothing else does
    driver.Click("LoadingControl/ChatBox/Tabs/TabPm");
    EXPECT_EQ(chat.chatTabIndex, 1);
    EXPECT_TRUE(driver.IsActive("LoadingControl/ChatBox/PanelPm"));
    EXPECT_FALSE(driver.IsActive("LoadingControl/ChatBox/PanelChat"));
    EXPECT_EQ(driver.Component<ui::Text>("LoadingControl/ChatBox/Tabs/TabPm/Label").Color(), chat.colorList[0]);
    EXPECT_EQ(driver.Component<ui::Text>("LoadingControl/ChatBox/Tabs/TabChat/Label").Color(), chat.colorList[1]);

    // Tab 1 is selected by the click above, so these three calls must each leave the index and the
    // panels as they are.
    chat._changeChatTog(1); // the selected tab
    chat._changeChatTog(0); // its toggle is off
    chat._changeChatTog(5); // no such tab
    EXPECT_EQ(chat.chatTabIndex, 1);
    EXPECT_TRUE(driver.IsActive("LoadingControl/ChatBox/PanelPm"));

    driver.Click("LoadingControl/ChatBox/ButtonClose");
    EXPECT_FALSE(driver.IsActive("LoadingControl/ChatBox"));
}

} // namespace
