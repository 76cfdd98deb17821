/*
 * Checks the tip, the backdrop and the fade-in of the loading screen, with settings in memory and
 * a small tip table in place of the real texts. ShowLoadingScreen loads the scene and runs one
 * frame, and it is in that frame that the screen picks its own tip. The last tip is kept in the
 * static ControlUILoading::textShow and the language state in Localize; both outlive an engine, so
 * the fixture resets them.
 */
#include "shell/scenes/ControlUILoading.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/l10n/Localize.h"
#include "shell/scenes/GameManager.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/NewLoading.h"
#include "shell/scenes/SceneServiceTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using shell::ControlUILoading;
using shell::Language;

constexpr const char* kView = "Canvas/ControlUILoading";
constexpr const char* kTip = "Canvas/ControlUILoading/TipBar/Tip";

class LoadingScreenTests : public testing::Test {
protected:
    LoadingScreenTests() {
        store::Settings::Open(":memory:");
        shell::Localize::ResetForTests();
        ControlUILoading::textShow.clear();
        // A fixed seed gives the same draws on every run, so the loops of 60 below cannot pass one
        // time and fail the next.
        engine::Random::Seed(7);
        shell::RegisterSceneManagerTemplate();
        shell::RegisterGameManagerTemplate();
        shell::RegisterLoadingScene();
        // Eight tips in the table, of which the screen uses six.
        auto& languages = driver.GetEngine().CreateRoot("LanguageManager").AddComponent<shell::LanguageManager>();
        languages.listLanguageName = {Language::Vietnamese};
        std::string table;
        for (int i = 0; i < 8; ++i) {
            table += "tip_" + std::to_string(i) + "=Mẹo " + std::to_string(i) + "\n";
        }
        languages.LoadAllLanguages({table});
        languages.SetLanguage(Language::Vietnamese);
    }
    ~LoadingScreenTests() override { shell::Localize::ResetForTests(); }

    // Shows the loading screen for a target that is never reached (the wait is not run out).
    void ShowLoadingScreen() {
        shell::NewLoading::SetSceneName("");
        driver.LoadScene("sceneLoading");
        driver.Frames(1);
    }

    engine::TestDriver driver;
};

TEST_F(LoadingScreenTests, TipsComeOnlyFromTheFirstTipCountKeys) {
    std::set<std::string> seen;
    // With six equally likely tips, one given tip is missed by 60 draws with a chance of (5/6)^60,
    // about 0.00002, so the set should hold all six. Tips 6 and 7 have texts and would show up if
    // the count were ignored.
    for (int i = 0; i < 60; ++i) {
        ShowLoadingScreen();
        EXPECT_TRUE(driver.Component<ui::Text>(kTip).Enabled());
        seen.insert(driver.Text(kTip));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Mẹo 0", "Mẹo 1", "Mẹo 2", "Mẹo 3", "Mẹo 4", "Mẹo 5"}));
}

TEST_F(LoadingScreenTests, OnTheFirstRunAfterInstallationThereIsNoTip) {
    // The flag is set before the scene loads, because the screen decides about its tip while it
    // starts. The text component is switched off, not just emptied.
    shell::GameManager::Instance()->isFirstGame = true;
    ShowLoadingScreen();
    EXPECT_FALSE(driver.Component<ui::Text>(kTip).Enabled());

    shell::GameManager::Instance()->isFirstGame = false;
    ShowLoadingScreen();
    EXPECT_TRUE(driver.Component<ui::Text>(kTip).Enabled());
    // Searching backwards from position 0 makes this a test for the prefix.
    EXPECT_EQ(driver.Text(kTip).rfind("Mẹo ", 0), 0u);
}

TEST_F(LoadingScreenTests, ANewScreenShowsTheLastTipUntilItPicksItsOwnAndAMissingTextIsEmpty) {
    ControlUILoading::textShow = "Mẹo cũ";
    shell::NewLoading::SetSceneName("");
    driver.LoadScene("sceneLoading");
    // Read before any frame has run, so this is the text carried over from the previous screen.
    EXPECT_EQ(driver.Text(kTip), "Mẹo cũ") << "at creation, before the first frame";
    driver.Frames(1);
    EXPECT_NE(driver.Text(kTip), "Mẹo cũ");
    EXPECT_EQ(ControlUILoading::textShow, driver.Text(kTip));

    // Nine keys run from tip_0 to tip_8, while the table ends at tip_7.
    driver.Component<ControlUILoading>(kView).tipCount = 9; // tip_8 has no text
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        driver.Component<ControlUILoading>(kView).TurnOnLoading("");
        seen.insert(driver.Text(kTip));
    }
    // A set holds each text once, so 1 means that the missing text came up at least once and was
    // shown as empty.
    EXPECT_EQ(seen.count(""), 1u);
}

TEST_F(LoadingScreenTests, TheBackdropIsOneOfItsPicturesAndThePartsFadeIn) {
    ShowLoadingScreen();
    auto& view = driver.Component<ControlUILoading>(kView);
    EXPECT_TRUE(driver.IsActive("Canvas/ControlUILoading/Background"));
    engine::Color shown = view.bgImg->Color();
    EXPECT_NE(std::find(view.bgArray.begin(), view.bgArray.end(), shown), view.bgArray.end());

    auto& board = driver.Component<ui::CanvasGroup>("Canvas/ControlUILoading/Board");
    // One frame into the fade the board is still mostly transparent; a second later it has to be
    // fully opaque, not nearly so.
    EXPECT_LT(board.Alpha(), 0.5f);
    driver.Advance(1.0);
    EXPECT_FLOAT_EQ(board.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(driver.Component<ui::CanvasGroup>("Canvas/ControlUILoading/TipBar").Alpha(), 1.0f);
}

} // namespace
