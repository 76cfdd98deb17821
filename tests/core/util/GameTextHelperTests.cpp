/*
 * Checks the game's text, formatting, frame rate, screen, scene and preference helpers against
 * fixed tables of inputs and results. Helpers that depend on the engine get a TestDriver whose
 * clock, screen or scene the test sets first. The preference tests open an in-memory settings
 * store and look at it directly as well as through the helpers, so they pin both the key names and
 * the stored values.
 */
#include "core/util/GameTextHelper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/Settings.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::GameTextHelper;

// Lookup is exact: a different case ("Maubinh") or a trailing space ("0 ") finds nothing, and an
// unknown code gives an empty string.
TEST(GameTextHelperTests, DisplayNamesMatchTheGameCodeExactly) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"0", "Phỏm"},     {"1", "Tiến Lên Miền Nam"}, {"maubinh", "Mậu Binh"},
        {"xito", "Xì Tố"}, {"blackjack", "Xì Dách"},   {"xocdia", "Xóc Đĩa"},
        {"chan", "Chắn"},  {"poker", "Poker"},         {"Maubinh", ""},
        {"slot_one", ""},  {"minipoker", ""},          {"", ""},
        {"0 ", ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(GameTextHelper::GameDisplayName(code), name) << code;
    }
}

// An id counts 13 ranks within each suit: 36 is 2 * 13 + 10, so suit 2 (Rô) and rank 10 counted
// from the ace, the jack.
TEST(GameTextHelperTests, CardNamesAndTheLogLineForIdsOutsideTheDeck) {
    const std::vector<std::pair<int, const char*>> cases{
        {0, "A-Bích"}, {9, "10-Bích"}, {12, "K-Bích"}, {13, "A-Tép"}, {36, "J-Rô"}, {51, "K-Cơ"},
    };
    engine::LogCapture log;
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(GameTextHelper::CardName(id), name) << id;
    }
    EXPECT_TRUE(log.Lines().empty());
    // Covers the first id past the deck, negative ids including a multiple of 13, and a far larger
    // one. Each must give an empty name and one log line.
    for (int outside : {52, -1, -13, 1000}) {
        EXPECT_EQ(GameTextHelper::CardName(outside), "") << outside;
        EXPECT_EQ(log.Count("Not found cardID: " + std::to_string(outside)), 1u) << outside;
    }
    // Stops here if nothing was logged, because front() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
}

TEST(GameTextHelperTests, SafeFormatGivesErrorContentForEveryFormattingFailure) {
    // The failures in turn: a second argument that was not given, an unclosed brace, a placeholder
    // that is not a number, and a lone closing brace.
    EXPECT_EQ(GameTextHelper::SafeFormat("{0} và {1}", 1), "Error Content!");
    EXPECT_EQ(GameTextHelper::SafeFormat("{0", 1), "Error Content!");
    EXPECT_EQ(GameTextHelper::SafeFormat("{x}", 1), "Error Content!");
    EXPECT_EQ(GameTextHelper::SafeFormat("}"), "Error Content!");
    // A number pattern has no effect on a text argument, whereas the same pattern groups 1234567
    // into 1,234,567 below.
    EXPECT_EQ(GameTextHelper::SafeFormat("{0:0,0}", "text ignores it"), "text ignores it");
    EXPECT_EQ(GameTextHelper::SafeFormat("Điểm VIP: <color=white>{0}</color>", 1234567),
              "Điểm VIP: <color=white>1234567</color>");
    EXPECT_EQ(GameTextHelper::SafeFormat("{0:0,0}", 1234567), "1,234,567");
    const std::vector<core::FormatArgument> one{std::int64_t{5}};
    EXPECT_EQ(GameTextHelper::SafeFormatWith("UI/{0}", one), "UI/5");
    // With one argument the only valid index is 0, so {1} is a formatting failure.
    EXPECT_EQ(GameTextHelper::SafeFormatWith("{1}", one), "Error Content!");
}

