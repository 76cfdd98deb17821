/*
 * Loads the lobby from the demo peer's answers and compares what the screens show with that peer's
 * figures. The fixture signs in while it is built, so the test starts with a session in place; it
 * then opens the loading scene, waits for the data, lets the pots finish counting and reads the
 * top bar, badges, buttons and pot board.
 */
#include "tests/lobby/lobby/LobbyOnDemoPeerFixture.h"

#include "platform/ui/Text.h"

#include <gmock/gmock.h>

#include <optional>

namespace lobbytest {
namespace {

using core::SessionState;

class LobbyOnDemoPeerTests : public LobbyOnDemoPeerFixture {
protected:
    LobbyOnDemoPeerTests() { SignInOnPeer(); }
};

TEST_F(LobbyOnDemoPeerTests, TheMainRoadFillsTheWholeLobby) {
    Manager();
    driver.LoadScene(shell::kLoadingScene);
    // Asks for the honour lines, the mail count and pot 23 together, since one of them being there
    // does not prove that the others have come.
    auto filled = [] {
        lobby::LobbyControl* lobby = lobby::LobbyControl::instance.Get();
        return lobby && lobby->honourLines->size() == 4 && lobby->messNumTxt->GetText() == "3" &&
               lobby->shownPotValues[23] != 0;
    };
    ASSERT_TRUE(Until(filled));
    driver.Advance(3); // the pots' count-ups
    lobby::LobbyControl& lobby = *lobby::LobbyControl::instance;

    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/AvatarElement/UserName"), "khach_demo");
    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/AvatarElement/Vip"), "Điểm VIP: <color=white>150</color>");
    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/Gold/Fill/GoldText"), "25,000,000");
    EXPECT_EQ(lobby.notiTxt->GetText(), "2");
    EXPECT_TRUE(lobby.messNumTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_TRUE(driver.IsActive("Canvas/MainMenuCanvas/BottomPanel/BottomBar/Buttons/ButtonNewbieGift"));
    EXPECT_FALSE(driver.IsActive("Canvas/MainMenuCanvas/BottomPanel/BottomBar/Buttons/ButtonSpecialEvent"));
    EXPECT_EQ(Overlay()._CurrentPath, "Lobby");
    EXPECT_EQ(Popup(shell::PopupType::TaiXiu).opened, 0) << "the demo player has no phone number";
    // Every place of the board has its pot, each game's four bets in a row.
    for (size_t place = 0; place < lobby.lobbyPotText.size(); ++place) {
        EXPECT_EQ(lobby.lobbyPotText[place]->GetText(), core::NetworkHub::FormatMoney(lobby.shownPotValues[place]));
        EXPECT_NE(lobby.shownPotValues[place], 0) << place;
    }
    // The loop only proves that label and value agree; these fixed sums also pin which pot belongs
    // at places 0 and 23.
    EXPECT_EQ(lobby.lobbyPotText[0]->GetText(), "512,000");
    EXPECT_EQ(lobby.lobbyPotText[23]->GetText(), "16,400,000");
}

} // namespace
} // namespace lobbytest
