/*
 * Taps and drags the dock's button through the driver, then checks whether the games panel opens
 * or shrinks shut and where the button comes to rest. The overlay loads without a sign-in, which
 * keeps the Tài Xỉu count out of the picture. Edge positions are read from the marker nodes at run
 * time, so the expectations follow the layout. Panel states are read after the clock has passed
 * the animation: 0.6 s for opening, 0.25 s for closing. A second fixture adds sound and popups for
 * the tests of the game buttons.
 */
#include "tests/shell/dock/DockFixture.h"

#include "platform/store/Settings.h"
#include "platform/ui/PointerEventData.h"
#include "tests/shell/ui/PopupFixture.h"

namespace {

using docktest::kButton;
using docktest::kPanel;
using engine::Vec2;
using engine::Vec3;
using shell::MiniGameControl;

// The dock of a signed-out overlay: the button, its panel and its drags, without Tài Xỉu.
class MiniGameDockTests : public docktest::DockFixture {
protected:
    // The overlay has to be loaded first, since Dock looks the component up by its path in the
    // scene.
    MiniGameControl& Open() {
        LoadOverlay();
        return Dock();
    }

    Vec3 ButtonAt() { return driver.Get(kButton).Rect().WorldPosition(); }
    // Markers are children of the dock node, beside the button: "PosLeft" becomes
    // "LoadingControl/MiniContain/PosLeft".
    Vec3 MarkerAt(const char* name) {
        return driver.Get(std::string(docktest::kDock) + "/" + name).Rect().WorldPosition();
    }
};

TEST_F(MiniGameDockTests, ATapOpensTheGamesPanelAndAnotherClosesIt) {
    MiniGameControl& dock = Open();
    EXPECT_FALSE(driver.IsActive(kPanel));

    driver.Click(kButton);
    EXPECT_TRUE(dock.panelOpen);
    EXPECT_TRUE(driver.IsActive(kPanel));
    driver.Advance(0.6);
    EXPECT_EQ(driver.Get(kPanel).Rect().LocalScale(), (Vec3{1.1f, 1.1f, 0}));

    driver.Click(kButton);
    // The flag flips at the tap, but the node stays active until the shrinking ends, so the two
    // disagree for a moment.
    EXPECT_FALSE(dock.panelOpen);
    EXPECT_TRUE(driver.IsActive(kPanel)); // shrinking
    driver.Advance(0.25);
    EXPECT_FALSE(driver.IsActive(kPanel));
}

TEST_F(MiniGameDockTests, OpeningAgainWhileThePanelStillShrinksKeepsItOpen) {
    MiniGameControl& dock = Open();
    driver.Click(kButton);
    driver.Advance(0.6);
    driver.Click(kButton);
    // Only 0.05 s of the shrinking has passed when the panel is opened again. The end of that
    // shrinking would switch the panel off, so it must not take effect any more; the 0.6 s below
    // runs well past the moment when it would have.
    driver.Advance(0.05);

    driver.Click(kButton);
    driver.Advance(0.6);
    EXPECT_TRUE(dock.panelOpen);
    EXPECT_TRUE(driver.IsActive(kPanel));
    EXPECT_EQ(driver.Get(kPanel).Rect().LocalScale(), (Vec3{1.1f, 1.1f, 0}));
}

TEST_F(MiniGameDockTests, DraggingTheButtonClosesTheOpenPanelAtItsFirstStep) {
    MiniGameControl& dock = Open();
    driver.Click(kButton);
    driver.Advance(0.6);

    Vec3 from = ButtonAt();
    // The first point starts the drag and closes the panel, the second is where the button is let
    // go. The button ends exactly there, as no edge draws it in.
    driver.Drag(kButton, {{from.x - 100, from.y - 100}, {from.x - 300, from.y - 200}});
    EXPECT_FALSE(dock.panelOpen);
    EXPECT_FALSE(dock.isHeld);
    driver.Advance(0.25);
    EXPECT_FALSE(driver.IsActive(kPanel));
    EXPECT_EQ(ButtonAt(), (Vec3{from.x - 300, from.y - 200, 0}));
}

TEST_F(MiniGameDockTests, AButtonLetGoNearAnEdgeSettlesThirtyUnitsInsideItsMarker) {
    Open();
    float left = MarkerAt("PosLeft").x;
    float right = MarkerAt("PosRight").x;
    float top = MarkerAt("PosTop").y;
    float bottom = MarkerAt("PosBottom").y;
    // Released 10 inside a marker the button moves to 30 inside it, while at 16 inside it stays
    // put, so the limit for "near" lies between the two. Past a marker it comes back too: from
    // left - 40 to left + 30. The corner row shows that each axis settles by itself.
    const struct {
        const char* where;
        Vec2 release;
        Vec2 settled;
    } cases[] = {
        {"10 below the top marker", {900, top - 10}, {900, top - 30}},
        {"at the bottom marker", {900, bottom}, {900, bottom + 30}},
        {"10 inside the right marker", {right - 10, 500}, {right - 30, 500}},
        {"past the left marker", {left - 40, 500}, {left + 30, 500}},
        {"in a corner", {left + 5, top - 5}, {left + 30, top - 30}},
        {"in the middle", {700, 450}, {700, 450}},
        {"16 inside the top marker", {900, top - 16}, {900, top - 16}},
    };
    for (const auto& c : cases) {
        Vec3 from = ButtonAt();
        // The halfway point gives the drag a step before the release, as a real drag has.
        driver.Drag(kButton, {{(from.x + c.release.x) / 2, (from.y + c.release.y) / 2}, c.release});
        // No time is advanced in between, so the button must have settled by the end of the
        // release.
        EXPECT_EQ(ButtonAt(), (Vec3{c.settled.x, c.settled.y, 0})) << c.where;
        // Back to the middle for the next case.
        driver.Drag(kButton, {{800, 500}, {960, 540}});
    }
}

TEST_F(MiniGameDockTests, ATapDuringADragDoesNothing) {
    MiniGameControl& dock = Open();
    ui::PointerEventData pointer;
    // The handler is called directly and never ended, which leaves the drag in progress when Show,
    // the action of a tap, comes in.
    dock.OnBeginDrag(pointer);

    dock.Show();
    EXPECT_FALSE(dock.panelOpen);
    EXPECT_FALSE(driver.IsActive(kPanel));
}

// Panel and button are both children of the node that holds the dock component, so the dock has to
// tell a drag begun on a game button from one on its own button.
TEST_F(MiniGameDockTests, ADragOnTheGamesPanelDoesNotMoveTheButton) {
    Open();
    driver.Click(kButton);
    driver.Advance(0.6);
    Vec3 before = ButtonAt();

    driver.Drag(std::string(kPanel) + "/Games/ButtonMiniPoker", {{900, 700}, {700, 800}});
    EXPECT_EQ(ButtonAt(), before);
}

// The games panel's buttons, with the popup manager and the sound service as the app starts them.
class MiniGameDockGamesTests : public MiniGameDockTests {
protected:
    // The order matters: settings and empty template lists come first, then the templates from
    // which the managers are made, and the recording popups are registered before the popup
    // manager's Init runs.
    MiniGameDockGamesTests() {
        store::Settings::Open(":memory:");
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
        shell::RegisterPopupManagerTemplate();
        shell::SoundNewManager::Instance()->Init();
        for (auto [name, type] : kGames) {
            popuptest::RegisterRecordingPopup(shell::PopupList::Destroyable, name, type, false);
        }
        shell::PopupManager::Instance()->Init();
    }
    // Templates are static and would otherwise carry over into the next test.
    ~MiniGameDockGamesTests() override { shell::PopupTemplates::Clear(); }

