/*
 * Drives the popup manager through its public calls in a headless engine, then checks which of its
 * child nodes are shown, which child lies last and how often each popup was opened, closed or
 * re-registered. Templates have to be registered before a test first calls Manager(), which
 * creates the manager, runs its start-up step and steps one frame. Opening and closing play a
 * tween of kBoardSeconds, so a test advances the driver's time before it expects a closed popup to
 * be hidden. Node paths start at "PopupManager", the name the node bears only after Init.
 */
#include "shell/ui/PopupManager.h"

#include "platform/engine/Time.h"
#include "shell/ui/ModuleUINotification.h"
#include "tests/shell/ui/PopupFixture.h"

#include <any>
#include <string>

namespace {

using popuptest::kBoardSeconds;
using popuptest::RecordingPopup;
using popuptest::RegisterRecordingPopup;
using shell::PopupList;
using shell::PopupType;

// The four templates cover each pairing of list (kept, destroyable) with placement (full screen,
// centred), so a test can tell what depends on the list from what depends on the placement.
class PopupManagerTests : public popuptest::PopupFixture {
protected:
    // Runs after the base fixture has cleared the template lists and before the test body can
    // reach Manager(). The order of these calls also matters: the first test expects the children
    // in it.
    PopupManagerTests() {
        RegisterRecordingPopup(PopupList::Kept, "ShopPopup", PopupType::ShopPopup);
        RegisterRecordingPopup(PopupList::Kept, "Setting", PopupType::Setting, false);
        RegisterRecordingPopup(PopupList::Destroyable, "TaiXiu", PopupType::TaiXiu, false);
        RegisterRecordingPopup(PopupList::Destroyable, "MiniPoker", PopupType::MiniPoker);
    }

