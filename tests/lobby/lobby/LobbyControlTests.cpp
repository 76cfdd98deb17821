/*
 * Checks what the lobby asks of the server and what it makes of the answers. A test connects,
 * scripts the replies, enters the lobby, and then reads the sent frames, the session, the widgets
 * or the popups. Scripting has to come before EnterLobby, which by default waits for five requests
 * and their replies. Later messages arrive either as pushes through the loopback server or as an
 * IncomingMessage handed straight to a handler. Pots, ticker and chart move over time, so their
 * tests advance the driver's clock before they look.
 */
#include "tests/lobby/lobby/LobbyFixture.h"

#include "core/net/IncomingMessage.h"
#include "lobby/lobby/AvatarElement.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/BalanceManager.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/LoopText.h"

#include <gmock/gmock.h>

namespace lobbytest {
namespace {

using core::SessionState;
using lobby::LobbyControl;
using testing::ElementsAre;

class LobbyControlTests : public LobbyFixture {
protected:
    shell::MainMenuCanvas& Menu() { return *shell::SceneMain::instance->mainMenuCanvas; }
    // Reads what the label shows now, which lags behind shownPotValues while a count-up is waiting
    // or running. A place outside the list throws.
    std::string Pot(int place) { return LobbyControl::instance->lobbyPotText.at(place)->GetText(); }

