/*
 * Opens the player's own profile and another player's profile in the popup manager, against a
 * server whose replies are scripted before the popup asks for them. A test opens a popup, waits
 * for its request to arrive and its reply to be handled, then checks the texts and buttons by
 * path, the static session state, and the frames the server received. The own profile writes its
 * reply into the session, while the other player's must leave the session as it was. Closing
 * matters as much as opening, since one popup instance is shown again and again.
 */
#include "lobby/social/ModuleUIOtherPlayerInfo.h"
#include "lobby/social/ModuleUIPlayerInfo.h"
#include "lobby/social/ProfilePopupsPrefab.h"
#include "lobby/social/ReportPlayerUIControl.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "shell/overlay/BalanceManager.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/BoardPopup.h"
#include "shell/ui/PopupStyle.h"
#include "tests/lobby/social/SocialFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;
using socialtest::FrameReader;

constexpr const char* kOwn = "PopupManager/PlayerProfile";
constexpr const char* kOwnBoard = "PopupManager/PlayerProfile/Board/";
constexpr const char* kOther = "PopupManager/AnotherPlayerInfo";
constexpr const char* kOtherBoard = "PopupManager/AnotherPlayerInfo/Board/";
// The session's user id, which the own profile sends in its request, shows as the uid and uses to
// choose the avatar.
constexpr std::int64_t kOwnId = 100002;

// A stand-in of a popup the profile leads to: it only opens and closes.
std::unique_ptr<engine::Node> StandIn(PopupType type, const char* name) {
    auto root = engine::Node::Create(name);
    auto& popup = root->AddComponent<shell::BoardPopup>();
    popup.Type = type;
    popup.Container = root.get();
    return root;
}

// The profile popups and the history under the popup manager, with the overlay, on the scripted server.
class PlayerProfileTests : public socialtest::SocialFixture {
protected:
    PlayerProfileTests() {
        // The base fixture's constructor has just cleared the templates, so they are registered
        // anew for each test, and before Popups() initialises the manager.
        lobby::RegisterProfilePopups();
        shell::RegisterPopupTemplate(shell::PopupList::Kept, "Popups/ChangePassword",
                                     [] { return StandIn(PopupType::ChangePassword, "ChangePassword"); });
        shell::RegisterPopupTemplate(shell::PopupList::Kept, "Popups/AuthenPhone",
                                     [] { return StandIn(PopupType::AuthenPhone, "AuthenPhone"); });
        core::SessionState::UserId = kOwnId;
        LoadOverlay();
        Popups();
    }

    static auto Profile(std::string name, std::int64_t chips, std::string phone = "", int vip = 0, int gift = 0) {
        // Writes the reply's fields in the order the profiles read them. The values are captured
        // by copy because the server calls this later, when the arguments of Profile are gone.
        return [=](Frame& f) { f.Ascii(name).Long(chips).Ascii(phone).Int(vip).Byte(gift); };
    }
    // Opens a popup and waits for its reply to be handled.
    void OpenOnServer(PopupType type, shell::BoxedValues args = {}) {
        // Counted before the popup is shown. Taken afterwards, the count might already include the
        // new request, and the wait would be for one frame too many. The helper needs a connection
        // and a popup that sends a request on opening; without either the wait fails. A failed
        // ASSERT leaves only this helper, not the test that called it.
        const std::size_t before = server.Received().size();
        Popups().ShowPopup(type, args);
        ASSERT_TRUE(server.WaitForFrames(before + 1));
        ASSERT_TRUE(Sync());
        driver.Advance(shell::popupstyle::kBoardSeconds);
    }
    void CloseAndWait(PopupType type) {
        Popups().GetPopup(type)->Close();
        // The extra 0.05 seconds carry the clock past the end of the closing animation, after
        // which the popup is inactive and its texts are cleared.
        driver.Advance(shell::popupstyle::kBoardSeconds + 0.05);
    }
    static void ExpectProfileRequestOf(FrameReader frame, std::int64_t id) {
        // The request is the player's id, the byte 15 and an empty string. The last check makes a
        // field added behind them fail as well.
        EXPECT_EQ(frame.Long(), id);
        EXPECT_EQ(frame.Byte(), 15);
        EXPECT_EQ(frame.Ascii(), "");
        EXPECT_EQ(frame.Remaining(), 0u);
    }
    bool MiniGameButtonShown() { return shell::LoadingControl::instance->miniGameButton->ActiveSelf(); }
    // The avatar is set as an override on the image, so the image's base sprite would not tell
    // which player's picture is on show.
    std::string Avatar(const std::string& path) { return driver.Component<ui::Image>(path).OverrideSpriteName(); }
};

