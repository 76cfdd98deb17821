/*
 * Drives the lobby's menu, mostly by simulated clicks, and checks what each one leads to: a popup,
 * a notice, a scene change or another set of visible game groups. The fixture's constructor
 * connects to the scripted server and sets its answers, so a test only has to call EnterLobby
 * before it clicks. Popups are recording ones whose opened, closed and lastArgs are read back. The
 * tip banner tests load small scenes of their own, but enter the lobby first because they also
 * look at the overlay.
 */
#include "tests/lobby/lobby/LobbyFixture.h"

#include "lobby/lobby/EnterGameControl.h"
#include "lobby/lobby/LobbySceneParts.h"
#include "lobby/lobby/SortLobbyElement.h"
#include "platform/ui/Text.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/AnimatorUGUIPanel.h"
#include "shell/ui/DataIndex.h"
#include "shell/ui/PanelUGUIControl.h"

#include <gmock/gmock.h>

#include <any>

namespace lobbytest {
namespace {

using core::SessionState;
using shell::PopupType;

constexpr const char* kMenu = "Canvas/MainMenuCanvas";

// Adds nothing to its base; the window type set on the instance is all that the panel stack test
// needs.
class PlainPanel : public shell::AnimatorUGUIPanel {};

class GameEntryTests : public LobbyFixture {
protected:
    GameEntryTests() {
        Connect();
        // The special day of 1 replaces the fixture's default of 0, and the default profile grants
        // the newbie gift. With these answers the lobby shows ButtonSpecialEvent and
        // ButtonNewbieGift, which the button test clicks.
        ScriptLobby(Profile{}, 2, 1);
    }
    // Gives the popups half a second of driver time to close before the next click.
    void CloseEverything() {
        Manager().CloseAllPopups();
        driver.Advance(0.5);
    }
    // Lists the active groups in the fixed order of this loop, whatever their order in the tree,
    // so callers can compare with ElementsAre.
    std::vector<std::string> ShownGroups() {
        std::vector<std::string> shown;
        for (const char* group : {"SlotGames", "CardGames", "MiniGames"}) {
            if (driver.IsActive(std::string(kGames) + "/Content/" + group)) {
                shown.emplace_back(group);
            }
        }
        return shown;
    }
};

TEST_F(GameEntryTests, EachButtonOpensItsPopupWithTheClickSound) {
    const struct {
        const char* path;
        PopupType type;
    } buttons[] = {
        {"TopBar/AvatarElement", PopupType::PlayerProfile},
        {"TopBar/ButtonEvent", PopupType::Event},
        {"TopBar/ButtonMail", PopupType::MailBox},
        {"TopBar/ButtonQuestion", PopupType::FeedBack},
        {"TopBar/ButtonSetting", PopupType::Setting},
        {"BottomPanel/BottomBar/Buttons/ButtonDailyBonus", PopupType::Attendance},
        {"BottomPanel/BottomBar/Buttons/ButtonNewbieGift", PopupType::NewbieReward},
        {"BottomPanel/BottomBar/Buttons/ButtonSpecialEvent", PopupType::SpecialEvent},
        {"GameMenu/Games/Content/MiniGames/ButtonTaiXiu", PopupType::TaiXiu},
        {"GameMenu/Games/Content/MiniGames/ButtonBauCua", PopupType::BauCua},
        {"GameMenu/Games/Content/MiniGames/ButtonMiniPoker", PopupType::MiniPoker},
        {"GameMenu/Games/Content/MiniGames/ButtonDaoMo", PopupType::DaoMo},
        {"GameMenu/Games/Content/MiniGames/ButtonHaiTac", PopupType::HaiTac},
    };
    EnterLobby();
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.path);
        // The recorder keeps counting through the loop, so each button is checked by a difference
        // of one and not by a total.
        const size_t clicks = Played(shell::SoundType::ClickButton);
        driver.Click(std::string(kMenu) + "/" + button.path);
        // The counters run on for the whole test. Exactly 1 holds because no popup type appears
        // twice in the table, and because the scripted profile has no phone number, which would
        // make the lobby open TaiXiu by itself.
        EXPECT_EQ(Popup(button.type).opened, 1);
        EXPECT_TRUE(Popup(button.type).lastArgs.empty());
        EXPECT_EQ(Played(shell::SoundType::ClickButton), clicks + 1);
        CloseEverything();
    }
}