    // The path is relative to the manager's node, so call it only after Manager() has run Init;
    // before that the node has another name.
    bool Shown(const std::string& path) { return driver.IsActive("PopupManager/" + path); }
};

TEST_F(PopupManagerTests, MakesEveryPopupOnceFromBothListsHiddenAndPlacedByItsKind) {
    // This template's node carries no popup component. The manager must neither count it among its
    // popups nor leave its node as a child.
    engine::Resources::Register("Popups/NotAPopup", [] { return engine::Node::Create("NotAPopup"); });
    shell::PopupTemplates::Add(PopupList::Destroyable, "Popups/NotAPopup");
    shell::PopupManager& manager = Manager();

    // Four registered popups; the fifth template, without a popup component, adds no entry.
    ASSERT_EQ(manager.popups.size(), 4u);
    EXPECT_EQ(driver.Find("PopupManager/NotAPopup"), nullptr);
    engine::Node& root = driver.Get("PopupManager");
    std::vector<std::string> popupsInOrder;
    // The manager's node also holds the dialogs, toast, busy overlay and drag holder, so only
    // children with a popup component are collected. The kept list comes first, then the
    // destroyable one, each in order of registration.
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        if (root.Child(i)->GetComponent<shell::UguiPopUpBase>()) {
            popupsInOrder.push_back(root.Child(i)->Name());
        }
    }
    EXPECT_EQ(popupsInOrder, (std::vector<std::string>{"ShopPopup", "Setting", "TaiXiu", "MiniPoker"}));
    for (const char* name : {"ShopPopup", "Setting", "TaiXiu", "MiniPoker", "Notification", "ChildNotification",
                             "Toast", "Processing", "DragMiniGame"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    // A full-screen popup fills its anchors; another sits at its anchors' centre at scale 1.
    engine::RectTransform& shop = driver.Get("PopupManager/ShopPopup").Rect();
    // The template was built with offsets (30, 40) and (-50, -60), so zeros here show that the
    // manager reset them.
    EXPECT_EQ(shop.OffsetMin(), engine::Vec2(0, 0));
    EXPECT_EQ(shop.OffsetMax(), engine::Vec2(0, 0));
    engine::RectTransform& setting = driver.Get("PopupManager/Setting").Rect();
    // Built at (300, 200) with scale 0.5, so both values below are the manager's doing as well.
    EXPECT_EQ(setting.LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(setting.LocalPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(manager.currentPopup, PopupType::None);
}

TEST_F(PopupManagerTests, TheServiceComesFromItsTemplateAndItsStartUpStepNamesIt) {
    // Takes the instance directly instead of through Manager(), which would run Init and so
    // replace the first name before it could be checked.
    shell::PopupManager& manager = *shell::PopupManager::Instance();
    EXPECT_EQ(manager.GetNode().Name(), "(singleton) PopupManager");
    EXPECT_TRUE(manager.GetNode().Persistent());
    manager.Init();
    EXPECT_EQ(manager.GetNode().Name(), "PopupManager");
    EXPECT_EQ(&*shell::PopupManager::Instance(), &manager);
}

TEST_F(PopupManagerTests, ShowPopupOpensOnlyAHiddenPopupAndBringsItToTheFront) {
    shell::PopupManager& manager = Manager();
    RecordingPopup& shop = Popup(PopupType::ShopPopup);

    // Arguments travel as std::any, so the cast below must name the exact type stored: int for the
    // literal 2.
    manager.ShowPopup(PopupType::ShopPopup, {std::any(2)});
    EXPECT_EQ(shop.opened, 1);
    ASSERT_EQ(shop.lastArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(shop.lastArgs[0]), 2);
    EXPECT_EQ(manager.currentPopup, PopupType::ShopPopup);

    manager.ShowPopup(PopupType::Setting);
    EXPECT_EQ(manager.currentPopup, PopupType::Setting);
    engine::Node& root = driver.Get("PopupManager");
    // The last child is the one in front.
    EXPECT_EQ(root.LastChild(), &driver.Get("PopupManager/Setting"));

    // Open already: no second Open and no new arguments, only to the front.
    manager.ShowPopup(PopupType::ShopPopup, {std::any(5)});
    EXPECT_EQ(shop.opened, 1);
    EXPECT_EQ(std::any_cast<int>(shop.lastArgs[0]), 2);
    EXPECT_EQ(root.LastChild(), &shop.GetNode());
    EXPECT_EQ(manager.currentPopup, PopupType::ShopPopup);

    // A type no template carries changes nothing.
    manager.ShowPopup(PopupType::MailBox);
    EXPECT_EQ(manager.currentPopup, PopupType::ShopPopup);
}

TEST_F(PopupManagerTests, APopupStillPlayingItsCloseIsNotOpenedAgainAndItsPendingHideStillHidesIt) {
    shell::PopupManager& manager = Manager();
    RecordingPopup& shop = Popup(PopupType::ShopPopup);
    manager.ShowPopup(PopupType::ShopPopup);
    // One second is well past the 0.3 s opening tween, so the close below starts from a popup at
    // rest.
    driver.Advance(1);
    // Closed directly and not through HidePopup, which is why currentPopup still names the shop at
    // the end.
    shop.Close();
    driver.Advance(kBoardSeconds / 2);

    // Only 0.15 s of the 0.3 s close has passed, so the popup still counts as shown and ShowPopup
    // takes the path for an open popup: no second Open.
    manager.ShowPopup(PopupType::ShopPopup);
    EXPECT_EQ(shop.opened, 1);
    EXPECT_TRUE(Shown("ShopPopup"));
    // Now 0.45 s after Close. Had the second ShowPopup cancelled the pending hide, the popup would
    // still be visible.
    driver.Advance(kBoardSeconds);
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_EQ(manager.currentPopup, PopupType::ShopPopup); // the manager does not see a popup close itself
}

TEST_F(PopupManagerTests, ShowingTaiXiuScalesItEveryTimeWhileOtherPopupsKeepTheirScale) {
    shell::PopupManager& manager = Manager();
    engine::RectTransform& taiXiu = driver.Get("PopupManager/TaiXiu").Rect();
    engine::RectTransform& setting = driver.Get("PopupManager/Setting").Rect();
    manager.ShowPopup(PopupType::TaiXiu);
    EXPECT_EQ(taiXiu.LocalScale(), engine::Vec3(0.9f, 0.9f, 0));
    // Undoes the scale by hand while the popup is open. The next ShowPopup does not open it again,
    // yet must still scale it, so the scaling cannot depend on the opening.
    taiXiu.SetLocalScale({1, 1, 1});
    manager.ShowPopup(PopupType::TaiXiu);
    EXPECT_EQ(taiXiu.LocalScale(), engine::Vec3(0.9f, 0.9f, 0));
    manager.ShowPopup(PopupType::Setting);
    EXPECT_EQ(setting.LocalScale(), engine::Vec3(1, 1, 1));
}

TEST_F(PopupManagerTests, HidePopupClosesAShownPopupAndAlwaysClearsTheCurrentOne) {
    shell::PopupManager& manager = Manager();
    RecordingPopup& shop = Popup(PopupType::ShopPopup);
    manager.ShowPopup(PopupType::ShopPopup);
    manager.HidePopup(PopupType::ShopPopup);
    EXPECT_EQ(shop.closed, 1);
    EXPECT_EQ(manager.currentPopup, PopupType::None);
    // The 0.1 s on top of the tween keeps the check clear of the exact moment the close ends.
    driver.Advance(kBoardSeconds + 0.1);
    EXPECT_FALSE(Shown("ShopPopup"));

    manager.ShowPopup(PopupType::Setting);
    manager.HidePopup(PopupType::TaiXiu); // registered, not shown: not closed, but no popup counts as in front
    EXPECT_EQ(Popup(PopupType::TaiXiu).closed, 0);
    EXPECT_EQ(manager.currentPopup, PopupType::None);

    // Setting was not closed by the call for TaiXiu, so this only brings it forward and makes it
    // the current popup again.
    manager.ShowPopup(PopupType::Setting);
    manager.HidePopup(PopupType::MailBox); // unregistered: nothing changes
    EXPECT_EQ(manager.currentPopup, PopupType::Setting);
}

TEST_F(PopupManagerTests, CloseAllPopupsClosesTheShownPopupsOnlyAndLeavesDialogsToastAndBusyOverlay) {
    shell::PopupManager& manager = Manager();
    manager.ShowPopup(PopupType::ShopPopup);
    manager.ShowPopup(PopupType::TaiXiu);
    manager.OpenNotification("Mất kết nối");
    manager.OpenToast("Xin chào", 5);
    manager.TurnOnProcessingPanel(true);

    // currentPopup names only TaiXiu at this point, yet the shop behind it has to close too: the
    // manager goes by what is shown, not by the current popup.
    manager.CloseAllPopups();
    EXPECT_EQ(Popup(PopupType::ShopPopup).closed, 1);
    EXPECT_EQ(Popup(PopupType::TaiXiu).closed, 1);
    EXPECT_EQ(Popup(PopupType::Setting).closed, 0);
    EXPECT_EQ(manager.currentPopup, PopupType::None);
    // Only 0.4 s pass, so the 5 s toast is still within its own time when it is checked below.
    driver.Advance(kBoardSeconds + 0.1);
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_FALSE(Shown("TaiXiu"));
    EXPECT_TRUE(Shown("Notification"));
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_TRUE(Shown("Processing"));
}

TEST_F(PopupManagerTests, CloseAllChildHidesEveryChildWithoutClosingAny) {
    shell::PopupManager& manager = Manager();
    manager.ShowPopup(PopupType::ShopPopup);
    manager.OpenNotification("Một");
    manager.TurnOnProcessingPanel(true);
    // Unlike CloseAllPopups, this hides the nodes at once: no time is advanced before the checks,
    // and the popup's Close is not called.
    manager.CloseAllChild();
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_FALSE(Shown("Notification"));
    EXPECT_FALSE(Shown("Processing"));
    EXPECT_EQ(Popup(PopupType::ShopPopup).closed, 0);
}

TEST_F(PopupManagerTests, ReInitGameMakesTheDestroyablePopupsAnewAndKeepsTheOthers) {
    engine::Resources::Register("Popups/Leftover", [] { return engine::Node::Create("Leftover"); });
    shell::PopupTemplates::Add(PopupList::Destroyable, "Popups/Leftover");
    shell::PopupManager& manager = Manager();
    // Held as Ref so that the test can ask whether the old component still exists after the call,
    // which a raw pointer could not tell.
    engine::Ref<shell::UguiPopUpBase> shop = manager.GetPopup(PopupType::ShopPopup);
    engine::Ref<shell::UguiPopUpBase> taiXiu = manager.GetPopup(PopupType::TaiXiu);
    manager.ShowPopup(PopupType::TaiXiu);
    // Something of the same name as a template without a popup is cleared away all the same.
    driver.Get("PopupManager").CreateChild("Leftover");

    manager.ReInitGame();
    // No frame is stepped in between, so the old popup must already be gone when ReInitGame
    // returns.
    EXPECT_FALSE(taiXiu);
    EXPECT_EQ(shop.Get(), manager.GetPopup(PopupType::ShopPopup));
    shell::UguiPopUpBase* fresh = manager.GetPopup(PopupType::TaiXiu);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetNode().Name(), "TaiXiu");
    EXPECT_EQ(fresh->GetNode().Parent(), &driver.Get("PopupManager"));
    // The old TaiXiu was open when it was replaced; its successor starts hidden.
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_EQ(driver.Find("PopupManager/Leftover"), nullptr);
    // Two kept and two remade: no entry of a destroyed popup stays behind, and the leftover node
    // adds none.
    EXPECT_EQ(manager.popups.size(), 4u);

    manager.ShowPopup(PopupType::TaiXiu);
    // The count belongs to the new component. The old one was opened once as well, so a reused
    // popup would still read 1 here.
    EXPECT_EQ(Popup(PopupType::TaiXiu).opened, 1);
}

TEST_F(PopupManagerTests, RegisterListenerAgainReachesEveryPopup) {
    shell::PopupManager& manager = Manager();
    // No popup has been shown yet, so hidden ones are reached too, each exactly once.
    manager.RegisterListenerAgain();
    for (PopupType type : {PopupType::ShopPopup, PopupType::Setting, PopupType::TaiXiu, PopupType::MiniPoker}) {
        EXPECT_EQ(Popup(type).reregistered, 1);
    }
}

TEST_F(PopupManagerTests, BecomingActiveAgainHidesDialogsToastBusyOverlayAndDragHolder) {
    shell::PopupManager& manager = Manager();
    manager.ShowPopup(PopupType::Setting);
    manager.OpenNotification("Một");
    manager.OpenToast("Hai", 10);
    manager.TurnOnProcessingPanel(true);
    // Switched on by hand, so that the check below cannot pass merely because it was hidden from
    // the start.
    driver.Get("PopupManager/DragMiniGame").SetActive(true);

    // The hiding happens within these two calls, as no frame follows. An open popup such as
    // Setting is left alone.
    manager.GetNode().SetActive(false);
    manager.GetNode().SetActive(true);
    for (const char* name : {"Notification", "Toast", "Processing", "DragMiniGame"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_TRUE(Shown("Setting"));
}

TEST_F(PopupManagerTests, ATemplateOfATypeAlreadyTakenIsLeftOut) {
    // Registered after the constructor's ShopPopup, so it comes second for the same type: the
    // first template wins and this one leaves no node behind.
    RegisterRecordingPopup(PopupList::Kept, "SecondShop", PopupType::ShopPopup);
    shell::PopupManager& manager = Manager();
    EXPECT_EQ(manager.GetPopup(PopupType::ShopPopup)->GetNode().Name(), "ShopPopup");
    EXPECT_EQ(driver.Find("PopupManager/SecondShop"), nullptr);
}

TEST_F(PopupManagerTests, ToastShowsItsTextForItsSecondsOfRealTimeAndANewOneStartsItsTimeAfresh) {
    shell::PopupManager& manager = Manager();
    // With scaled time standing still, a toast that counted it would never go away.
    engine::Time::SetTimeScale(0); // the toast keeps real time
    manager.OpenToast("Gửi lời mời thành công!", 2.5f);
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_EQ(driver.Text("PopupManager/Toast"), "Gửi lời mời thành công!");
    EXPECT_EQ(driver.Get("PopupManager").LastChild(), &driver.Get("PopupManager/Toast"));

    driver.Advance(2);
    // Replaces the first toast at 2 s, half a second before its 2.5 s are over.
    manager.OpenToast("Không đủ tiền cược.", 2);
    EXPECT_EQ(driver.Text("PopupManager/Toast"), "Không đủ tiền cược.");
    driver.Advance(1.9);
    EXPECT_TRUE(Shown("Toast")); // 3.9 s after the first: its timer was replaced
    // The first 0.1 s completes the second toast's 2 s; the rest gives it time to disappear.
    driver.Advance(0.1 + 0.25 + 0.05);
    EXPECT_FALSE(Shown("Toast"));

    manager.OpenToast("Một", 3);
    driver.Advance(1);
    // Hides the toast without any time passing, with 2 of its 3 seconds left.
    manager.CloseToastImmediate();
    EXPECT_FALSE(Shown("Toast"));
    manager.OpenToast("Hai", 1);
    driver.Advance(0.9);
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_EQ(driver.Text("PopupManager/Toast"), "Hai");
    driver.Advance(0.1 + 0.25 + 0.05);
    EXPECT_FALSE(Shown("Toast"));
    // The time scale belongs to the engine and not to the manager, so it is put back before the
    // test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(PopupManagerTests, BusyOverlayComesToTheFrontCatchesTouchesAndGoesWhenTurnedOff) {
    shell::PopupManager& manager = Manager();
    manager.OpenNotification("Một");
    driver.Frames(1);
    manager.TurnOnProcessingPanel(true);
    EXPECT_TRUE(Shown("Processing"));
    EXPECT_EQ(driver.Get("PopupManager").LastChild(), &driver.Get("PopupManager/Processing"));
    // The driver throws when the button cannot be pressed. The same click succeeds below once the
    // overlay is off, so it is the overlay that catches it.
    EXPECT_THROW(driver.Click("PopupManager/Notification/Board/ButtonOk"), std::exception);
    manager.TurnOnProcessingPanel(false);
    EXPECT_FALSE(Shown("Processing"));
    driver.Click("PopupManager/Notification/Board/ButtonOk");
    driver.Advance(0.3);
    EXPECT_FALSE(Shown("Notification"));
}

} // namespace
