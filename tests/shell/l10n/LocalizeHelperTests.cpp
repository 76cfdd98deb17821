/*
 * Builds labels with LocalizeHelper and a picture with LocalizeImage in a small scene and checks
 * what they show as the language changes. A label takes its key from its own field or from the
 * authored text, looks it up through Localize and applies its letter case. Changing the language
 * in the manager does not touch labels that are already shown; they refresh on the ChangeLanguage
 * event or when enabled again. Pictures have a separate static call and load after a short delay.
 */
#include "shell/l10n/LocalizeHelper.h"

#include "core/services/EventBusShortcuts.h"
#include "core/services/EventDispatcher.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/l10n/Localize.h"
#include "shell/l10n/LocalizeImage.h"

#include <gtest/gtest.h>

namespace {

using shell::Language;
using shell::LetterCase;
using shell::LocalizeHelper;

class LocalizeHelperTests : public testing::Test {
protected:
    LocalizeHelperTests() {
        // The members are built before this body runs, so the manager exists already. Settings are
        // opened before SetLanguage, which stores the choice.
        store::Settings::Open(":memory:");
        shell::Localize::ResetForTests();
        manager.listLanguageName = {Language::Vietnamese, Language::English};
        manager.LoadAllLanguages({"title=cài đặt\nok=Đồng ý", "title=settings\nok=OK"});
        manager.SetLanguage(Language::Vietnamese);
    }
    ~LocalizeHelperTests() override { shell::Localize::ResetForTests(); }

    // Must stay above the manager and the canvas: members are initialised in order, and both are
    // made from the driver's engine.
    engine::TestDriver driver;
    shell::LanguageManager& manager =
        driver.GetEngine().CreateRoot("LanguageManager").AddComponent<shell::LanguageManager>();
    engine::Node& canvas = driver.GetEngine().CreateRoot("Canvas");

    LocalizeHelper& Label(const std::string& name, const std::string& authored, LetterCase letterCase = {},
                          const std::string& key = {}) {
        engine::Node& node = canvas.CreateChild(name);
        node.AddComponent<ui::Text>(authored);
        // The text component goes on first, because the helper reads its key from it. Case and key
        // are filled in before a frame runs, which is when the label uses them.
        auto& helper = node.AddComponent<LocalizeHelper>();
        helper.caseSelect = letterCase;
        helper.Key = key;
        return helper;
    }
    std::string TextOf(const std::string& name) { return driver.Text("Canvas/" + name); }
    void PostChangeLanguage() {
        core::EventDispatcher::Instance()->PostEvent(core::UiEventId::ChangeLanguage, nullptr);
    }
};

TEST_F(LocalizeHelperTests, AnAuthoredTextIsTheKeyAndAMissingKeyShowsItselfInItsCase) {
    Label("Title", "title", LetterCase::UpperCase);
    Label("Ok", "ok");
    Label("Unknown", "lobby_title", LetterCase::UpperCase);
    Label("Given", "whatever", LetterCase::CamelCase, "title");
    // Labels show their texts after their first frame. "Given" has its own key, so the authored
    // "whatever" is ignored and "cài đặt" becomes "Cài Đặt". "lobby_title" is in no table, so the
    // key itself is shown, in upper case like a found text.
    driver.Frames(1);
    EXPECT_EQ(TextOf("Title"), "CÀI ĐẶT");
    EXPECT_EQ(TextOf("Ok"), "Đồng ý");
    EXPECT_EQ(TextOf("Unknown"), "LOBBY_TITLE");
    EXPECT_EQ(TextOf("Given"), "Cài Đặt");
}

TEST_F(LocalizeHelperTests, ChangeLanguageRefreshesEveryLabelAndADestroyedLabelTakesOnlyItsOwnListenerOff) {
    LocalizeHelper& title = Label("Title", "title");
    Label("Ok", "ok");
    driver.Frames(1);
    auto& dispatcher = *core::EventDispatcher::Instance();
    EXPECT_EQ(dispatcher.ListenerCount(core::UiEventId::ChangeLanguage), 2u);

    manager.SetLanguage(Language::English);
    EXPECT_EQ(TextOf("Ok"), "Đồng ý"); // nothing changes before the post
    PostChangeLanguage();
    EXPECT_EQ(TextOf("Title"), "settings");
    EXPECT_EQ(TextOf("Ok"), "OK");

    engine::Destroy(title.GetNode());
    // The destroyed label is gone after the next frame, so the listeners are counted only then.
    driver.Frames(1);
    EXPECT_EQ(dispatcher.ListenerCount(core::UiEventId::ChangeLanguage), 1u);
    manager.SetLanguage(Language::Vietnamese);
    PostChangeLanguage();
    // The remaining label still reacts, so the other one took off its own listener and not this
    // one.
    EXPECT_EQ(TextOf("Ok"), "Đồng ý");
}

TEST_F(LocalizeHelperTests, EnablingALabelAgainReadsItsTextOnceMore) {
    LocalizeHelper& ok = Label("Ok", "ok");
    driver.Frames(1);
    // The language changes while the label is inactive and no event is posted, so enabling it is
    // the only thing that can refresh the text.
    ok.GetNode().SetActive(false);
    manager.SetLanguage(Language::English);
    ok.GetNode().SetActive(true);
    EXPECT_EQ(TextOf("Ok"), "OK");
    ok.SetValue("");
    // This is the key "ok", not the English text "OK".
    EXPECT_EQ(TextOf("Ok"), "ok");
}

TEST_F(LocalizeHelperTests, ALocalisedPictureLoadsForThePlayersLanguageAndStaysWhenThereIsNone) {
    // The language's name is part of the path, and no picture is registered under English.
    ui::Sprites::Current().Register("localization/UI/Vietnamese/banner", {200, 80});
    engine::Node& node = canvas.CreateChild("Banner");
    auto& image = node.AddComponent<ui::Image>("default_banner");
    node.AddComponent<shell::LocalizeImage>().localizationKey = "banner";
    driver.Frames(1);
    EXPECT_EQ(image.SpriteName(), "default_banner"); // 0.1 s later
    driver.Advance(0.1);
    EXPECT_EQ(image.SpriteName(), "localization/UI/Vietnamese/banner");

    manager.SetLanguage(Language::English);
    // Pictures are told of the change by this call; the ChangeLanguage event is not posted here.
    shell::LocalizeImage::SetCurrentLanguage();
    // Twice the loading delay, so an unchanged picture means that none was found and not that
    // loading is still to come.
    driver.Advance(0.2);
    EXPECT_EQ(image.SpriteName(), "localization/UI/Vietnamese/banner");
}

} // namespace