TEST_F(PlayerProfileTests, TheOwnProfileOffersPhoneActivationOrThePasswordChangeByItsNumber) {
    struct Case {
        const char* phone;
        const char* shown;
        bool activation;
    };
    // Both replies are queued up front and used in order: the first open gets the empty phone
    // number, the second gets 0912345678.
    for (Case c : {Case{"", "Chưa xác thực", true}, Case{"0912345678", "0912345678", false}}) {
        server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("khach_demo", 25000000, c.phone, 150, 0));
    }
    Connect();
    for (Case c : {Case{"", "Chưa xác thực", true}, Case{"0912345678", "0912345678", false}}) {
        OpenOnServer(PopupType::PlayerProfile);
        // An empty number shows the "not verified" text and the activation button. A known number
        // shows itself and the password button, so exactly one of the two buttons is offered each
        // time.
        EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "phoneNumberStrip/phoneNumber"), c.shown);
        EXPECT_EQ(driver.IsActive(std::string(kOwnBoard) + "updatePhoneBtn"), c.activation) << c.phone;
        EXPECT_EQ(driver.IsActive(std::string(kOwnBoard) + "changePassBtn"), !c.activation) << c.phone;
        EXPECT_EQ(core::SessionState::PhoneNumber, c.phone);
        CloseAndWait(PopupType::PlayerProfile);
    }
    for (FrameReader frame : Sent("PLAYER_PROFILE")) {
        ExpectProfileRequestOf(frame, kOwnId);
    }
}

TEST_F(PlayerProfileTests, TheOwnProfileRefreshesTheSessionAndItsGoldFollowsTheCountedBalance) {
    server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("khach_demo", 25000000, "", 150, 1));
    Connect();
    OpenOnServer(PopupType::PlayerProfile);
    // The mini game button is hidden for as long as the profile is open and comes back once it has
    // closed, as the end of this test checks.
    EXPECT_FALSE(MiniGameButtonShown());
    EXPECT_EQ(core::SessionState::UserName, "khach_demo");
    EXPECT_EQ(core::SessionState::Chip, 25000000);
    EXPECT_EQ(core::SessionState::VipPoints, 150);
    EXPECT_TRUE(core::SessionState::NewbieGiftAvailable);
    EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "accountNameStrip/accountName"), "khach_demo");
    EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "uidValueStrip/uidValue"), "100002");
    EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "vipPointStrip/vipPoint"), "150");
    EXPECT_EQ(Avatar(std::string(kOwnBoard) + "avatarRing/avatar"),
              shell::LoadingControl::instance->GetAvatarImage(kOwnId));

    // Each frame the Gold shows the balance the coin displays count towards.
    shell::BalanceManager::OnLoginUpdateCurrentCoin();
    // The text is refreshed by the frame, not by the call above it, so one frame has to pass
    // before it is read.
    driver.Frames(1);
    EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "goldValueStrip/goldValue"), "25,000,000");
    // No reply arrives for this change. The open popup still goes from 25,000,000 to 1,500, which
    // shows that the text follows the balance manager and not the profile reply.
    core::SessionState::Chip = 1500;
    shell::BalanceManager::OnLoginUpdateCurrentCoin();
    driver.Frames(1);
    EXPECT_EQ(driver.Text(std::string(kOwnBoard) + "goldValueStrip/goldValue"), "1,500");

    CloseAndWait(PopupType::PlayerProfile);
    EXPECT_FALSE(driver.IsActive(kOwn));
    EXPECT_TRUE(MiniGameButtonShown());
}