    // A pot push: the unused byte, then games of (code, pairs of bet and pot).
    struct Game {
        std::string code;
        std::vector<std::pair<int, int>> pots;
    };
    // Each list is preceded by its length in one byte. For slot_one with the pair 100 and 1000 the
    // body is byte 0, byte 1 for one game, the code, byte 1 for one pair, then the ints 100 and
    // 1000.
    static Frame PotPush(const std::vector<Game>& games) {
        Frame push(Code("MINIGAME.POT_CHANGED"));
        push.Byte(0).Byte(static_cast<int>(games.size()));
        for (const Game& game : games) {
            push.Unicode(game.code).Byte(static_cast<int>(game.pots.size()));
            for (auto [bet, pot] : game.pots) {
                push.Int(bet).Int(pot);
            }
        }
        return push;
    }
};

TEST_F(LobbyControlTests, TheFirstFramesAskForTheProfileAndPlaceAndTheProfileForTheRest) {
    Connect();
    ScriptLobby();
    EnterLobby();

    // These are the five frames EnterLobby waits for by default, in the order sent. The last three
    // depend on a good profile reply: the test with a refused profile sees only the first two.
    EXPECT_THAT(SentNames(), ElementsAre("PLAYER_PROFILE", "GET_CURRENT_PATH", "HONOUR", "EVENT.LIST",
                                         "EVENT_SPECIAL_DAY.GET_INFO"));
    // The reader consumes as it goes, so these reads must follow the frame's field order, and a
    // Remaining of 0 shows that nothing comes after them.
    FrameReader profile = Sent("PLAYER_PROFILE").at(0);
    EXPECT_EQ(profile.Long(), kUserId);
    EXPECT_EQ(profile.Byte(), 15);
    EXPECT_EQ(profile.Ascii(), "");
    EXPECT_EQ(profile.Remaining(), 0u);
    for (const char* headerOnly : {"GET_CURRENT_PATH", "HONOUR", "EVENT.LIST", "EVENT_SPECIAL_DAY.GET_INFO"}) {
        EXPECT_EQ(Sent(headerOnly).at(0).Remaining(), 0u) << headerOnly;
    }
    EXPECT_EQ(Overlay()._CurrentPath, "Lobby");
}

TEST_F(LobbyControlTests, TheProfileFillsTheSessionTheTopBarTheTickerAndTheBadges) {
    Connect();
    // In order: name, chips, phone, VIP points and newbie gift, then two events and a special day
    // of 1. The phone is left empty, which is why TaiXiu must still be unopened at the end.
    ScriptLobby({"an_choi", 1234567, "", 42, 1}, 2, 1);
    LobbyControl& lobby = EnterLobby();

    EXPECT_EQ(SessionState::UserName, "an_choi");
    EXPECT_EQ(SessionState::Chip, 1234567);
    EXPECT_EQ(shell::BalanceManager::CurrentCoinValue(), 1234567);
    EXPECT_EQ(SessionState::VipPoints, 42);
    EXPECT_TRUE(SessionState::NewbieGiftAvailable);
    EXPECT_EQ(SessionState::AvatarSprite, Overlay().GetAvatarImage(kUserId));

    ASSERT_TRUE(driver.IsActive(kTopBar));
    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/AvatarElement/UserName"), "an_choi");
    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/AvatarElement/Vip"), "Điểm VIP: <color=white>42</color>");
    EXPECT_EQ(driver.Sprite(std::string(kTopBar) + "/AvatarElement/Frame/Avatar"), SessionState::AvatarSprite);
    EXPECT_EQ(driver.Text(std::string(kTopBar) + "/Gold/Fill/GoldText"), "1,234,567");
    EXPECT_TRUE(Menu().newbieGiftButton->ActiveInHierarchy());
    EXPECT_TRUE(Menu().specialEventButton->ActiveInHierarchy());

    EXPECT_TRUE(lobby.loopText->IsRunning());
    EXPECT_THAT(*lobby.honourLines, ElementsAre("Chúc mừng An thắng 1,000,000"));
    // The badge is the parent node of its text, so visibility is checked on the parent and the
    // number on the text.
    EXPECT_TRUE(lobby.notiTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(lobby.notiTxt->GetText(), "2");
    EXPECT_TRUE(Overlay().miniGameButton->ActiveSelf());
    EXPECT_EQ(Popup(shell::PopupType::TaiXiu).opened, 0) << "no phone number";
}

TEST_F(LobbyControlTests, ARefusedProfileLeavesTheTopBarHiddenAndAsksNothingMore) {
    Connect();
    server.Always(Code("PLAYER_PROFILE")).ReplyError("Lỗi hệ thống");
    server.Always(Code("GET_CURRENT_PATH")).Reply([](Frame& f) { CurrentPath(f, {"Lobby"}); });
    // The refusal keeps the other three requests from being sent, so a wait for the default five
    // could not succeed. The extra second gives a wrongly sent request time to appear in the list.
    LobbyControl& lobby = EnterLobby(2);
    driver.Advance(1);

    EXPECT_FALSE(driver.IsActive(kTopBar));
    EXPECT_THAT(SentNames(), ElementsAre("PLAYER_PROFILE", "GET_CURRENT_PATH"));
    EXPECT_FALSE(lobby.notiTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(driver.Text(kChildNotice), "Lỗi hệ thống");
}

TEST_F(LobbyControlTests, WithoutASignedInPlayerTheLobbySendsNothing) {
    Connect();
    // Connect has just signed the player in, so the id must be reset after it and before the lobby
    // starts.
    core::SessionState::UserId = 0;
    EnterLobby(0);
    driver.Frames(5);
    EXPECT_TRUE(SentNames().empty());
    EXPECT_FALSE(driver.IsActive(kTopBar));
}

TEST_F(LobbyControlTests, APhoneNumberOpensTaiXiuButOnlyBlanksDoNot) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    const struct {
        const char* phone;
        // The total of openings so far, not those of one row, so the blank number has to come
        // first: 0, then 1.
        int opened;
    } cases[] = {{"  \t ", 0}, {"0912345678", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        core::IncomingMessage profile(
            Frame(Code("PLAYER_PROFILE")).Ascii("an").Long(5).Ascii(c.phone).Int(1).Byte(0).Bytes());
        lobby.OnOwnProfile(profile);
        driver.Frames(1);
        // Blanks are stored as they came, untrimmed; they count as no number only when deciding
        // whether to open TaiXiu.
        EXPECT_EQ(SessionState::PhoneNumber, c.phone);
        EXPECT_EQ(Popup(shell::PopupType::TaiXiu).opened, c.opened);
        // The lobby was entered with a newbie gift of 1, so it is this profile's 0 that takes the
        // button away.
        EXPECT_FALSE(Menu().newbieGiftButton->ActiveSelf());
    }
}

TEST_F(LobbyControlTests, BadgesShowCountsAboveZeroAndTheMailBadgeFollowsPushes) {
    Connect();
    ScriptLobby(Profile{}, 0);
    LobbyControl& lobby = EnterLobby();
    EXPECT_FALSE(lobby.notiTxt->GetNode().Parent()->ActiveSelf()) << "a count of 0 leaves the badge as it is";

    PushAndSync(Frame(Code("PM.UNREAD")).Int(3));
    EXPECT_TRUE(lobby.messNumTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(lobby.messNumTxt->GetText(), "3");
    // Unlike an event count of 0, which leaves its badge alone, an unread count of 0 hides the
    // mail badge and still writes the text.
    PushAndSync(Frame(Code("PM.UNREAD")).Int(0));
    EXPECT_FALSE(lobby.messNumTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(lobby.messNumTxt->GetText(), "0");

    core::IncomingMessage later(Frame(Code("EVENT.LIST")).Byte(5).Bytes());
    lobby.OnEventCount(later);
    EXPECT_TRUE(lobby.notiTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(lobby.notiTxt->GetText(), "5");
}

TEST_F(LobbyControlTests, ASecondHonourListIsAppendedAndTheTickerDrawsFromTheLongerList) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    core::IncomingMessage second(Frame(Code("HONOUR")).StringList({"B thắng", "C thắng"}).Bytes());
    lobby.OnHonourList(second);
    EXPECT_THAT(*lobby.honourLines, ElementsAre("Chúc mừng An thắng 1,000,000", "B thắng", "C thắng"));
    // The ticker's items take their lines from that same list.
    driver.Advance(30);
    std::vector<std::string> shown;
    for (const auto& item : lobby.loopText->Items()) {
        shown.push_back(item->Get<ui::Text>().GetText());
    }
    // Which line an item drew is not fixed, so the check accepts any of the three for each item.
    EXPECT_THAT(shown, testing::Each(testing::AnyOf("Chúc mừng An thắng 1,000,000", "B thắng", "C thắng")));
}

TEST_F(LobbyControlTests, PotsCountUpAtTheirPlacesAndUnknownGamesAndBetsAreSkipped) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    PushAndSync(
        PotPush({{"fish", {{100, 9}}}, {"slot_two", {{500, 2610000}, {200, 7}}}, {"minipoker", {{5000, 16400000}}}}));
    // Targets are stored as soon as the push is handled, while the labels catch up later. Place 5
    // belongs to slot_two at a bet of 500 and place 23 to minipoker at 5000.
    EXPECT_EQ(lobby.shownPotValues[5], 2610000);
    EXPECT_EQ(lobby.shownPotValues[23], 16400000);
    // The two places above are the only ones filled: the 9 of "fish" and the 7 of slot_two at a
    // bet of 200 match no place and are dropped without disturbing the entries after them.
    EXPECT_EQ(std::count_if(lobby.shownPotValues.begin(), lobby.shownPotValues.end(), [](int v) { return v != 0; }), 2);
    driver.Advance(1.5 + 1.1); // the longest delay, then the count
    EXPECT_EQ(Pot(5), "2,610,000");
    EXPECT_EQ(Pot(23), "16,400,000");
    EXPECT_EQ(lobby.lobbyPotText[5]->GetNode().Rect().LocalScale().x, 1);
}

TEST_F(LobbyControlTests, APotThatChangesDuringItsCountUpCountsAgainFromThePreviousTarget) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    PushAndSync(PotPush({{"slot_one", {{100, 1000}}}}));
    // A label is enlarged to 1.2 while it counts and returns to 1 afterwards, so its scale shows
    // from outside that a count-up is running.
    auto counting = [&] { return lobby.lobbyPotText[0]->GetNode().Rect().LocalScale().x == 1.2f; };
    // The count-up starts after a delay of up to 1.5 seconds, so the loop steps frame by frame
    // until it begins, and gives up after 120 frames instead of hanging.
    for (int frame = 0; frame < 120 && !counting(); ++frame) {
        driver.Frames(1);
    }
    ASSERT_TRUE(counting()) << "the first count-up runs, from 0";
    // This push must land while the first count is still running. The target moves from 1000 to
    // 5000 at once, and the label has to end on 5,000 at normal scale, not on the older target.
    PushAndSync(PotPush({{"slot_one", {{100, 5000}}}}));
    EXPECT_EQ(lobby.shownPotValues[0], 5000);
    driver.Advance(1.5 + 1.1);
    EXPECT_EQ(Pot(0), "5,000");
    EXPECT_EQ(lobby.lobbyPotText[0]->GetNode().Rect().LocalScale().x, 1);
}

TEST_F(LobbyControlTests, APotListCutShortChangesNothing) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    // Announces two games but ends after slot_two's bet, with the pot missing. The pair 100 and
    // 700 of slot_one is complete and still must not be applied: a list counts as a whole or not
    // at all.
    Frame cut(Code("MINIGAME.POT_CHANGED"));
    cut.Byte(0).Byte(2).Unicode("slot_one").Byte(1).Int(100).Int(700).Unicode("slot_two").Byte(1).Int(100);
    PushAndSync(cut);
    EXPECT_EQ(lobby.shownPotValues[0], 0);
    PushAndSync(PotPush({{"slot_one", {{100, 700}}}}));
    EXPECT_EQ(lobby.shownPotValues[0], 700) << "the next list is read as usual";
}

TEST_F(LobbyControlTests, SceneGamesLoadTheirSceneAFrameLater) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    auto loader = shell::QJSceneManager::SceneManager::Instance();

    // The call only starts the change. The loader still names Lobby right after it, names
    // sceneLoading one frame on, and Dragon becomes active once loading is through.
    lobby.EnterGame("Bird");
    EXPECT_EQ(loader->CurrentScene, "Lobby");
    driver.Frames(1);
    EXPECT_EQ(loader->CurrentScene, "sceneLoading");
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == "Dragon"; }));
}

