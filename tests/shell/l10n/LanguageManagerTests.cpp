/*
 * Checks how LanguageManager chooses a language, stores the choice and passes the matching table
 * to Localize, through which texts are looked up. The choice depends on two settings,
 * "IsSelectedLanguage" and "SelectedLanguage", and on the system language. Settings, system
 * language and the state of Localize are shared by the whole process, so the fixture sets them up
 * afresh for each test. Small hand-written tables serve the tests of the rules; the last test
 * loads the shipped ones through the registered template.
 */
#include "shell/l10n/LanguageManager.h"

#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/store/Device.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"
#include "shell/l10n/LanguageManagerTemplate.h"
#include "shell/l10n/Localize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using shell::Language;
using shell::LanguageManager;
using shell::Localize;

class LanguageManagerTests : public testing::Test {
protected:
    LanguageManagerTests() {
        // Settings live in memory, so no stored language is left from another run.
        store::Settings::Open(":memory:");
        Localize::ResetForTests();
    }
    ~LanguageManagerTests() override {
        store::Device::SetSystemLanguage("");
        Localize::ResetForTests();
    }

    engine::TestDriver driver;

    // A manager in the scene with small tables for Vietnamese, English and French.
    LanguageManager& Manager() {
        auto& manager = driver.GetEngine().CreateRoot("LanguageManager").AddComponent<LanguageManager>();
        // Names and files pair up by position: the third file, "hello=Bonjour", belongs to French,
        // the third name.
        manager.listLanguageName = {Language::Vietnamese, Language::English, Language::French};
        manager.LoadAllLanguages({"hello=Xin chào\nlines=một\\nhai", "hello=Hello", "hello=Bonjour"});
        return manager;
    }
};

TEST_F(LanguageManagerTests, TheLanguageComesFromTheSystemUntilThePlayerHasBeenAsked) {
    struct Case {
        // An empty optional means the setting is not stored at all, which differs from a stored 0.
        std::optional<int> isSelected;
        std::optional<int> selected;
        const char* system;
        Language expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "fr", Language::French},
        {std::nullopt, std::nullopt, "de_DE.UTF-8", Language::German},
        {std::nullopt, std::nullopt, "vi", Language::Vietnamese},
        {std::nullopt, std::nullopt, "ms", Language::Malaysia},
        {std::nullopt, std::nullopt, "zh", Language::English}, // Chinese (6) is not supported
        {std::nullopt, std::nullopt, "ar", Language::English},
        {std::nullopt, std::nullopt, "xx", Language::English},
        {0, 14, "vi", Language::Vietnamese},        // stored but never asked: the phone wins
        {1, 14, "vi", Language::French},            // asked: the stored language wins
        {1, 6, "vi", Language::English},            // stored Chinese is not supported
        {1, 999, "vi", Language::English},          // not a language at all
        {1, std::nullopt, "vi", Language::English}, // Afrikaans (0), the default, is not supported
        {2, 14, "vi", Language::Vietnamese},        // only exactly 1 counts as asked
    };
    LanguageManager& manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Every pass stores its result under "SelectedLanguage", which would otherwise feed the
        // next case.
        store::Settings::Instance().DeleteAll();
        if (c.isSelected) {
            store::Settings::Instance().SetInt("IsSelectedLanguage", *c.isSelected);
        }
        if (c.selected) {
            store::Settings::Instance().SetInt("SelectedLanguage", *c.selected);
        }
        store::Device::SetSystemLanguage(c.system);
        manager.InitLanguageAtSceneLoadData();
        EXPECT_EQ(manager.selectedLanguage, c.expected);
        EXPECT_EQ(Localize::CurrentLanguage(), c.expected);
        EXPECT_EQ(Localize::PlayerLanguage(), c.expected);
        // The outcome is written back even when the stored value was ignored: for {0, 14, "vi"}
        // the 14 is replaced by the number of Vietnamese. The default of -1 tells a missing
        // setting from a stored 0.
        EXPECT_EQ(store::Settings::Instance().GetInt("SelectedLanguage", -1), static_cast<int>(c.expected));
    }
}

TEST_F(LanguageManagerTests, LookupsFollowTheCurrentTableWithLineBreaksAndEmptyForTheRest) {
    LanguageManager& manager = Manager();
    EXPECT_EQ(Localize::GetLocalizedString("hello"), ""); // before start-up
    EXPECT_EQ(Localize::CurrentLanguage(), Language::Unknown);

    manager.SetLanguage(Language::Vietnamese);
    EXPECT_EQ(Localize::GetLocalizedString("hello"), "Xin chào");
    // The file holds a backslash and an "n" as two characters; the lookup turns them into a real
    // line break.
    EXPECT_EQ(Localize::GetLocalizedString("lines"), "một\nhai");
    EXPECT_EQ(Localize::GetLocalizedString("missing"), "");
    manager.SetLanguage(Language::French);
    EXPECT_EQ(Localize::GetLocalizedString("hello"), "Bonjour");
    // The language changes although it has no table, so lookups go empty and do not fall back to
    // the French texts.
    manager.SetLanguage(Language::German); // no table: every lookup is empty
    EXPECT_EQ(Localize::GetLocalizedString("hello"), "");
    EXPECT_EQ(manager.GetLanguage(Language::German), nullptr);

    // Passing a null table directly is ignored, so German stays current.
    Localize::SetCurrentLanguage(Language::Vietnamese, nullptr);
    EXPECT_EQ(Localize::CurrentLanguage(), Language::German);
}

