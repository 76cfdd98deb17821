/*
 * Types into the search, feedback and report forms, presses their buttons and checks both sides:
 * the frames that reach the scripted server and the messages and fields the player sees
 * afterwards. The search and feedback forms are popups of the manager, while the report form is
 * built on a panel of its own and shown by a direct call. The forms differ in what they do with
 * empty input, when they clear their field and when they close, and the tests pin down those
 * differences.
 */
#include "core/services/EventBusShortcuts.h"
#include "lobby/social/ModuleUIFeedBack.h"
#include "lobby/social/ModuleUISearchPlayer.h"
#include "lobby/social/ReportPlayerUIControl.h"
#include "lobby/social/SocialFormsPrefab.h"
#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupStyle.h"
#include "tests/lobby/social/MailFixture.h"

#include <any>
#include <string>
#include <vector>

namespace {

using shell::PopupType;
using socialtest::Code;
using socialtest::Frame;
using socialtest::FrameReader;

constexpr const char* kToast = "PopupManager/Toast/Board/Text";
constexpr const char* kNotice = "PopupManager/Notification/Board/Content";
constexpr const char* kAlert = "PopupManager/ChildNotification/Board/Content";
constexpr const char* kSearch = "PopupManager/SearchPlayer/Board/";
constexpr const char* kFeedBack = "PopupManager/FeedBack/Board/";
// Has no slash at the end because it is used both as the list itself and, with "/0" or "/1" added,
// as the path of a row.
const std::string kFound = std::string(kSearch) + "Players/Scroll View/Content";
// Stands for the coin transfer, which takes the searched name.
class NameListener : public engine::Component {};

// A little longer than the closing animation, so that a popup closed just before is inactive once
// this time has passed.
constexpr double kBoardClosed = shell::popupstyle::kBoardSeconds + 0.05;

// The search and feedback popups in the popup manager over the overlay, and a report form on a profile-like
// panel of its own, on the scripted server.
class SocialFormsTests : public socialtest::SocialFixture {
protected:
    SocialFormsTests() {
        lobby::RegisterMailAndFormPopups();
        LoadOverlay();
        Popups();
        // The report form needs a parent with a canvas, so a bare root takes the place of the
        // profile popup it normally sits on.
        engine::Node& profile = engine::CreateRoot("Profile");
        profile.AddComponent<ui::Canvas>();
        profile.Rect().Stretch();
        report = &lobby::BuildReportPlayerPanel(profile);
        driver.Frames(1);
    }