TEST_F(GameEntryTests, BothShopButtonsOpenTheShopOnItsRechargeTab) {
    EnterLobby();
    for (const char* path : {"TopBar/Gold/Fill/ButtonAddGold", "BottomPanel/BottomBar/Buttons/ButtonShop"}) {
        SCOPED_TRACE(path);
        driver.Click(std::string(kMenu) + "/" + path);
        const shell::BoxedValues& args = Popup(PopupType::ShopPopup).lastArgs;
        // Ends the test on an empty list, since args[0] would then read out of bounds. The
        // any_cast below does not convert, so the tab index must be held as exactly std::int32_t
        // or it throws.
        ASSERT_EQ(args.size(), 1u);
        EXPECT_EQ(std::any_cast<std::int32_t>(args[0]), 0);
        CloseEverything();
    }
    EXPECT_EQ(Popup(PopupType::ShopPopup).opened, 2);
}

TEST_F(GameEntryTests, GamesStillToComeSayTheyAreComingSoon) {
    // The scene of "chest" is not part of this build.
    EnterLobby();
    for (const char* tile : {"SlotGames/ButtonBanCa", "SlotGames/ButtonChest", "CardGames/ButtonPoker"}) {
        SCOPED_TRACE(tile);
        driver.Click(std::string(kGames) + "/Content/" + tile);
        driver.Advance(0.5);
        EXPECT_EQ(driver.Text(kNotice), "Game sắp ra mắt");
        EXPECT_TRUE(driver.IsActive("PopupManager/Notification/Board/ButtonOk"));
        // The notice is dismissed on each pass, so the next tile's text comes from its own click
        // and not from a notice left standing.
        driver.Click("PopupManager/Notification/Board/ButtonOk");
        driver.Advance(0.5);
    }
    EXPECT_EQ(engine::Scenes::ActiveName(), "Lobby");
}

TEST_F(GameEntryTests, ASceneGameWhoseSceneIsBuiltIsEntered) {
    EnterLobby();
    driver.Click(std::string(kGames) + "/Content/SlotGames/ButtonBird");
    // ButtonBird leads to the scene named Dragon, which the fixture registers with a single root
    // node. The change passes through the loading screen, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == "Dragon"; }));
}

// Each parameter holds the button's node name, then the game code and the title that the click
// must leave in the session.
class CardGameEntryTests : public GameEntryTests,
                           public testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

TEST_P(CardGameEntryTests, ACardGameButtonWritesTheGameClosesTheDiceWindowsAndOpensTheTableList) {
    auto [button, code, title] = GetParam();
    EnterLobby();
    // Both dice windows have to be open before the click, otherwise the closed counts of 1 below
    // would have nothing to count.
    Manager().ShowPopup(PopupType::TaiXiu);
    Manager().ShowPopup(PopupType::BauCua);
    driver.Advance(0.5);

    driver.Click(std::string(kGames) + "/Content/CardGames/" + button);
    EXPECT_EQ(SessionState::CurrentGameCode, code);
    EXPECT_EQ(SessionState::CurrentGameTitle, title);
    EXPECT_TRUE(SessionState::InCardGame);
    EXPECT_EQ(SessionState::CurrentPlace, "Lobby");
    EXPECT_EQ(Popup(PopupType::TaiXiu).closed, 1);
    EXPECT_EQ(Popup(PopupType::BauCua).closed, 1);
    // Right after the click the loader already stands at sceneLoading, while TableList becomes the
    // active scene only some frames later.
    EXPECT_EQ(shell::QJSceneManager::SceneManager::Instance()->CurrentScene, "sceneLoading");
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == "TableList"; }));
}

