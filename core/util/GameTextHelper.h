#pragma once

#include "core/util/TextFormat.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace core {

// Small services many screens share: game display names, safe formatting, card names, frame pacing, the
// screen aspect, title case, and typed access to the few preferences the client keeps. Static; main thread.
class GameTextHelper {
public:
    GameTextHelper() = delete;

    // The size the screens are laid out for; the Mậu Binh table converts screen positions to it.
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    static constexpr std::string_view kErrorContent = "Error Content!";
    static constexpr std::string_view kMainMenuScene = "mainMenu";

    // The name of a card or table game by its code ("0" Phỏm, "maubinh" Mậu Binh …); exact match, empty for
    // any other code.
    static std::string GameDisplayName(std::string_view gameCode);

    // The client's composite format ("{0}", "{0:0,0}" …); "Error Content!" on any failure, never throws.
    template <class... Args> static std::string SafeFormat(std::string_view format, const Args&... args) {
        try {
            return Format(format, args...);
        } catch (...) {
            return std::string(kErrorContent);
        }
    }
    static std::string SafeFormatWith(std::string_view format, std::span<const FormatArgument> arguments);

    // Rank, "-", suit: 0 is "A-Bích", 13 "A-Tép", 51 "K-Cơ". Outside 0..51 empty, with an error line.
    static std::string CardName(int cardId);

    // Paces frames at `framesPerSecond` and sets the speed multipliers and the fixed step from it: 60 gives
    // 0.75, 1.5 and 0.03 s. A rate of zero or less is refused with a warning and changes nothing.
    static void SetTargetFrameRate(int framesPerSecond);
    // 45 / the frame rate, and twice that: the game settings read them to keep animations at one speed.
    static float SpeedMultiplier();
    static float DoubleSpeedMultiplier();

    // Screen width over height, worked out in single precision and cut (not rounded) to two decimals, so 1080 ×
    // 2400 gives 0.44.
    static double ScreenAspect();

    static void ResetTimeScale();
    static bool IsMainMenuScene();
    static std::string ToTitleCase(std::string_view text);

    // Preferences "soungSe" and "soungBgm" (mixer levels), "UserName" (of the last sign-in) and
    // "CanInviteCardGame" (1 shows table invitations; any other stored value counts as off).
    static float GetEffectsVolume(float defaultValue);
    static void SetEffectsVolume(float value);
    static float GetMusicVolume(float defaultValue);
    static void SetMusicVolume(float value);
    static std::string GetSavedUserName();
    static void SaveUserName(std::string_view name);
    static bool GetCanInviteCardGame();
    static void SetCanInviteCardGame(bool canInvite);

    // The server's clock as the game settings and the lobby's time request keep it.
    static std::chrono::system_clock::time_point ServerTime();
    static void SetServerTime(std::chrono::system_clock::time_point time);
    static bool ServerTimeReceived();
    static void SetServerTimeReceived(bool received);
};

} // namespace core
