/*
 * Plays the lobby against the demo peer and checks what the chart, the player's own profile with
 * its match history, and another player's profile show. The tests open a screen by a click or
 * through the popup manager, poll with Until until the peer's answer has reached the widgets, and
 * only then compare the rest. The expected names and amounts are the peer's own data, so a change
 * there has to be matched here.
 */
#include "lobby/social/ChartControl.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tests/lobby/social/SocialOnDemoPeerFixture.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kChart = "LoadingControl/Panels/TopPlayerPanel";
constexpr const char* kChartRows = "LoadingControl/Panels/TopPlayerPanel/List/Rows/Scroll View/Content";

using SocialOnDemoPeerTests = socialtest::SocialOnDemoPeerFixture;

TEST_F(SocialOnDemoPeerTests, TheLobbysChartButtonSlidesTheLobbyAwayForThePeersTopPlayers) {
    driver.Click(std::string(lobbytest::kTopBar) + "/ButtonChart");
    ASSERT_TRUE(Until([&] { return ActiveChildren(kChartRows) == 8; }));
    // The rows may arrive while the panel is still sliding, so the slide gets its full time before
    // the close button is clicked.
    driver.Advance(lobby::ChartControl::kSlideSeconds);
    const engine::Node& first = *driver.Get(kChartRows).Find("1");
    EXPECT_EQ(first.Get<ui::Text>("NickName").GetText(), "Hùng_98");
    EXPECT_EQ(first.Get<ui::Text>("Amount").GetText(), "48,500,000");
    // The tags are still in the plain text, so a nickname holding markup is shown as typed and not
    // turned bold.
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
    // ActiveChildren skips rows that are inactive or waiting to be destroyed, so leftovers cannot
    // make up the five.
    ASSERT_TRUE(Until([&] { return ActiveChildren(rows) == 5; }));
    EXPECT_THAT(driver.Component<ui::Dropdown>("PopupManager/GameHistory/Board/dropdownGame").Options(),
                testing::ElementsAre("Tất cả", "Bầu Cua", "Tài Xỉu", "Xóc Đĩa"));
    EXPECT_TRUE(driver.IsInteractable("PopupManager/GameHistory/Board/buttonNextPage"));
}

} // namespace

namespace {

TEST_F(SocialOnDemoPeerTests, ASeatedPlayersProfileShowsThatPlayer) {
    // std::any keeps the exact type, so the id is spelled std::int64_t; a bare literal would be
    // stored as an int.
    Manager().ShowPopup(shell::PopupType::AnotherPlayerInfo, {std::any(std::int64_t{200012})});
    const std::string board = "PopupManager/AnotherPlayerInfo/Board/";
    ASSERT_TRUE(Until([&] { return driver.Text(board + "playerNameTxt") == "TuanKiet"; }));
    EXPECT_EQ(driver.Text(board + "balanceTxt"), "8,120,000");
    EXPECT_EQ(core::SessionState::UserName, "khach_demo") << "the session keeps the own name";
}

} // namespace
