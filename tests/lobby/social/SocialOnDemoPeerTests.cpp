#include "lobby/social/ChartControl.h"
#include "lobby/social/ChartControlPrefab.h"
#include "lobby/social/ProfileHistoryController.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tools/demopeer/DemoPeer.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using core::SessionState;
using shell::PopupType;

constexpr const char* kChart = "LoadingControl/Panels/TopPlayerPanel";
constexpr const char* kChartRows = "LoadingControl/Panels/TopPlayerPanel/List/Rows/Scroll View/Content";

// The lobby on the demo peer of `make run`, with the real profile popups and chart: what the peer answers is
// what they show.
class SocialOnDemoPeerTests : public lobbytest::LobbyFixture {
protected:
    SocialOnDemoPeerTests() {
        shell::PopupTemplates::Clear();
        for (PopupType type : lobbytest::kLobbyPopups) {
            if (type != PopupType::PlayerProfile) {
                popuptest::RegisterRecordingPopup(shell::PopupList::Kept,
                                                  "Popup" + std::to_string(static_cast<int>(type)), type);
            }
        }
        lobby::RegisterProfilePopups();
        lobby::RegisterChartPanel();
        lobby::ProfileHistoryController::RestoreBuiltInGames();
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        lobbytest::SignInOnDemoPeer(*peer, driver);
        SessionState::UserId = lobbytest::kUserId;
        Manager();
        driver.LoadScene(shell::kLoadingScene);
        EXPECT_TRUE(Until([] {
            lobby::LobbyControl* lobby = lobby::LobbyControl::instance.Get();
            return lobby && lobby->honourLines->size() == 4;
        }));
    }
    ~SocialOnDemoPeerTests() override {
        core::NetworkHub::DropClient();
        engine::Resources::Unregister("UI/Overlay/TopPlayerPanel");
        lobby::ProfileHistoryController::RestoreBuiltInGames();
    }

    std::size_t ActiveChildren(const char* path) {
        const engine::Node& node = driver.Get(path);
        std::size_t count = 0;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            count += node.Child(i)->ActiveSelf() && !node.Child(i)->PendingDestroy() ? 1 : 0;
        }
        return count;
    }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(SocialOnDemoPeerTests, TheLobbysChartButtonSlidesTheLobbyAwayForThePeersTopPlayers) {
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonChart");
    ASSERT_TRUE(Until([&] { return ActiveChildren(kChartRows) == 8; }));
    driver.Advance(lobby::ChartControl::kSlideSeconds);
    const engine::Node& first = *driver.Get(kChartRows).Find("1");
    EXPECT_EQ(first.Get<ui::Text>("NickName").GetText(), "Hùng_98");
    EXPECT_EQ(first.Get<ui::Text>("Amount").GetText(), "48,500,000");
    EXPECT_EQ(driver.Get(kChartRows).Find("5")->Get<ui::Text>("NickName").PlainText(), "<b>ThuHa</b>");

    driver.Click(std::string(kChart) + "/Header/ButtonClose");
    driver.Advance(1);
    EXPECT_FALSE(driver.IsActive(kChart));
    EXPECT_EQ(lobby::LobbyControl::instance->lobbyRtfListl[3]->Rect().AnchoredPosition(), (engine::Vec2{0, 0}))
        << "the game menu is back";
}

TEST_F(SocialOnDemoPeerTests, TheOwnProfileAndItsMatchHistoryShowWhatThePeerKnows) {
    driver.Click(std::string(lobbytest::kTopBar) + "/AvatarElement");
    const std::string board = "PopupManager/PlayerProfile/Board/";
    ASSERT_TRUE(Until([&] { return driver.Text(board + "accountNameStrip/accountName") == "khach_demo"; }));
    EXPECT_EQ(driver.Text(board + "phoneNumberStrip/phoneNumber"), "Chưa xác thực");
    EXPECT_EQ(driver.Text(board + "goldValueStrip/goldValue"), "25,000,000");

    driver.Click(board + "historyBtn");
    const char* rows = "PopupManager/GameHistory/Board/Rows/Scroll View/Content";
    ASSERT_TRUE(Until([&] { return ActiveChildren(rows) == 5; }));
    EXPECT_THAT(driver.Component<ui::Dropdown>("PopupManager/GameHistory/Board/dropdownGame").Options(),
                testing::ElementsAre("Tất cả", "Bầu Cua", "Tài Xỉu", "Xóc Đĩa"));
    EXPECT_TRUE(driver.IsInteractable("PopupManager/GameHistory/Board/buttonNextPage"));
}

} // namespace