    // Counts the click sounds played so far; a test compares two readings, not the absolute
    // number.
    static size_t Clicks() {
        return audio::AudioSystem::Current()
            .Recorder()
            ->PlayedClip(shell::SoundTypeName(shell::SoundType::ClickButton))
            .size();
    }

    // The name serves twice: to register the recording popup and to find the button, as in
    // "Games/ButtonTaiXiu".
    static constexpr std::pair<const char*, shell::PopupType> kGames[] = {
        {"TaiXiu", shell::PopupType::TaiXiu},       {"BauCua", shell::PopupType::BauCua},
        {"MiniPoker", shell::PopupType::MiniPoker}, {"DaoMo", shell::PopupType::DaoMo},
        {"HaiTac", shell::PopupType::HaiTac},
    };
};

TEST_F(MiniGameDockGamesTests, EachGameButtonClicksOpensItsPopupAndClosesThePanel) {
    MiniGameControl& dock = Open();
    for (auto [name, type] : kGames) {
        // A tap toggles the panel, so each round relies on the one before having closed it.
        driver.Click(kButton);
        driver.Advance(0.6);
        // Read after the panel is open, so that a sound from the dock's own button cannot count
        // towards the single click expected of the game button.
        size_t clicked = Clicks();

        driver.Click(std::string(kPanel) + "/Games/Button" + name);
        // The cast to a reference throws if the manager made some other kind of popup, which fails
        // the test.
        auto& popup = dynamic_cast<popuptest::RecordingPopup&>(*shell::PopupManager::Instance()->GetPopup(type));
        EXPECT_EQ(popup.opened, 1) << name;
        EXPECT_TRUE(popup.lastArgs.empty()) << name;
        EXPECT_EQ(shell::PopupManager::Instance()->currentPopup, type) << name;
        EXPECT_FALSE(dock.panelOpen) << name;
        driver.Advance(0.25);
        EXPECT_FALSE(driver.IsActive(kPanel)) << name;
        EXPECT_EQ(Clicks(), clicked + 1) << name;
    }
}

} // namespace
