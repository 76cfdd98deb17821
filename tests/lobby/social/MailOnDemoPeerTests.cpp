/*
 * Plays one long visit to the mailbox against a demo peer loaded from a scenario, so the expected
 * row counts come from that scenario and not from replies written here. Every step acts through
 * the screen and then polls with Until, because replies and pushes arrive in their own time. The
 * steps build on one another and cannot be reordered: paging, the players' tab, a conversation, a
 * sent line and the push that answers it.
 */
#include "lobby/social/InboxControl.h"
#include "lobby/social/ModuleUIMailBox.h"
#include "lobby/social/SocialFormsPrefab.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tests/lobby/social/SocialFixture.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <string>

namespace {

using shell::PopupType;

constexpr const char* kBoard = "PopupManager/MailBox/Board/";
const std::string kList = std::string(kBoard) + "ListView/Messages/Scroll View/Content";
const std::string kTalk = std::string(kBoard) + "ConversationView/Conversation/Scroll View/Content";

// The mailbox against the demo peer that `make run` starts, serving the main road.
class MailOnDemoPeerTests : public socialtest::SocialFixture {
protected:
    MailOnDemoPeerTests() {
        lobby::RegisterMailAndFormPopups();
        LoadOverlay();
        Popups();
        // The peer is an optional so that it can be built here, after the overlay; it must exist
        // before the sign-in takes a reference to it.
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
        core::SessionState::UserName = "khach_demo";
    }
    // This body runs before the members are destroyed, so the client is dropped while the peer
    // still exists.
    ~MailOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    // Counts only children that are switched on themselves; rows left inactive under the content
    // would make ChildCount too high.
    std::size_t ActiveRows(const std::string& content) const {
        std::size_t shown = 0;
        const engine::Node& list = driver.Get(content);
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            shown += list.Child(i)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(MailOnDemoPeerTests, TheMailboxReadsEveryTabAConversationAndAReplyThatArrivesLater) {
    Popups().ShowPopup(PopupType::MailBox);
    auto& inbox = *dynamic_cast<lobby::ModuleUIMailBox&>(*Popups().GetPopup(PopupType::MailBox)).inbox;
    ASSERT_TRUE(Until([&] { return ActiveRows(kList) == 2; })) << "the system messages' first page";
    EXPECT_EQ(inbox.NextPage, 2);

    driver.Click(std::string(kBoard) + "ListView/Pager/ButtonNext");
    // Waiting for the page number as well as the row makes sure the new reply has been taken in;
    // -1 means no page follows.
    ASSERT_TRUE(Until([&] { return ActiveRows(kList) == 1 && inbox.NextPage == -1; })) << "the last page";
    EXPECT_TRUE(inbox.buttons[1]->Interactable());

    driver.Click(std::string(kBoard) + "Tabs/Tab3");
    ASSERT_TRUE(Until([&] { return ActiveRows(kList) == 3; }));
    EXPECT_EQ(driver.Get(kList).Find("0")->GetComponentsInChildren<ui::Text>(true)[0]->GetText(), "binh_nguyen");

    driver.Click(kList + "/0");
    ASSERT_TRUE(Until([&] { return ActiveRows(kTalk) == 3; }));
    EXPECT_EQ(driver.Get(kTalk).Child(1)->Name(), "OwnBubble");
    // The open conversation leaves no active row in the list, so the three rows awaited further
    // down can only come from a reload.
    EXPECT_EQ(ActiveRows(kList), 0u);

    driver.Type(std::string(kBoard) + "ConversationView/InputMessage", "Ok!");
    driver.Click(std::string(kBoard) + "ConversationView/ButtonSend");
    // The three lines loaded before plus the one just sent.
    ASSERT_TRUE(Until([&] { return ActiveRows(kTalk) == 4; }));
    // The player's answer comes as a push, which reloads the players' tab behind the conversation.
    ASSERT_TRUE(Until([&] { return ActiveRows(kList) == 3; }));
    EXPECT_EQ(inbox.CurrentTab(), 3);

    Popups().GetPopup(PopupType::MailBox)->Close();
    // Closing must hand every spawned row back to its pool.
    EXPECT_EQ(SpawnedIn("InboxPanel"), 0u);
}

} // namespace
