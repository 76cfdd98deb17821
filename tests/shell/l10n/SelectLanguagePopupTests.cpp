/*
 * Opens the language popup through the language manager, clicks one of its buttons and checks what
 * the click leaves behind: the popup closed, the texts switched and the choice stored in the
 * settings. The fixture's constructor prepares the state for both tests, with two languages of one
 * text each and Vietnamese active. Localized texts are static state, so they are reset before and
 * after each test.
 */
#include "shell/l10n/SelectLanguagePopup.h"

#include "platform/store/Settings.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/l10n/Localize.h"
#include "tests/shell/ui/PopupFixture.h"

#include <gtest/gtest.h>

namespace {

using shell::Language;
using shell::PopupType;

constexpr const char* kPopup = "PopupManager/SelectLanguage";

class SelectLanguagePopupTests : public popuptest::PopupFixture {
protected:
    SelectLanguagePopupTests() {
        shell::Localize::ResetForTests();
        shell::RegisterSelectLanguagePopup();
        languages = &driver.GetEngine().CreateRoot("LanguageManager").AddComponent<shell::LanguageManager>();
        // This list and the text tables on the next line pair up by position: the second table
        // belongs to French, so picking French turns "hello" into "Bonjour".
        languages->listLanguageName = {Language::Vietnamese, Language::French};
        languages->LoadAllLanguages({"hello=Xin chào", "hello=Bonjour"});
        languages->SetLanguage(Language::Vietnamese);
        Manager();
    }
    ~SelectLanguagePopupTests() override { shell::Localize::ResetForTests(); }

    shell::LanguageManager* languages = nullptr;
};

TEST_F(SelectLanguagePopupTests, ThePlayerIsAskedOnceAndThePickedLanguageBecomesTheStoredOne) {
    EXPECT_FALSE(driver.IsActive(kPopup));
    languages->OpenAskSelectLanguage();
    EXPECT_TRUE(driver.IsActive(kPopup));
    EXPECT_EQ(Manager().currentPopup, PopupType::SelectLanguage);
    // Already true while the popup is open and before any click: being asked is what counts here,
    // not having answered.
    EXPECT_TRUE(languages->IsSelectedLanguage());

    driver.Click(std::string(kPopup) + "/Board/Languages/French");
    EXPECT_FALSE(driver.IsActive(kPopup));
    EXPECT_EQ(Manager().currentPopup, PopupType::None);
    EXPECT_EQ(shell::Localize::GetLocalizedString("hello"), "Bonjour");
    EXPECT_EQ(store::Settings::Instance().GetInt("SelectedLanguage"), static_cast<int>(Language::French));

    languages->OpenAskSelectLanguage();
    EXPECT_FALSE(driver.IsActive(kPopup)) << "asked already";
    languages->InitLanguage();
    EXPECT_EQ(languages->selectedLanguage, Language::French) << "the stored choice wins from now on";
}

TEST_F(SelectLanguagePopupTests, EverySupportedLanguageHasOneButtonWithItsVietnameseName) {
    languages->OpenAskSelectLanguage();
    engine::Node& grid = driver.Get(std::string(kPopup) + "/Board/Languages");
    // The repeated entry is counted too, so dropping it from the list changes this number.
    EXPECT_EQ(grid.ChildCount(), 15u) << "Korean stands twice in the list";
    EXPECT_EQ(driver.Text(std::string(kPopup) + "/Board/Languages/Vietnamese"), "Tiếng Việt");
    for (Language language : shell::LanguageManager::LanguageSupported()) {
        EXPECT_FALSE(shell::LanguageDisplayName(language).empty()) << shell::LanguageName(language);
    }
}

} // namespace
