/*
 * A lobby keeps a stack of panels, and these tests open, close and go back through it by window
 * type. The stack knows the window in front and its origin, while a panel keeps its own list of
 * earlier origins and of actions to run when it is shown again as one. Opening pushes onto those
 * lists and going back takes from them, so most tests check the window pair together with what is
 * visible. Panels come from the scene, from templates or from registered resources, and the
 * fixture supplies some of each.
 */
#include "shell/ui/PanelUGUIControl.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "shell/ui/AnimatorUGUIPanel.h"
#include "shell/ui/ModuleUINotification.h"
#include "tests/shell/ui/PopupFixture.h"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using shell::PanelUGUIControl;
using shell::WindowType;

// A panel that logs its hooks.
class RecordingPanel : public shell::AnimatorUGUIPanel {
public:
    // Null until the test asks for the panel through Panel(). Hooks that run before that leave no
    // entry, so an expected log lists only what happened after the panel was first asked for.
    std::vector<std::string>* log = nullptr;
    // The arguments of the latest open, still boxed; the test casts them back to the type it
    // passed in.
    std::vector<std::any> lastArgs;

    void OnCustomOpen(const shell::BoxedValues& args) override {
        lastArgs = args;
        Note("open");
    }
    void OnCustomClose() override { Note("close"); }

private:
    void Note(const std::string& what) {
        if (log) {
            // Entries read like "ShopPopup close": the type's name, then the hook.
            log->push_back(shell::WindowTypeName(windowType) + " " + what);
        }
    }
};

// Returns a detached node that the caller owns until it is added to a parent. Without a name it is
// called after its type, and Shown() depends on that to find it.
std::unique_ptr<engine::Node> BuildPanel(WindowType type, std::string name = "") {
    auto node = engine::Node::Create(name.empty() ? shell::WindowTypeName(type) : name);
    node->Rect().Stretch();
    // The type is set before the node leaves this function, so the stack can tell which panel it
    // has been given.
    node->AddComponent<RecordingPanel>().windowType = type;
    return node;
}

class PanelUGUIControlTests : public popuptest::PopupFixture {
protected:
    // Three sources are set up: the main screen is in the scene, four popups exist only as
    // templates, and the event popup only as a resource. SkillScreen is in none of them, which the
    // failure test uses.
    PanelUGUIControlTests() {
        stack.mainMenuCanvas = &canvas;
        engine::Node& main = canvas.AddChild(BuildPanel(WindowType::MainScreen));
        // The main screen is in the scene but starts hidden, so the stack begins with no panel in
        // front.
        main.SetActive(false);
        stack.allPanelInMainMenu.push_back(main.GetComponent<shell::MainMenuUGUIBase>());
        for (WindowType type :
             {WindowType::ShopPopup, WindowType::MailBoxPopup, WindowType::SettingPopup, WindowType::CreditPopup}) {
            // The type is captured by value because the factory runs long after the loop has
            // ended.
            stack.allPanelMainMenuTemplates.emplace_back("", [type] { return BuildPanel(type); });
        }
        // The registry is not tied to this fixture's engine, so the destructor takes the entry out
        // again.
        engine::Resources::Register("UI/EventPopup", [] { return BuildPanel(WindowType::EventPopup); });
        Manager();
        driver.Frames(1);
    }
    ~PanelUGUIControlTests() override { engine::Resources::Unregister("UI/EventPopup"); }

    engine::Node& canvas = driver.GetEngine().CreateRoot("Canvas");
    PanelUGUIControl& stack = canvas.AddComponent<PanelUGUIControl>();
    std::vector<std::string> log;

    RecordingPanel& Panel(WindowType type) {
        auto* panel = dynamic_cast<RecordingPanel*>(stack.GetControllerUI(type));
        // The cast gives null both for a panel that is not there and for one of another class.
        // Throwing ends the test with the type's name instead of a null access in the next line.
        if (!panel) {
            throw std::runtime_error("no panel " + shell::WindowTypeName(type));
        }
        // Asking for a panel also connects it to the log; some tests call Panel() for that alone.
        panel->log = &log;
        return *panel;
    }
    // Looks directly under the canvas for a node named after the type, so a panel built under
    // another name is not found here.
    bool Shown(WindowType type) { return driver.IsActive("Canvas/" + shell::WindowTypeName(type)); }
    // The usual way to open in these tests: the panel in front is hidden and becomes the origin.
    void Open(WindowType type, PanelUGUIControl::Action callback = {}) {
        stack.OpenPopupAndCloseParent(type, std::move(callback));
    }
    void ExpectWindows(WindowType current, WindowType origin) {
        EXPECT_EQ(stack.currentWindow, current);
        EXPECT_EQ(stack.originWindow, origin);
    }
};