TEST_F(PlayerProfileTests, TheNewbieGiftButtonFollowsTheProfileOnlyWhileTheLobbyIsCurrent) {
    // The scene manager's template has to be registered before its instance is asked for in the
    // next line.
    shell::RegisterSceneManagerTemplate();
    auto loader = shell::QJSceneManager::SceneManager::Instance();
    engine::Node& lobby = engine::CreateRoot("LobbyRoot");
    auto& menu = lobby.AddComponent<shell::MainMenuCanvas>();
    menu.newbieGiftButton = lobby.CreateChild("ButtonNewbieGift");
    lobby.AddComponent<shell::SceneMain>().mainMenuCanvas = menu;
    server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("an", 1, "", 0, 1));
    server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("an", 1, "", 0, 0));
    Connect();

    loader->CurrentScene = "TLMN";
    // The button starts opposite to what the reply would make of it. The reply's gift byte is 1
    // and would show the button, so its staying hidden proves that the reply was ignored outside
    // the lobby.
    menu.newbieGiftButton->SetActive(false);
    OpenOnServer(PopupType::PlayerProfile);
    EXPECT_FALSE(menu.newbieGiftButton->ActiveSelf()) << "not in the lobby";
    CloseAndWait(PopupType::PlayerProfile);

    loader->CurrentScene = "Lobby";
    // Here the gift byte is 0 and the button starts shown, so only a reply that is applied can
    // hide it.
    menu.newbieGiftButton->SetActive(true);
    OpenOnServer(PopupType::PlayerProfile);
    EXPECT_FALSE(menu.newbieGiftButton->ActiveSelf()) << "the gift was taken";
}

TEST_F(PlayerProfileTests, TheOwnProfileButtonsOpenTheirPopups) {
    Connect();
    // The phone number must not be empty, or the profile would offer the activation button in
    // place of changePassBtn. The profile is opened once per button, so the reply is scripted for
    // every request.
    server.Always(Code("PLAYER_PROFILE")).Reply(Profile("an", 1, "0912", 0, 0));
    server.Always(Code("MATCH.HISTORY")).Reply([](Frame& f) { f.Byte(0).Unicode("").Unicode(""); });
    const std::pair<const char*, PopupType> buttons[] = {{"changePassBtn", PopupType::ChangePassword},
                                                         {"historyBtn", PopupType::GameHistory}};
    for (auto [button, type] : buttons) {
        OpenOnServer(PopupType::PlayerProfile);
        driver.Click(std::string(kOwnBoard) + button);
        EXPECT_TRUE(Popups().GetPopup(type)->IsShown()) << button;
        Popups().GetPopup(type)->Close();
        CloseAndWait(PopupType::PlayerProfile);
    }
    ASSERT_TRUE(server.WaitForFrames(3));
    EXPECT_THAT(SentNames(), testing::ElementsAre("PLAYER_PROFILE", "PLAYER_PROFILE", "MATCH.HISTORY"));
}