TEST_F(LanguageManagerTests, TheAskedFlagIsStoredOnlyBySetLanguageSelected) {
    LanguageManager& manager = Manager();
    // Choosing a language does not count as the player having been asked; that takes the separate
    // call below.
    manager.SetLanguage(Language::French);
    EXPECT_FALSE(manager.IsSelectedLanguage());
    manager.SetLanguageSelected();
    EXPECT_TRUE(manager.IsSelectedLanguage());
    // The phone now says Vietnamese, but with the flag set InitLanguage keeps French.
    store::Device::SetSystemLanguage("vi");
    manager.InitLanguage();
    EXPECT_EQ(manager.selectedLanguage, Language::French);
}

TEST_F(LanguageManagerTests, TheReportNamesTokensThatDisagreeAndKeysAShorterTableLacks) {
    LanguageManager& manager = Manager();
    // The files go to Vietnamese, English and French in that order. Key "a" has "{0}" in the first
    // and the last but not in English, so English is reported. Key "b" has its line break in both
    // tables that hold it, so no disagreement is reported for it. French lacks "b" and "c".
    manager.LoadAllLanguages({"a=Xin {0}\nb=hai\\nba\nc=bốn", "a=Hello\nb=two\\nthree\nc=four", "a=Salut {0}"});
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    manager.LogLanguge(); // nothing to compare without tokens
    EXPECT_TRUE(log.Lines().empty());

    // The line break is given as its two characters, the way the tables hold it.
    manager.keyDebugs = {"{0}", "\\n"};
    manager.LogLanguge();
    engine::Log::SetQuiet(false);
    // Two tokens are compared, and each pass over the keys reports the gap again.
    EXPECT_EQ(log.Count("Missing key (b) in languge (French)"), 2u); // once per token
    EXPECT_EQ(log.Count("Missing key (c) in languge (French)"), 2u);
    EXPECT_TRUE(log.Contains("Key: (a) \n  (English) \n"));
    EXPECT_FALSE(log.Contains("Key: (b)"));
}

TEST_F(LanguageManagerTests, TheShippedTablesHoldEveryKeyTheClientLooksUpInEverySupportedLanguage) {
    engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
    // Capturing starts before the tables load, so the check for an empty log at the end also
    // covers messages from loading, such as a duplicate key.
    engine::LogCapture log;
    shell::RegisterLanguageManagerTemplate();
    LanguageManager& manager = *LanguageManager::Instance();
    // The registration is global; it is taken back once the instance exists, so that it does not
    // reach other tests.
    engine::Resources::Unregister("Managers/LanguageManager");

    const char* keys[] = {"disconnect_server",
                          "tip_0",
                          "tip_1",
                          "tip_2",
                          "tip_3",
                          "tip_4",
                          "tip_5",
                          "change_pass_success",
                          "old_pass_not_empty",
                          "new_pass_not_empty",
                          "new_pass_is_differ",
                          "same_as_pass",
                          "player_name_not_empty",
                          "receive_feedback",
                          "transfer_gold_not_empty",
                          "click_to_search_name",
                          "cancel_dthuong",
                          "see_detail"};
    for (Language language : LanguageManager::LanguageSupported()) {
        SCOPED_TRACE(std::string(shell::LanguageName(language)));
        const shell::LanguageTable* table = manager.GetLanguage(language);
        // Stops the test here, since the table is dereferenced next.
        ASSERT_NE(table, nullptr);
        // Equal size together with every key being found means that a table has no extra keys
        // either.
        EXPECT_EQ(table->Size(), std::size(keys));
        for (const char* key : keys) {
            const std::string* text = table->Find(key);
            ASSERT_NE(text, nullptr) << key;
            EXPECT_FALSE(text->empty()) << key;
        }
    }
    // "<color" is only the start of a tag, so it matches whatever colour value follows.
    manager.keyDebugs = {"\\n", "{0}", "<color"};
    manager.LogLanguge();
    EXPECT_EQ(log.All(), "");

    manager.SetLanguage(Language::Vietnamese);
    EXPECT_EQ(Localize::GetLocalizedString("disconnect_server"), "Mất kết nối. Vui lòng đăng nhập lại");
}

} // namespace