TEST_F(PanelUGUIControlTests, PanelsComeFromTheSceneTheTemplatesOrTheResourcesAndStayRegistered) {
    EXPECT_TRUE(stack.isExistInScene(WindowType::MainScreen));
    EXPECT_FALSE(stack.isExistInScene(WindowType::ShopPopup));

    Open(WindowType::ShopPopup);
    EXPECT_TRUE(stack.isExistInScene(WindowType::ShopPopup));
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
    EXPECT_EQ(driver.Get("Canvas/ShopPopup").Rect().LocalScale(), engine::Vec3(1, 1, 1));
    // Kept to compare addresses: opening the shop again later must bring back this same node, not
    // a second copy made from the template.
    engine::Node* shop = &Panel(WindowType::ShopPopup).GetNode();

    Open(WindowType::EventPopup); // from "UI/EventPopup"
    EXPECT_TRUE(Shown(WindowType::EventPopup));
    Open(WindowType::ShopPopup);
    EXPECT_EQ(&Panel(WindowType::ShopPopup).GetNode(), shop);
}

TEST_F(PanelUGUIControlTests, OfSeveralTemplatesOfOneTypeTheLastIsMade) {
    // The fixture already has a template for the shop. The new one uses its own node name, which
    // is how the checks tell the two apart.
    stack.allPanelMainMenuTemplates.emplace_back("", [] { return BuildPanel(WindowType::ShopPopup, "NewShop"); });
    Open(WindowType::ShopPopup);
    EXPECT_NE(driver.Find("Canvas/NewShop"), nullptr);
    EXPECT_EQ(driver.Find("Canvas/ShopPopup"), nullptr);
}

TEST_F(PanelUGUIControlTests, APanelThatCanBeNeitherFoundNorMadeLeavesTheStackAsItWas) {
    Open(WindowType::MainScreen);
    Open(WindowType::ShopPopup);
    // The three ways of opening must fail before they touch anything. If the parent were hidden or
    // the windows changed first, the player would be left with no panel in front.
    Open(WindowType::SkillScreen);
    stack.OpenPopupAndKeepParent(WindowType::SkillScreen);
    stack.OpenPopupAndCloseAllParentBefore(WindowType::SkillScreen);
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
    // Hiding or showing a panel that was never made has no effect either.
    stack.HidePanel(WindowType::SkillScreen);
    stack.ShowPanel(WindowType::SkillScreen);
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);

    // Opening one without recording an origin is the one road that clears both windows.
    stack.OpenPopupOnly(WindowType::SkillScreen);
    ExpectWindows(WindowType::None, WindowType::None);
}

TEST_F(PanelUGUIControlTests, OpeningOverAPanelRecordsItAsOriginAndGoingBackShowsItAndRunsTheOpenersAction) {
    Open(WindowType::MainScreen);
    // The action given with a panel runs when that panel is shown again as an origin.
    Open(WindowType::ShopPopup, [this] { log.push_back("shop again"); });
    // The braces hold the arguments for the panel's open hook, here a single boxed 7.
    stack.OpenPopupAndCloseParent(WindowType::MailBoxPopup, [this] { log.push_back("mailbox again"); }, {std::any(7)});
    ExpectWindows(WindowType::MailBoxPopup, WindowType::ShopPopup);
    EXPECT_EQ(std::any_cast<int>(Panel(WindowType::MailBoxPopup).lastArgs.at(0)), 7);
    EXPECT_FALSE(Shown(WindowType::ShopPopup));
    EXPECT_TRUE(Shown(WindowType::MailBoxPopup));

    // The mailbox panel (23) came from the shop: back goes to the shop.
    stack.BackGlobalWindow();
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
    EXPECT_FALSE(Shown(WindowType::MailBoxPopup));
    // The shop was also hidden when the mailbox opened, but it was not connected to the log by
    // then, so only the mailbox's close appears.
    EXPECT_EQ(log, (std::vector<std::string>{"MailBoxPopup close", "shop again"}));
    // The action is used up when it runs; going back to the shop again would not repeat it.
    EXPECT_TRUE(Panel(WindowType::ShopPopup).listActionCallBackOpenParentAgain.empty());
    // Shown again by activation only: not counted as opened, so its Close only plays the sound.
    EXPECT_FALSE(Panel(WindowType::ShopPopup).IsOpened());
    Panel(WindowType::ShopPopup).Close();
    EXPECT_EQ(log.back(), "ShopPopup close");

    // From a panel whose origin is the main screen, back opens the main screen over it.
    log.clear();
    Open(WindowType::ShopPopup);
    stack.BackGlobalWindow();
    // Unlike the step back to the shop, this is a new opening: the shop is recorded as the main
    // screen's origin and not dropped from the stack.
    ExpectWindows(WindowType::MainScreen, WindowType::ShopPopup);
    EXPECT_TRUE(Shown(WindowType::MainScreen));
    EXPECT_FALSE(Shown(WindowType::ShopPopup));
}