TEST_F(PlayerProfileTests, AnotherPlayersProfileShowsNameAndBalanceAndLeavesTheSessionAlone) {
    core::SessionState::UserName = "khach_demo";
    struct Case {
        std::int64_t chips;
        const char* shown;
    };
    const Case cases[] = {{1234567, "1,234,567"}, {999, "999"}, {0, "0"}};
    for (const Case& c : cases) {
        // The phone number, VIP points and gift flag are filled in on purpose: they belong to the
        // other player and must not reach the session.
        server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("binh", c.chips, "0912", 9, 1));
    }
    Connect();
    for (const Case& c : cases) {
        // std::any keeps the exact type it is given. A bare 77 would be stored as an int, so the
        // id is spelled out as std::int64_t.
        OpenOnServer(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{77})});
        EXPECT_EQ(driver.Text(std::string(kOtherBoard) + "balanceTxt"), c.shown);
        CloseAndWait(PopupType::AnotherPlayerInfo);
    }
    // No reply is scripted for this fourth open, so what shows is what the last close left behind.
    // The avatar checked at the end therefore comes from the id alone.
    Popups().ShowPopup(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{77})});
    // The name shows as the player typed it: its markup styles nothing.
    const auto& name = driver.Component<ui::Text>(std::string(kOtherBoard) + "playerNameTxt");
    EXPECT_EQ(name.PlainText(), "") << "cleared when the last close ended";
    ASSERT_TRUE(server.WaitForFrames(4));
    auto frames = Sent("PLAYER_PROFILE");
    ASSERT_EQ(frames.size(), 4u);
    for (FrameReader frame : frames) {
        ExpectProfileRequestOf(frame, 77);
    }
    EXPECT_EQ(core::SessionState::UserName, "khach_demo");
    EXPECT_EQ(Avatar(std::string(kOtherBoard) + "avatarImgRing/avatarImg"),
              shell::LoadingControl::instance->GetAvatarImage(77));
}

TEST_F(PlayerProfileTests, ANameWithMarkupShowsAsTypedAndIsKickedAsSent) {
    server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("<b>binh</b>", 5));
    server.Expect(Code("KICK_PLAYER")).Reply();
    Connect();
    OpenOnServer(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{5})});
    const auto& name = driver.Component<ui::Text>(std::string(kOtherBoard) + "playerNameTxt");
    EXPECT_EQ(name.PlainText(), "<b>binh</b>");

    driver.Click(std::string(kOtherBoard) + "ButtonKick");
    ASSERT_TRUE(server.WaitForFrames(2));
    ASSERT_TRUE(Sync());
    auto kicks = Sent("KICK_PLAYER");
    ASSERT_EQ(kicks.size(), 1u);
    // The kick names the player by the name from the reply, with its tags untouched, and carries
    // nothing else.
    EXPECT_EQ(kicks[0].Ascii(), "<b>binh</b>");
    EXPECT_EQ(kicks[0].Remaining(), 0u);
    // The popup closes by itself after the server's answer, so the test only lets the closing
    // animation run out.
    driver.Advance(shell::popupstyle::kBoardSeconds + 0.05);
    EXPECT_FALSE(driver.IsActive(kOther)) << "a kick that went through closes the profile";
    EXPECT_EQ(driver.Text(std::string(kOtherBoard) + "playerNameTxt"), "");
    EXPECT_EQ(driver.Text(std::string(kOtherBoard) + "balanceTxt"), "");
    EXPECT_TRUE(MiniGameButtonShown());
}

TEST_F(PlayerProfileTests, ARefusedKickLeavesTheProfileOpen) {
    server.Expect(Code("PLAYER_PROFILE")).Reply(Profile("binh", 5));
    server.Expect(Code("KICK_PLAYER")).ReplyError("Bạn không phải chủ bàn");
    Connect();
    OpenOnServer(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{5})});
    driver.Click(std::string(kOtherBoard) + "ButtonKick");
    ASSERT_TRUE(server.WaitForFrames(2));
    ASSERT_TRUE(Sync());
    // Gives a close started by the error time to show itself before the popup is checked.
    driver.Advance(0.5);
    EXPECT_TRUE(driver.IsActive(kOther));
    EXPECT_EQ(driver.Text(std::string(kOtherBoard) + "playerNameTxt"), "binh");
}

TEST_F(PlayerProfileTests, AKickBeforeTheProfileHasComeSendsNothing) {
    server.Expect(Code("PLAYER_PROFILE")).NoAnswer();
    Connect();
    Popups().ShowPopup(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{5})});
    ASSERT_TRUE(server.WaitForFrames(1));
    driver.Advance(0.5);
    // The busy overlay stands in front of the button while the profile is awaited, so the press comes from code.
    dynamic_cast<lobby::ModuleUIOtherPlayerInfo&>(*Popups().GetPopup(PopupType::AnotherPlayerInfo)).OnClickKickPlayer();
    // No frame is expected, so there is no count to wait for. Syncing with the server takes the
    // place of that wait before the list is read.
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("KICK_PLAYER").empty()) << "an empty name names nobody";
}

