#include "shell/overlay/TableInvitations.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/GameTextHelper.h"
#include "platform/engine/SceneManager.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"

#include <vector>

namespace shell {

void TableInvitations::sendInvite() {
    if (hasSendInvite) {
        // The full cooldown, not the time left: the text has always read so.
        core::NetworkHub::ShowAlert("Bạn phải chờ " + std::to_string(inviteCooldownSeconds) +
                                        " giây nữa mới có thể tiếp tục mời người chơi khác.",
                                    false);
        return;
    }
    inviteCooldownSeconds = 10;
    hasSendInvite = true;
    // Never cancelled: a batch after the table list cleared the flag may end early with the first one's wait.
    core::CoroutineHelper::DelayCall(overlay_, static_cast<float>(inviteCooldownSeconds),
                                     [this] { hasSendInvite = false; });
    core::CommandMessage list("LIST_ZONE_PLAYER");
    list.WriteHeader();
    overlay_.Send(
        list, [this](core::IncomingMessage& reply) { OnZonePlayers(reply); }, core::Reply::Awaited,
        core::Loading::Shown);
}

void TableInvitations::OnZonePlayers(core::IncomingMessage& reply) {
    // The first three players are read whole before anyone is invited; the rest is not read.
    std::vector<std::string> invited;
    const int count = reply.ReadShort();
    for (int i = 0; i < count && static_cast<int>(invited.size()) < kPerBatch; ++i) {
        reply.ReadLong();
        std::string nickname = reply.ReadAsciiString();
        reply.ReadByte();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadShort();
        reply.ReadAsciiString();
        reply.ReadShort();
        invited.push_back(std::move(nickname));
    }
    for (const std::string& nickname : invited) {
        _invite(nickname);
    }
    // Shown also when the zone held nobody to invite, as it always was.
    if (auto popups = PopupManager::Instance()) {
        popups->OpenToast("Gửi lời mời thành công!", 2.5f);
    }
}

void TableInvitations::_invite(const std::string& nickname) {
    core::CommandMessage invite("INVITE");
    invite.WriteHeader();
    invite.WriteAsciiString(nickname);
    overlay_.Send(invite, {}, core::Reply::None, core::Loading::Shown);
}

void TableInvitations::CatchInviteCardgame(const InviteCardGameData& invite) {
    // A table list that is open takes invitations itself (through the lobby's UI event).
    if (engine::Scenes::ActiveName() == SceneName(SceneId::TableList)) {
        return;
    }
    acceptedInvite = invite;
    core::SessionState::CurrentGameCode = invite.gameName;
    core::SessionState::CurrentPlace = SceneName(SceneId::Lobby);
    core::SessionState::CurrentGameTitle = core::GameTextHelper::GameDisplayName(invite.gameName);
    core::SessionState::InCardGame = true;
    core::SessionState::InvitePending = true;
    if (auto popups = PopupManager::Instance()) {
        popups->HidePopup(PopupType::TaiXiu);
        popups->HidePopup(PopupType::BauCua);
    }
    if (auto loader = QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(SceneId::TableList, true);
    }
}

} // namespace shell