TEST_F(PanelUGUIControlTests, OpeningThePanelInFrontDoesNothingAndRecordsNoAction) {
    Open(WindowType::MainScreen);
    Open(WindowType::ShopPopup);
    size_t actions = Panel(WindowType::ShopPopup).listActionCallBackOpenParentAgain.size();
    // Were this counted as an opening, the shop would become its own origin, and going back from
    // it would lead to itself.
    Open(WindowType::ShopPopup, [this] { log.push_back("never"); });
    EXPECT_EQ(Panel(WindowType::ShopPopup).listActionCallBackOpenParentAgain.size(), actions);
    EXPECT_EQ(Panel(WindowType::ShopPopup).originPanelTypes, std::vector<WindowType>{WindowType::MainScreen});
}

TEST_F(PanelUGUIControlTests, OpeningFromNoPanelPushesNoOriginAndTakesThePanelsTopOriginAway) {
    Open(WindowType::MainScreen);
    Open(WindowType::ShopPopup);
    // Clears both windows, but the shop still has the main screen in its own list of origins.
    stack.HideForcePanelChildren();
    ExpectWindows(WindowType::None, WindowType::None);
    Open(WindowType::ShopPopup);
    // With no window in front, the opening takes that leftover entry off. Otherwise, back would
    // lead to a main screen the player did not come from.
    EXPECT_TRUE(Panel(WindowType::ShopPopup).originPanelTypes.empty());
    ExpectWindows(WindowType::ShopPopup, WindowType::None);
}

TEST_F(PanelUGUIControlTests, InALobbyWithNoPanelTheFirstBackOpensTheMainScreenAndTheSecondAsksToLeave) {
    stack.BackGlobalWindow();
    ExpectWindows(WindowType::MainScreen, WindowType::None);
    EXPECT_TRUE(Shown(WindowType::MainScreen));

    // Given 5 seconds, the toast would still be up when the question appears; going back has to
    // hide it.
    Manager().OpenToast("Xin chào", 5);
    stack.BackGlobalWindow();
    EXPECT_FALSE(driver.IsActive("PopupManager/Toast")); // hidden at once
    EXPECT_TRUE(driver.IsActive("PopupManager/Notification"));
    EXPECT_EQ(driver.Text("PopupManager/Notification/Board/Content"), "Bạn có muốn thoát game?");
    EXPECT_TRUE(driver.IsActive("PopupManager/Notification/Board/YesNoBar"));
    // The question is opened with no action for No, so that button only closes it.
    EXPECT_FALSE(Manager().moduleUINoti->ClickNo);

    driver.Frames(1);
    // Asking alone must not quit; only the Yes press does.
    EXPECT_FALSE(driver.GetEngine().QuitRequested());
    driver.Click("PopupManager/Notification/Board/YesNoBar/ButtonYes");
    EXPECT_TRUE(driver.GetEngine().QuitRequested());
}

TEST_F(PanelUGUIControlTests, BackOnAPanelThatClosesItselfCallsItsClose) {
    Open(WindowType::MainScreen);
    Open(WindowType::ShopPopup);
    Open(WindowType::SettingPopup);
    // The panel itself is not needed here; the call connects it to the log before it closes.
    Panel(WindowType::SettingPopup);
    stack.BackGlobalWindow();
    EXPECT_FALSE(Shown(WindowType::SettingPopup));
    EXPECT_EQ(log, std::vector<std::string>{"SettingPopup close"});
    // currentWindow does not prove that a panel is visible: the settings panel is hidden by now
    // and still named as the one in front.
    ExpectWindows(WindowType::SettingPopup, WindowType::ShopPopup); // its Close leaves the windows alone
}

TEST_F(PanelUGUIControlTests, KeepParentLeavesTheOriginShownAndCloseAllParentBeforeHidesEveryOpenPanel) {
    Open(WindowType::MainScreen);
    stack.OpenPopupAndKeepParent(WindowType::ShopPopup);
    EXPECT_TRUE(Shown(WindowType::MainScreen));
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);

    // Both the main screen and the shop are showing at this point, and both are hidden. The origin
    // recorded is the shop, the panel that was in front, and not the first one opened.
    stack.OpenPopupAndCloseAllParentBefore(WindowType::CreditPopup);
    EXPECT_FALSE(Shown(WindowType::MainScreen));
    EXPECT_FALSE(Shown(WindowType::ShopPopup));
    EXPECT_TRUE(Shown(WindowType::CreditPopup));
    ExpectWindows(WindowType::CreditPopup, WindowType::ShopPopup);

    // The credit panel (22) follows the origin rule: back returns to the shop.
    stack.BackGlobalWindow();
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
}

