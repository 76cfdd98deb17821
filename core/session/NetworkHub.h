#pragma once

#include "core/net/ConnectionHooks.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Image;
}

namespace core {

class AlertPresenter;
class AvatarImages;
class GameClient;
class AvatarDownloader;

// The process-wide holder of the game-server client, the two alerts of the connection and the screens, and
// the small text and device helpers every screen uses. Static; main thread.
class NetworkHub {
public:
    NetworkHub() = delete;

    // An avatar reference containing it names a built-in picture by number instead of a web address.
    static constexpr std::string_view BuiltInAvatarPrefix = "fake";

    // The client, or null. CreateClient replaces any client there is; when it throws (like the GameClient
    // constructor) the client stays as it was. The new client's hooks (ClientHooks) show the connection's
    // alerts and record the awaited key in SessionState, and Loom reports through the same alerts.
    static GameClient* Client();
    static GameClient& CreateClient();
    static void DropClient();
    // Takes the client out (null when there is none), for a caller that lets its connection finish closing.
    static std::unique_ptr<GameClient> ReleaseClient();
    // What CreateClient connects a client's connection to: ShowAlert, and SessionState::AwaitedCommandKey.
    static ConnectionHooks ClientHooks();

    // Hides the busy overlay, then shows the disconnect dialog (`disconnect`; the message is not shown) or the
    // message as a notification, each only when its popup exists. Nothing shows before a presenter is set.
    static void ShowAlert(const std::string& message, bool disconnect);
    // Not owned; null removes it.
    static void SetAlertPresenter(AlertPresenter* presenter);

    // "1234567" -> "1,234,567"; a text of fewer than four characters stays as it is; a leading "-" stays in front.
    static std::string FormatThousands(std::string_view digits);
    // With "{0:0,0}": at least two digits, so 5 gives "05"; with `plainBelowTen` a value below 10 is plain.
    static std::string FormatMoney(std::int64_t value, bool plainBelowTen = false);
    // In single precision: below 1000 the whole value with thousands ("-5,000"), else the value in K, M or B
    // rounded to a whole number ("2K", or "2 K" when spaced); from 10^12 on the empty text.
    static std::string FormatShortMoney(float value, bool spaced = false);
    // The same with K and M only; from 10^9 on the empty text.
    static std::string FormatShortMoneyKM(float value, bool spaced = false);
    // As FormatShortMoneyKM, but millions keep their decimals ("1.5M").
    static std::string FormatShortMoneyDecimalM(float value, bool spaced = false);
    // The text without its commas as a signed 64-bit decimal; throws FormatError for anything else.
    static std::int64_t ParseMoney(std::string_view text);

    // The first `n` characters and "..." when the text is longer; characters are code points.
    static std::string Ellipsize(std::string_view text, int n);
    // Removes every "<...>" that closes on the same line (rich-text tags), keeping the text between tags.
    static std::string StripTags(std::string_view text);

    static std::string AppVersion();
    static std::string PlatformName();
    static std::string ChannelCode();
    static bool IsEditor();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // "fake" and the number; the name is not used.
    static std::string FakeAvatarUrl(std::string_view name, int n);

    // Where avatar pictures come from; not owned. Null removes the avatar images, and puts back the web
    // downloader (WebAvatarDownloader) in place of an installed downloader.
    static void SetAvatarImages(AvatarImages* images);
    static void SetAvatarDownloader(AvatarDownloader* downloader);

    // A routine for the caller's component that fills the image with an avatar: a built-in one ("fake7") at
    // once, or a downloaded one (or the default avatar when the download fails) once the download ended and a
    // further 0.2 s of real time passed. With `store` the picture also becomes SessionState::AvatarSprite; the
    // default avatar of a failed download is not stored. An image destroyed meanwhile ends the routine.
    static engine::Routine LoadImage(ui::Image& image, std::string reference, bool store);
};

} // namespace core