TEST_F(PlayerProfileTests, WithoutAConnectionTheProfilesOpenWithTheirAvatarAndSendNothing) {
    // Shown directly and not through OpenOnServer, which would wait for a request that cannot
    // arrive without a connection.
    Popups().ShowPopup(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{8})});
    driver.Advance(0.5);
    EXPECT_TRUE(driver.IsActive(kOther));
    EXPECT_EQ(driver.Text(std::string(kOtherBoard) + "playerNameTxt"), "");
    EXPECT_EQ(Avatar(std::string(kOtherBoard) + "avatarImgRing/avatarImg"),
              shell::LoadingControl::instance->GetAvatarImage(8));
    // The name is still empty and there is no connection, so this press must send nothing either.
    // The count at the end covers it.
    driver.Click(std::string(kOtherBoard) + "ButtonKick");
    CloseAndWait(PopupType::AnotherPlayerInfo);
    Popups().ShowPopup(PopupType::PlayerProfile);
    driver.Advance(0.5);
    EXPECT_TRUE(driver.IsActive(kOwn));
    EXPECT_EQ(server.Received().size(), 0u);
}

TEST_F(PlayerProfileTests, AnOpenWithoutThePlayersIdAsksForNobody) {
    Connect();
    // One open has no arguments, the other has a string where the id belongs. The text "5" is not
    // converted to the id 5: the popup opens and sends no request.
    for (const shell::BoxedValues& args : {shell::BoxedValues{}, shell::BoxedValues{std::any(std::string("5"))}}) {
        Popups().ShowPopup(PopupType::AnotherPlayerInfo, args);
        driver.Advance(0.5);
        EXPECT_TRUE(driver.IsActive(kOther));
        CloseAndWait(PopupType::AnotherPlayerInfo);
    }
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Sent("PLAYER_PROFILE").empty());
}

TEST_F(PlayerProfileTests, TheReportFormIsShownWithThePlayersIdAndNameAndHiddenAtTheNextOpen) {
    server.Always(Code("PLAYER_PROFILE")).Reply(Profile("binh", 5));
    Connect();
    OpenOnServer(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{42})});
    driver.Click(std::string(kOtherBoard) + "ButtonReport");
    constexpr const char* kForm = "PopupManager/AnotherPlayerInfo/ReportPlayerPanel";
    EXPECT_TRUE(driver.IsActive(kForm));
    const auto& form = driver.Component<lobby::ReportPlayerUIControl>(kForm);
    // The id comes from the argument the popup was opened with, the name from the server's reply.
    EXPECT_EQ(form.PlayerId, 42);
    EXPECT_EQ(form.PlayerName, "binh");
    CloseAndWait(PopupType::AnotherPlayerInfo);
    // The form was still up when the profile closed. Opening for another player must hide it, or
    // it would stand there with the id 42 while the profile shows 43.
    OpenOnServer(PopupType::AnotherPlayerInfo, {std::any(std::int64_t{43})});
    EXPECT_FALSE(driver.IsActive(kForm));
}

TEST_F(PlayerProfileTests, AShortProfileReplyChangesNothing) {
    core::SessionState::UserName = "khach_demo";
    // The reply ends after the balance, without phone, VIP points and gift. The name "moi" could
    // be read, yet the session keeps the old one, so a reply that breaks off is not applied in
    // part.
    server.Expect(Code("PLAYER_PROFILE")).Reply([](Frame& f) { f.Ascii("moi").Long(5); });
    Connect();
    OpenOnServer(PopupType::PlayerProfile);
    EXPECT_EQ(core::SessionState::UserName, "khach_demo");
    EXPECT_TRUE(driver.IsActive(kOwn));
}

} // namespace