TEST_F(PanelUGUIControlTests, CloseToNoneClosesTheChainOfOriginsAndEndsOnARing) {
    Open(WindowType::MainScreen);
    Open(WindowType::ShopPopup);
    Open(WindowType::MailBoxPopup);
    // Closes the mailbox and follows its origins back, through the shop to the main screen, before
    // the credit panel is opened.
    stack.CloseToPopup(WindowType::CreditPopup);
    for (WindowType type : {WindowType::MainScreen, WindowType::ShopPopup, WindowType::MailBoxPopup}) {
        EXPECT_FALSE(Shown(type)) << shell::WindowTypeName(type);
    }
    EXPECT_TRUE(Shown(WindowType::CreditPopup));
    EXPECT_EQ(stack.currentWindow, WindowType::CreditPopup);

    // Main screen opened over the shop opened over the main screen: origins that lead round.
    Open(WindowType::ShopPopup);
    Open(WindowType::MainScreen);
    // Origins that lead back to an earlier panel could be followed without end; the call must
    // return all the same, with both panels hidden.
    stack.CloseToNonePopup();
    EXPECT_EQ(stack.currentWindow, WindowType::None);
    EXPECT_FALSE(Shown(WindowType::MainScreen));
    EXPECT_FALSE(Shown(WindowType::ShopPopup));
}

TEST_F(PanelUGUIControlTests, AFailingActionOfTheOriginIsLoggedAndTheOriginIsInFrontAllTheSame) {
    Open(WindowType::MainScreen);
    // This action belongs to the shop and runs when the shop comes back as an origin, so the
    // exception is thrown in the middle of the step back.
    Open(WindowType::ShopPopup, [] { throw std::runtime_error("broken"); });
    Open(WindowType::MailBoxPopup);
    stack.CloseCurrentPopupAndOpenOrigin();
    ExpectWindows(WindowType::ShopPopup, WindowType::MainScreen);
    EXPECT_TRUE(Shown(WindowType::ShopPopup));
    // The action that threw is taken off the list like one that succeeded, so it does not fail
    // again on the next return.
    EXPECT_TRUE(Panel(WindowType::ShopPopup).listActionCallBackOpenParentAgain.empty());
}

// An animated panel shows and hides through its animator's "open"; its Close goes back through the lobby's
// panel stack.
TEST_F(PanelUGUIControlTests, AnAnimatedPanelOpensByItsAnimatorAndItsCloseReturnsToTheOrigin) {
    stack.allPanelMainMenuTemplates.emplace_back("", [] {
        auto node = BuildPanel(WindowType::DailyBonusPopup);
        // Anchored at its centre with a fixed size, unlike the other panels, so the later check of
        // the anchors shows that opening stretched it.
        node->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({800, 600});
        auto& animator = node->AddComponent<anim::Animator>();
        // A single state with no transitions is enough, because the test reads the parameter and
        // not the state the animator is in.
        animator.AddState("closed", 0);
        animator.AddParameter(shell::AnimatorUGUIPanel::kOpenParameter, anim::ParameterType::Bool);
        // Set for this panel alone among those built here. Its Close moves the stack back to the
        // origin, where the settings panel's left the windows as they were.
        node->GetComponent<RecordingPanel>()->isPopupOrPanel = true;
        return node;
    });
    Open(WindowType::MainScreen);
    Open(WindowType::DailyBonusPopup);
    RecordingPanel& bonus = Panel(WindowType::DailyBonusPopup);
    anim::Animator& animator = bonus.GetNode().Get<anim::Animator>();
    EXPECT_TRUE(bonus.IsOpened());
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_EQ(bonus.Rect().AnchorMax(), engine::Vec2(1, 1)); // stretched over its parent when it opened

    // Taken after the openings, so the two closes that follow can be counted exactly.
    size_t hides = Played(shell::SoundType::HidePopUp);
    bonus.Close();
    EXPECT_FALSE(animator.GetBool("open"));
    EXPECT_EQ(Played(shell::SoundType::HidePopUp), hides + 1);
    // The origin is used up by the return: the main screen is in front, with nothing recorded
    // behind it.
    ExpectWindows(WindowType::MainScreen, WindowType::None);
    EXPECT_TRUE(Shown(WindowType::MainScreen));

    // Closing it again, not open now, only plays the sound.
    bonus.Close();
    EXPECT_EQ(Played(shell::SoundType::HidePopUp), hides + 2);
    ExpectWindows(WindowType::MainScreen, WindowType::None);
}

} // namespace