    // Types a name and searches; the server answers with `players`.
    void Search(const std::string& name, std::vector<socialtest::PlayerRowData> players) {
        // The search popup must already be open, since the name is typed into its field. The
        // players are captured by copy, as the server writes the reply later.
        server.Expect(Code("FRIEND.LIST")).Reply([=](Frame& f) { socialtest::WritePlayers(f, players); });
        const std::size_t before = server.Received().size();
        driver.Type(std::string(kSearch) + "InputName", name);
        driver.Click(std::string(kSearch) + "ButtonSearch");
        ASSERT_TRUE(server.WaitForFrames(before + 1));
        ASSERT_TRUE(Sync());
    }
    std::size_t RowsShown() const {
        std::size_t shown = 0;
        const engine::Node& list = driver.Get(kFound);
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            // Inactive children stay in the list without being on show, so the plain child count
            // would be too high.
            shown += list.Child(i)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    lobby::ReportPlayerUIControl* report = nullptr;
};

TEST_F(SocialFormsTests, SearchingWithoutANameSendsNothingAndSaysSo) {
    Connect();
    Popups().ShowPopup(PopupType::SearchPlayer);
    driver.Click(std::string(kSearch) + "ButtonSearch");
    driver.Frames(1);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(driver.Text(kToast), shell::Localize::GetLocalizedString("player_name_not_empty"));
}

TEST_F(SocialFormsTests, ASearchWithoutPlayersNamesTheTypedName) {
    Connect();
    Popups().ShowPopup(PopupType::SearchPlayer);
    Search("khong_co", {});
    FrameReader sent = Sent("FRIEND.LIST")[0];
    // The request is the byte 0, the typed name and the short 1, with nothing behind.
    EXPECT_EQ(sent.Byte(), 0);
    EXPECT_EQ(sent.Unicode(), "khong_co");
    EXPECT_EQ(sent.Short(), 1);
    EXPECT_EQ(sent.Remaining(), 0u);
    EXPECT_EQ(driver.Text(kToast), "Không tồn tại tài khoản khong_co");
    EXPECT_EQ(RowsShown(), 0u);
}

TEST_F(SocialFormsTests, EveryFoundPlayerShowsAndTheChosenNameReachesItsListenerAsShown) {
    Connect();
    std::vector<std::string> heard;
    engine::Node& transfer = engine::CreateRoot("Transfer");
    auto& listener = transfer.AddComponent<NameListener>();
    // The event carries its value as std::any. The cast throws if the sender puts in anything but
    // a std::string.
    core::EventBusShortcuts::RegisterListener(
        listener, core::UiEventId::PlayerNameSearched,
        [&](engine::Component*, const std::any& name) { heard.push_back(std::any_cast<std::string>(name)); });
    Popups().ShowPopup(PopupType::SearchPlayer);
    std::vector<socialtest::PlayerRowData> players = socialtest::Players(12);
    players[1].name = "<b>tuan</b>";
    Search("p", players);
    // The same search again must replace the rows and not add to them: 12 stay on show, not 24.
    Search("p", players);
    EXPECT_EQ(RowsShown(), 12u) << "every row of the reply, once";
    EXPECT_EQ(driver.Text(kFound + "/0/Online"), "Online");
    EXPECT_EQ(driver.Text(kFound + "/1/Online"), "Offline");
    EXPECT_EQ(driver.Get(kFound + "/1/PlayerName").Get<ui::Text>().PlainText(), "<b>tuan</b>");

    driver.Click(kFound + "/1");
    // One click is heard once, with the tags still in the name, so the listener gets the text the
    // row showed.
    EXPECT_EQ(heard, (std::vector<std::string>{"<b>tuan</b>"}));
    driver.Advance(kBoardClosed);
    EXPECT_FALSE(driver.IsActive("PopupManager/SearchPlayer"));
    // Closing gives the rows back to their pool and empties the name field, so the next open
    // starts without old results.
    EXPECT_EQ(SpawnedIn("SearchPlayerPanel"), 0u);
    EXPECT_EQ(driver.Component<ui::InputField>(std::string(kSearch) + "InputName").GetText(), "");
}

TEST_F(SocialFormsTests, AReportGoesOutWithThePlayersIdNameAndReasonBlanksIncluded) {
    Connect();
    report->Show(4242, "binh");
    EXPECT_TRUE(driver.IsActive("Profile/ReportPlayerPanel"));
    // The reason is still empty, so this press only brings up the toast and the form stays open
    // for the second try.
    driver.Click("Profile/ReportPlayerPanel/Board/ButtonConfirm");
    driver.Frames(1);
    EXPECT_EQ(driver.Text(kToast), "Chưa nhập lý do tố cáo!");
    EXPECT_TRUE(server.Received().empty());

    server.Expect(Code("REPORT_ABUSE")).Reply();
    // Three blanks count as a reason. They are sent as they are, neither trimmed nor refused,
    // unlike the empty text above.
    driver.Type("Profile/ReportPlayerPanel/Board/InputReason", "   ");
    driver.Click("Profile/ReportPlayerPanel/Board/ButtonConfirm");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    FrameReader sent = Sent("REPORT_ABUSE")[0];
    EXPECT_EQ(sent.Long(), 4242);
    EXPECT_EQ(sent.Ascii(), "binh");
    EXPECT_EQ(sent.Unicode(), "   ");
    EXPECT_EQ(sent.Remaining(), 0u);
    ASSERT_TRUE(Until([&] { return driver.IsActive(kNotice); }));
    EXPECT_EQ(driver.Text(kNotice), lobby::ReportPlayerUIControl::kReportSent);
    driver.Advance(kBoardClosed);
    EXPECT_FALSE(driver.IsActive("Profile/ReportPlayerPanel"));
    // An accepted report clears the reason as the form closes. A refused one keeps both, so the
    // player can send it again without typing.
    EXPECT_EQ(report->reportIPField->GetText(), "");
}

TEST_F(SocialFormsTests, ARefusedReportKeepsTheFormAndItsReason) {
    Connect();
    report->Show(7, "an");
    server.Expect(Code("REPORT_ABUSE")).ReplyError("Bạn đã tố cáo người này");
    driver.Type("Profile/ReportPlayerPanel/Board/InputReason", "spam");
    driver.Click("Profile/ReportPlayerPanel/Board/ButtonConfirm");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    driver.Advance(kBoardClosed);
    EXPECT_TRUE(driver.IsActive("Profile/ReportPlayerPanel"));
    EXPECT_EQ(report->reportIPField->GetText(), "spam");
}

TEST_F(SocialFormsTests, FeedbackGoesOutAsTypedAndTheThanksShowOnceThePopupHasClosed) {
    Connect();
    Popups().ShowPopup(PopupType::FeedBack);
    EXPECT_FALSE(shell::LoadingControl::instance->miniGameButton->ActiveSelf());
    driver.Click(std::string(kFeedBack) + "ButtonSend");
    driver.Frames(1);
    EXPECT_TRUE(server.Received().empty()) << "an empty text does nothing";
    // Unlike the search and the report, an empty feedback shows no message at all.
    EXPECT_FALSE(driver.IsActive(kToast));

    server.Expect(Code("FEEDBACK")).Reply();
    driver.Type(std::string(kFeedBack) + "InputFeedBack", "  ");
    driver.Click(std::string(kFeedBack) + "ButtonSend");
    // The field is emptied by the press itself, before the server's answer is waited for.
    EXPECT_EQ(driver.Component<ui::InputField>(std::string(kFeedBack) + "InputFeedBack").GetText(), "");
    ASSERT_TRUE(server.WaitForFrames(1));
    ASSERT_TRUE(Sync());
    FrameReader sent = Sent("FEEDBACK")[0];
    EXPECT_EQ(sent.Unicode(), "  ");
    EXPECT_EQ(sent.Remaining(), 0u);
    // The answer has been handled by now, but the thanks are held back until the popup is gone.
    // The mini game button returns at that point too.
    EXPECT_FALSE(driver.IsActive(kAlert)) << "not before the popup has closed";
    driver.Advance(kBoardClosed);
    EXPECT_FALSE(driver.IsActive("PopupManager/FeedBack"));
    EXPECT_TRUE(shell::LoadingControl::instance->miniGameButton->ActiveSelf());
    ASSERT_TRUE(Until([&] { return driver.IsActive(kAlert); }));
    EXPECT_EQ(driver.Text(kAlert), shell::Localize::GetLocalizedString("receive_feedback"));
}

TEST_F(SocialFormsTests, WithoutAConnectionFeedbackIsClearedAndNothingIsSent) {
    Popups().ShowPopup(PopupType::FeedBack);
    driver.Type(std::string(kFeedBack) + "InputFeedBack", "góp ý");
    driver.Click(std::string(kFeedBack) + "ButtonSend");
    // The typed text is lost although nothing was sent, and the popup stays open because no answer
    // comes to close it.
    EXPECT_EQ(driver.Component<ui::InputField>(std::string(kFeedBack) + "InputFeedBack").GetText(), "");
    EXPECT_TRUE(driver.IsActive("PopupManager/FeedBack"));
    EXPECT_TRUE(server.Received().empty());
}

} // namespace
