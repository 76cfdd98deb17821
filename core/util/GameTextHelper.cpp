/*
 * Gathers the client's display names, frame-rate scaling, saved preferences and server clock
 * behind static functions. Names come from fixed tables, and preferences go straight to the
 * settings store under fixed keys. The speed multiplier and the server time live in file-level
 * variables, so every caller sees the value last set. SetTargetFrameRate is the one place that
 * changes the multiplier, and it adjusts the engine's fixed step along with it.
 */
#include "core/util/GameTextHelper.h"

#include "core/util/CaseMapping.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/store/Settings.h"

#include <array>
#include <cmath>
#include <utility>

namespace core {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kGameDisplayNames{{
    {"0", "Phỏm"},
    {"1", "Tiến Lên Miền Nam"},
    {"maubinh", "Mậu Binh"},
    {"xito", "Xì Tố"},
    {"blackjack", "Xì Dách"},
    {"xocdia", "Xóc Đĩa"},
    {"chan", "Chắn"},
    {"poker", "Poker"},
}};

constexpr std::array<std::string_view, 13> kRankNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kSuitNames{"Bích", "Tép", "Rô", "Cơ"};

// These spellings are the keys of values already saved; changing one would make the stored setting
// unreachable and bring back its default.
constexpr std::string_view kEffectsVolumeKey = "soungSe";
constexpr std::string_view kMusicVolumeKey = "soungBgm";
constexpr std::string_view kUserNameKey = "UserName";
constexpr std::string_view kCanInviteCardGameKey = "CanInviteCardGame";

// Animations were tuned at 45 frames per second; the fixed step was 0.04 s there.
constexpr float kTunedFrameRate = 45.0f;
constexpr float kTunedFixedStep = 0.04f;

// Starts at 0.75, the value for 60 frames per second, and holds until a target rate is set.
float g_speedMultiplier = kTunedFrameRate / 60.0f;
std::chrono::system_clock::time_point g_serverTime{};
bool g_serverTimeReceived = false;

} // namespace

// The code must match exactly, case included; an unknown one gives an empty text.
std::string GameTextHelper::GameDisplayName(std::string_view gameCode) {
    for (const auto& [code, name] : kGameDisplayNames) {
        if (code == gameCode) {
            return std::string(name);
        }
    }
    return {};
}

std::string GameTextHelper::SafeFormatWith(std::string_view format, std::span<const FormatArgument> arguments) {
    try {
        // Any exception from formatting ends here, so a bad format or argument shows the fixed
        // error text instead of reaching the caller.
        return FormatWith(format, arguments);
    } catch (...) {
        return std::string(kErrorContent);
    }
}

std::string GameTextHelper::CardName(int cardId) {
    // Ids run suit by suit, thirteen ranks each: 23 gives rank 10 and suit 1, so "J-Tép".
    const int rank = cardId % 13;
    const int suit = cardId / 13;
    // Division truncates toward zero, so both signs need a test: -1 gives rank -1 with suit 0,
    // while -13 gives rank 0 with suit -1. At the upper end, 52 gives suit 4 and is refused.
    if (rank < 0 || suit < 0 || suit >= static_cast<int>(kSuitNames.size())) {
        engine::Log::Error("Not found cardID: " + std::to_string(cardId));
        return {};
    }
    return std::string(kRankNames[rank]) + "-" + std::string(kSuitNames[suit]);
}

void GameTextHelper::SetTargetFrameRate(int framesPerSecond) {
    // Zero would divide by zero below, and a negative rate would give a negative fixed step.
    if (framesPerSecond <= 0) {
        engine::Log::Warning("Refused a target frame rate of " + std::to_string(framesPerSecond));
        return;
    }
    // Vertical sync would override the target rate, so it goes off first.
    engine::Engine::Current().GetClock().vSyncCount = 0;
    engine::Time::SetTargetFrameRate(framesPerSecond);
    // A lower rate gives a larger multiplier and step: 30 frames per second gives 1.5 and 0.06 s,
    // 60 gives 0.75 and 0.03 s.
    g_speedMultiplier = kTunedFrameRate / static_cast<float>(framesPerSecond);
    engine::Time::SetFixedDeltaTime(g_speedMultiplier * kTunedFixedStep);
}

float GameTextHelper::SpeedMultiplier() {
    return g_speedMultiplier;
}

float GameTextHelper::DoubleSpeedMultiplier() {
    return g_speedMultiplier * 2.0f;
}

double GameTextHelper::ScreenAspect() {
    // The engine never holds a screen without width or height.
    const engine::Vec2 screen = engine::Engine::Current().ScreenSize();
    const float aspect = screen.x / screen.y;
    // Cut to two decimals, not rounded: 1920 by 1080 gives 1.77. Compare against values cut the
    // same way.
    return std::trunc(static_cast<double>(aspect) * 100.0) / 100.0;
}

void GameTextHelper::ResetTimeScale() {
    engine::Time::SetTimeScale(1);
}

bool GameTextHelper::IsMainMenuScene() {
    return engine::Scenes::ActiveName() == kMainMenuScene;
}

std::string GameTextHelper::ToTitleCase(std::string_view text) {
    return CaseMapping::ToTitleCase(text);
}

float GameTextHelper::GetEffectsVolume(float defaultValue) {
    return store::Settings::Instance().GetFloat(kEffectsVolumeKey, defaultValue);
}

void GameTextHelper::SetEffectsVolume(float value) {
    // The value is stored as given; no range is applied here.
    store::Settings::Instance().SetFloat(kEffectsVolumeKey, value);
}

float GameTextHelper::GetMusicVolume(float defaultValue) {
    return store::Settings::Instance().GetFloat(kMusicVolumeKey, defaultValue);
}

void GameTextHelper::SetMusicVolume(float value) {
    store::Settings::Instance().SetFloat(kMusicVolumeKey, value);
}

std::string GameTextHelper::GetSavedUserName() {
    return store::Settings::Instance().GetString(kUserNameKey, "");
}

void GameTextHelper::SaveUserName(std::string_view name) {
    store::Settings::Instance().SetString(kUserNameKey, name);
}

bool GameTextHelper::GetCanInviteCardGame() {
    // Invitations are allowed until a choice is saved. A stored number other than 1 reads as
    // false.
    return store::Settings::Instance().GetInt(kCanInviteCardGameKey, 1) == 1;
}

void GameTextHelper::SetCanInviteCardGame(bool canInvite) {
    store::Settings::Instance().SetInt(kCanInviteCardGameKey, canInvite ? 1 : 0);
}

// Returns the last time stored, which does not advance between calls; before the first store it is
// the clock's epoch.
std::chrono::system_clock::time_point GameTextHelper::ServerTime() {
    return g_serverTime;
}

void GameTextHelper::SetServerTime(std::chrono::system_clock::time_point time) {
    g_serverTime = time;
}

bool GameTextHelper::ServerTimeReceived() {
    return g_serverTimeReceived;
}

// Independent of SetServerTime: storing a time does not raise this flag, so the caller sets both.
void GameTextHelper::SetServerTimeReceived(bool received) {
    g_serverTimeReceived = received;
}

} // namespace core