TEST_F(LobbyControlTests, EnteringAGameStopsTheRunningCountUps) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    PushAndSync(PotPush({{"slot_one", {{100, 1000}}}}));
    lobby.ProcessEnterGame(shell::SceneId::GamePlay); // a scene no road loads: the lobby stays
    // Three seconds exceed the longest delay of 1.5 plus the 1.1 allowed for counting, so a
    // count-up still alive would have reached 1,000 by now. Only the label is held back; the
    // stored target stays at 1000.
    driver.Advance(3);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Lobby");
    EXPECT_NE(Pot(0), "1,000");
    EXPECT_EQ(lobby.shownPotValues[0], 1000);
}

TEST_F(LobbyControlTests, AnyOtherGameCodeSaysTheFeatureIsInDevelopment) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    lobby.EnterGame("xeng");
    driver.Advance(1);
    // This notice appears on the child notification, whereas the coming-soon text of the menu
    // tiles uses the ordinary one.
    EXPECT_EQ(driver.Text(kChildNotice), "Tính năng đang phát triển.");
    EXPECT_EQ(shell::QJSceneManager::SceneManager::Instance()->CurrentScene, "Lobby");
}

TEST_F(LobbyControlTests, TheChartMovesThePanelsOutShowsItselfAndMovesThemBack) {
    Connect();
    ScriptLobby();
    LobbyControl& lobby = EnterLobby();
    engine::Node& chart = *Overlay().loadingGojList[shell::LoadingControl::kTopPlayerPanel];
    lobby.OpenChart(true);
    driver.Advance(0.6);
    // Target positions in the order of lobbyRtfListl; 0.6 seconds is enough for all four panels to
    // arrive.
    const engine::Vec2 open[] = {{0, 160}, {0, -160}, {0, 220}, {-2700, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lobby.lobbyRtfListl[i]->Rect().AnchoredPosition(), open[i]) << i;
    }
    EXPECT_TRUE(chart.ActiveSelf());

    lobby.OpenChart(false);
    driver.Advance(0.6);
    // The first panel rests at -10 and not at 0, so sending every panel to the origin would not
    // pass.
    const engine::Vec2 closed[] = {{0, -10}, {0, 0}, {0, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lobby.lobbyRtfListl[i]->Rect().AnchoredPosition(), closed[i]) << i;
    }
}

} // namespace
} // namespace lobbytest