// The button name also serves as the name of the test instance, so it must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(LobbyMenu, CardGameEntryTests,
                         testing::Values(std::tuple{"ButtonPhom", "0", "PHỎM"},
                                         std::tuple{"ButtonTLMN", "1", "TIẾN LÊN MIỀN NAM"},
                                         std::tuple{"ButtonMauBinh", "maubinh", "MẬU BINH"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

TEST_F(GameEntryTests, TheHeaderTabsShowOneGroupOrAll) {
    EnterLobby();
    EXPECT_THAT(ShownGroups(), testing::ElementsAre("SlotGames", "CardGames", "MiniGames"));
    driver.Click(std::string(kGames) + "/Header/TabCard");
    EXPECT_THAT(ShownGroups(), testing::ElementsAre("CardGames"));
    driver.Click(std::string(kGames) + "/Header/TabMini");
    EXPECT_THAT(ShownGroups(), testing::ElementsAre("MiniGames"));
    driver.Click(std::string(kGames) + "/Header/TabAll");
    EXPECT_EQ(ShownGroups().size(), 3u);

    auto& header = driver.Component<shell::DataIndex>(std::string(kGames) + "/Header");
    // Indices 1 to 3 show a single group; 0, 4 and -1 show all three. The rows alternate between
    // the two outcomes, starting from the three groups left by TabAll, so each SetIndex has to
    // change the count and none can pass on the previous state.
    const struct {
        int index;
        size_t groups;
    } cases[] = {{1, 1}, {4, 3}, {2, 1}, {-1, 3}, {3, 1}, {0, 3}};
    for (const auto& c : cases) {
        header.SetIndex(c.index);
        EXPECT_EQ(ShownGroups().size(), c.groups) << c.index;
    }
    // The counts above do not tell which group is shown, so index 2 is tied to CardGames by name.
    header.SetIndex(2);
    EXPECT_THAT(ShownGroups(), testing::ElementsAre("CardGames"));
}

TEST_F(GameEntryTests, ASortRowOfASelfFillingGroupWaitsForItsValue) {
    EnterLobby();
    engine::Node& groupNode = driver.GetEngine().CreateRoot("Sort");
    // The group is put together while inactive and switched on only when complete, so the row
    // starts under a group whose index already is kFilledByCode.
    groupNode.SetActive(false);
    auto& group = groupNode.AddComponent<shell::DataIndex>();
    group.SetIndex(lobby::SortLobbyElement::kFilledByCode);
    engine::Node& rowNode = groupNode.CreateChild("Row");
    rowNode.CreateChild("Label").AddComponent<ui::Text>("");
    auto& row = rowNode.AddComponent<lobby::SortLobbyElement>();
    groupNode.SetActive(true);
    // With that index the row does not take its parent as its group; it has none until
    // SetValueWhenCreate hands one over.
    EXPECT_EQ(row.Group(), nullptr);

    row.SetValueWhenCreate(&group, "1000", 3, "Cược 1K");
    EXPECT_EQ(row.Group(), &group);
    EXPECT_EQ(row.index(), 3);
    EXPECT_EQ(row.valueDislay, "1000");
    EXPECT_EQ(driver.Text("Sort/Row/Label"), "Cược 1K");
    // Equipping the row carries its own index and value to the group, which moves from
    // kFilledByCode to 3 and "1000".
    row.ButtonEquip();
    EXPECT_EQ(group.Index(), 3);
    EXPECT_EQ(group.valueDisplay, "1000");
}

TEST_F(GameEntryTests, OpenPopupWithTopBarOpensAPanelOfTheStack) {
    engine::Resources::Register("UI/SearchPlayerPopup", [] {
        auto node = engine::Node::Create("SearchPlayerPopup");
        node->AddComponent<PlainPanel>().windowType = shell::WindowType::SearchPlayerPopup;
        return node;
    });
    EnterLobby();
    shell::MainMenuCanvas& menu = *shell::SceneMain::instance->mainMenuCanvas;
    menu.OpenPopupWithTopBar(shell::WindowType::SearchPlayerPopup, true);
    EXPECT_EQ(menu.screenControl->currentWindow, shell::WindowType::SearchPlayerPopup);
    EXPECT_TRUE(driver.IsActive(std::string(kMenu) + "/SearchPlayerPopup"));
    // The registration was made through a static call and not through the test's driver, so the
    // test takes it out itself.
    engine::Resources::Unregister("UI/SearchPlayerPopup");
}

// The tip banner on a screen of its own, named as the game screens are.
class TipBannerTests : public GameEntryTests {
protected:
    // Loads a scene that holds only a stretched canvas and the tip banner. The name is the input
    // under test: on Fire the end of the banner opens the tutorial, on MiniPoker and Xeng it does
    // not. The single frame lets the new scene start before a test advances the clock.
    void ShowOn(const std::string& sceneName) {
        engine::SceneManager::Register(sceneName, [](engine::SceneBuilder& scene) {
            engine::Node& canvas = scene.CreateRoot("Canvas");
            canvas.Rect().Stretch();
            lobby::BuildTipBanner(canvas);
        });
        driver.LoadScene(sceneName);
        driver.Frames(1);
    }
    bool TutorialShown() { return Overlay().loadingGojList[shell::LoadingControl::kSlotGuidePanel]->ActiveSelf(); }
};

TEST_F(TipBannerTests, ATipFliesUpOnceAndTheBannerPutsItselfBack) {
    EnterLobby();
    const std::string control = std::string(kMenu) + "/EnterGameControl";
    ShowOn("Fire");
    driver.Advance(0.6);
    const std::string tip = driver.Text("Canvas/EnterGameControl/Banner/TipText");
    EXPECT_THAT(tip, testing::StartsWith("<color=red>Chú ý: </color>"));
    auto& tips = driver.Component<lobby::EnterGameControl>("Canvas/EnterGameControl");
    // The label shows the prefix followed by one tip, so the prefix is cut off by its length
    // before the rest is looked up. Any tip of the list is accepted.
    EXPECT_THAT(tips.tips, testing::Contains(tip.substr(std::string(lobby::EnterGameControl::kTipPrefix).size())));
    EXPECT_TRUE(driver.IsActive("Canvas/EnterGameControl/Banner"));

    // The tip was readable after 0.6 seconds; 2.1 more, about 2.7 in all, bring the banner to its
    // end. It must then be hidden and also be back at its rest position and scale.
    driver.Advance(2.1);
    EXPECT_FALSE(driver.IsActive("Canvas/EnterGameControl"));
    engine::Node& banner = driver.Get("Canvas/EnterGameControl/Banner");
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_EQ(banner.Rect().AnchoredPosition(), lobby::EnterGameControl::kRestPosition);
    EXPECT_EQ(banner.Rect().LocalScale().x, 1);
    EXPECT_TRUE(TutorialShown()) << "a slot screen opens the tutorial while it was never done";
}

TEST_F(TipBannerTests, TheLobbyMiniPokerXengAndADoneTutorialNeverOpenIt) {
    EnterLobby();
    // Three seconds is longer than the roughly 2.7 in which a banner plays out, so a tutorial
    // opened at its end would be visible by now.
    driver.Advance(3);
    EXPECT_FALSE(driver.IsActive(std::string(kMenu) + "/EnterGameControl")) << "the lobby's banner played";
    EXPECT_FALSE(TutorialShown());
    for (const char* scene : {"MiniPoker", "Xeng"}) {
        ShowOn(scene);
        driver.Advance(3);
        EXPECT_FALSE(TutorialShown()) << scene;
    }
    // Written only after the MiniPoker and Xeng passes, so that those two are decided by their
    // scene names and this last one by the stored value.
    store::Settings::Instance().SetInt("needGuide", 2);
    ShowOn("Gods");
    driver.Advance(3);
    EXPECT_FALSE(TutorialShown());
}

} // namespace
} // namespace lobbytest