TEST(GameTextHelperTests, TargetFrameRateSetsTheMultipliersAndTheFixedStep) {
    engine::TestDriver driver;
    struct Case {
        int fps;
        float multiplier;
        float fixedStep;
    };
    // Both results scale inversely with the rate: going from 60 to 30 doubles the multiplier from
    // 0.75 to 1.5 and the fixed step from 0.03 to 0.06.
    for (const Case& c : {Case{60, 0.75f, 0.03f}, Case{30, 1.5f, 0.06f}}) {
        // Set to 1 on each pass so that the check for 0 shows that the helper switched it off.
        driver.GetEngine().GetClock().vSyncCount = 1;
        GameTextHelper::SetTargetFrameRate(c.fps);
        EXPECT_EQ(engine::Time::TargetFrameRate(), c.fps);
        EXPECT_EQ(driver.GetEngine().GetClock().vSyncCount, 0);
        EXPECT_FLOAT_EQ(GameTextHelper::SpeedMultiplier(), c.multiplier);
        EXPECT_FLOAT_EQ(GameTextHelper::DoubleSpeedMultiplier(), 2 * c.multiplier);
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), c.fixedStep);
    }
    engine::LogCapture log;
    // A rate of 0 falls back to 30 and leaves a log line, so the multiplier is that of 30 frames.
    GameTextHelper::SetTargetFrameRate(0);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(GameTextHelper::SpeedMultiplier(), 1.5f);
    EXPECT_TRUE(log.Contains("frame rate of 0"));
    GameTextHelper::SetTargetFrameRate(60);
}

TEST(GameTextHelperTests, ScreenAspectIsCutAfterASinglePrecisionQuotient) {
    engine::TestDriver driver;
    struct Case {
        float width;
        float height;
        double aspect;
    };
    for (const Case& c :
         {Case{1080, 2400, 0.44}, Case{1920, 1080, 1.77}, Case{2400, 1080, 2.22}, Case{1280, 720, 1.77}}) {
        driver.GetEngine().SetScreenSize({c.width, c.height});
        EXPECT_DOUBLE_EQ(GameTextHelper::ScreenAspect(), c.aspect) << c.width << " x " << c.height;
    }
}

TEST(GameTextHelperTests, TimeScaleAndTheMainMenuScene) {
    engine::TestDriver driver;
    // Registers two scenes whose names differ only in case, to show that just the lower-case
    // spelling counts as the main menu.
    engine::SceneManager::Register("mainMenu", [](engine::SceneBuilder&) {});
    engine::SceneManager::Register("MainMenu", [](engine::SceneBuilder&) {});
    EXPECT_FALSE(GameTextHelper::IsMainMenuScene());
    driver.LoadScene("MainMenu");
    EXPECT_FALSE(GameTextHelper::IsMainMenuScene());
    driver.LoadScene("mainMenu");
    EXPECT_TRUE(GameTextHelper::IsMainMenuScene());

    engine::Time::SetTimeScale(0);
    GameTextHelper::ResetTimeScale();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

class PreferenceTests : public testing::Test {
protected:
    // Opens an in-memory store for each test, so no preference carries over from another test or
    // from disk.
    store::Settings& settings = store::Settings::Open(":memory:");
};

TEST_F(PreferenceTests, FreshInstallGivesTheDefaults) {
    // With nothing stored, the volume getters return the caller's fallback unchanged.
    EXPECT_EQ(GameTextHelper::GetEffectsVolume(-3.5f), -3.5f);
    EXPECT_EQ(GameTextHelper::GetMusicVolume(0.25f), 0.25f);
    EXPECT_EQ(GameTextHelper::GetSavedUserName(), "");
    EXPECT_TRUE(GameTextHelper::GetCanInviteCardGame());
}

TEST_F(PreferenceTests, ValuesGoUnderTheirExactKeys) {
    GameTextHelper::SetEffectsVolume(-20);
    GameTextHelper::SetMusicVolume(-80);
    GameTextHelper::SaveUserName("NguyenVanA");
    GameTextHelper::SetCanInviteCardGame(false);
    // The key spellings are part of the saved data. Changing one would make volumes stored under
    // the old key unreadable.
    EXPECT_EQ(settings.GetFloat("soungSe"), -20);
    EXPECT_EQ(settings.GetFloat("soungBgm"), -80);
    EXPECT_EQ(settings.GetString("UserName"), "NguyenVanA");
    // The fallback 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(settings.GetInt("CanInviteCardGame", 7), 0);
    EXPECT_EQ(GameTextHelper::GetEffectsVolume(0), -20);
    EXPECT_EQ(GameTextHelper::GetMusicVolume(0), -80);
    EXPECT_EQ(GameTextHelper::GetSavedUserName(), "NguyenVanA");
    EXPECT_FALSE(GameTextHelper::GetCanInviteCardGame());
    GameTextHelper::SetCanInviteCardGame(true);
    EXPECT_EQ(settings.GetInt("CanInviteCardGame"), 1);
}

TEST_F(PreferenceTests, AnInvitationFlagOtherThanOneCountsAsOff) {
    // Only 1 means on. Testing for non-zero instead would wrongly accept 2 and -1.
    for (int stored : {2, -1, 0}) {
        settings.SetInt("CanInviteCardGame", stored);
        EXPECT_FALSE(GameTextHelper::GetCanInviteCardGame()) << stored;
    }
}

} // namespace
