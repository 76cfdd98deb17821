#include "lobby/lobby/LobbyControl.h"
#include "lobby/social/MailBoxPrefab.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Text.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tools/demopeer/DemoPeer.h"

#include <optional>
#include <string>

namespace {

// The lobby on the demo peer of `make run` with the real mailbox behind its mail button.
class MailBoxInLobbyTests : public lobbytest::LobbyFixture {
protected:
    MailBoxInLobbyTests() {
        shell::PopupTemplates::Clear();
        for (shell::PopupType type : lobbytest::kLobbyPopups) {
            if (type != shell::PopupType::MailBox) {
                popuptest::RegisterRecordingPopup(shell::PopupList::Kept,
                                                  "Popup" + std::to_string(static_cast<int>(type)), type);
            }
        }
        lobby::RegisterMailBoxPopup();
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
        core::SessionState::UserId = lobbytest::kUserId;
        Manager();
        driver.LoadScene(shell::kLoadingScene);
        EXPECT_TRUE(Until([] {
            lobby::LobbyControl* lobby = lobby::LobbyControl::instance.Get();
            return lobby && lobby->messNumTxt->GetText() == "3";
        }));
    }
    ~MailBoxInLobbyTests() override { core::NetworkHub::DropClient(); }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(MailBoxInLobbyTests, TheMailButtonOpensTheMailboxWhichHidesTheUnreadBadge) {
    engine::Node& badge = *lobby::LobbyControl::instance->messNumTxt->GetNode().Parent();
    ASSERT_TRUE(badge.ActiveSelf());
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonMail");
    EXPECT_TRUE(driver.IsActive("PopupManager/MailBox"));
    EXPECT_FALSE(badge.ActiveSelf());
    const auto& pools = driver.GetEngine().Service<engine::PoolManager>();
    EXPECT_TRUE(Until([&] { return pools.Spawned("InboxPanel").size() == 2; })) << "the system messages' first page";
}

} // namespace
