/*
 * Fills another player's profile in two steps: the avatar is set at once from the id, the name and
 * balance when the reply arrives. The id and name are also kept in PlayerId and PlayerName, which
 * the report form is given. A kick takes its name from the label instead and closes the popup on
 * the reply.
 */
#include "lobby/social/ModuleUIOtherPlayerInfo.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "lobby/social/PlayerProfileMessages.h"
#include "lobby/social/ReportPlayerUIControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/UiSound.h"

#include <any>
#include <optional>

namespace lobby {
namespace {

// The seats hand the id as an int64; a plain int is taken as well.
std::optional<std::int64_t> PlayerIdOf(const shell::BoxedValues& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, and it matches
    // the exact type only: an int 7 fails here, then the next test takes it and widens it to
    // int64.
    if (const auto* id = std::any_cast<std::int64_t>(&args[0])) {
        return *id;
    }
    if (const auto* id = std::any_cast<int>(&args[0])) {
        return *id;
    }
    return std::nullopt;
}

} // namespace

void ModuleUIOtherPlayerInfo::Open(const shell::BoxedValues& args) {
    // Hides a report form left showing from an earlier visit, so it doesn't cover the new profile.
    if (reportPlayerPanel) {
        reportPlayerPanel->GetNode().SetActive(false);
    }
    BoardPopup::Open(args);
    // The popup is already open at this point; without an id it stays open with no request sent.
    if (std::optional<std::int64_t> id = PlayerIdOf(args)) {
        RequestProfile(*id);
    } else {
        engine::Log::Warning("Another player's profile opened without the player's id; nothing asked");
    }
}

void ModuleUIOtherPlayerInfo::RequestProfile(std::int64_t playerId) {
    // The picture needs only the id, so it doesn't wait for the reply. Without the overlay it
    // stays as it was.
    if (const shell::LoadingControl* overlay = shell::LoadingControl::instance.Get(); overlay && avatarImg) {
        avatarImg->SetOverrideSprite(overlay->GetAvatarImage(playerId));
    }
    PlayerId = playerId;
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            profile::ProfileRequest(playerId), *this, [this](core::IncomingMessage& reply) { OnProfile(reply); },
            core::Reply::Awaited, core::Loading::Shown);
    }
}

void ModuleUIOtherPlayerInfo::OnProfile(core::IncomingMessage& reply) {
    const profile::PlayerProfile other = profile::ReadProfile(reply);
    PlayerName = other.userName;
    if (playerNameTxt) {
        playerNameTxt->SetText(other.userName);
    }
    if (balanceTxt) {
        balanceTxt->SetText(core::NetworkHub::FormatThousands(std::to_string(other.chips)));
    }
}

void ModuleUIOtherPlayerInfo::OnClickReportPlayer() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (reportPlayerPanel) {
        reportPlayerPanel->Show(PlayerId, PlayerName);
    }
}

void ModuleUIOtherPlayerInfo::OnClickKickPlayer() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    // The label is emptied in AfterClose and filled in OnProfile, so after a reopen it holds no
    // name until a new reply has come.
    const std::string name = playerNameTxt ? playerNameTxt->GetText() : std::string();
    // Before the profile has come the name is empty; a kick aimed at nobody is not sent.
    core::GameClient* client = core::NetworkHub::Client();
    if (name.empty() || !client) {
        return;
    }
    client->Send(
        profile::KickRequest(name), *this, [this](core::IncomingMessage&) { OnKickReply(); }, core::Reply::Awaited,
        core::Loading::Shown);
}

// The reply's content is not read: whatever it holds, its arrival closes the popup.
void ModuleUIOtherPlayerInfo::OnKickReply() {
    Close();
}

// If the labels kept their text, the next open would show the last player's name and balance until
// its own reply came, and a kick in that time would go out with the old name.
void ModuleUIOtherPlayerInfo::AfterClose() {
    if (balanceTxt) {
        balanceTxt->SetText("");
    }
    if (playerNameTxt) {
        playerNameTxt->SetText("");
    }
    BoardPopup::AfterClose();
}

} // namespace lobby
