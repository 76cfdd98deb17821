/*
 * Opens the real mailbox from the lobby's mail button, with the demo peer giving the answers
 * instead of a scripted server. The constructor signs in and loads the lobby until the badge reads
 * "3", so the test starts with a visible badge and can see it disappear.
 */
#include "lobby/lobby/LobbyControl.h"
#include "lobby/social/MailBoxPrefab.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Text.h"
#include "tests/lobby/lobby/LobbyOnDemoPeerFixture.h"

#include <string>

namespace {

// The lobby on the demo peer of `make run` with the real mailbox behind its mail button.
class MailBoxInLobbyTests : public lobbytest::LobbyOnDemoPeerFixture {
protected:
    MailBoxInLobbyTests() {
        RecordLobbyPopupsBut(shell::PopupType::MailBox);
        lobby::RegisterMailBoxPopup();
        SignInOnPeer();
        LoadLobbyUntil([](const lobby::LobbyControl& lobby) { return lobby.messNumTxt->GetText() == "3"; });
    }
};

TEST_F(MailBoxInLobbyTests, TheMailButtonOpensTheMailboxWhichHidesTheUnreadBadge) {
    engine::Node& badge = *lobby::LobbyControl::instance->messNumTxt->GetNode().Parent();
    ASSERT_TRUE(badge.ActiveSelf());
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonMail");
    EXPECT_TRUE(driver.IsActive("PopupManager/MailBox"));
    EXPECT_FALSE(badge.ActiveSelf());
    const auto& pools = driver.GetEngine().Service<engine::PoolManager>();
    // The peer's answer takes time to arrive, so the pool is polled until both rows of the page
    // are out.
    EXPECT_TRUE(Until([&] { return pools.Spawned("InboxPanel").size() == 2; })) << "the system messages' first page";
}

} // namespace
