/*
 * Runs the report form from showing to closing: it remembers the player it was opened for, checks
 * the typed reason, sends the request and closes when the reply comes. Show has to come before a
 * confirm, because the request takes its player from the stored fields.
 */
#include "lobby/social/ReportPlayerUIControl.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "platform/engine/Node.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/InputField.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

namespace lobby {
namespace {

core::CommandMessage ReportRequest(std::int64_t playerId, std::string_view name, std::string_view reason) {
    core::CommandMessage message("REPORT_ABUSE");
    message.WriteHeader();
    message.WriteLong(playerId);
    message.WriteAsciiString(name);
    message.WriteUnicodeString(reason);
    return message;
}

} // namespace

void ReportPlayerUIControl::Show(std::int64_t playerId, const std::string& name) {
    PlayerId = playerId;
    PlayerName = name;
    // Switched on before the tween restarts, so the opening plays on a visible board.
    GetNode().SetActive(true);
    if (tween::TweenAnimation* board = boardAnim.Get()) {
        board->Restart();
    }
}

void ReportPlayerUIControl::OnClickConfirm() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    // A missing input field counts as an empty reason, so the toast shows and nothing is sent.
    const std::string reason = reportIPField ? reportIPField->GetText() : std::string();
    if (reason.empty()) {
        if (auto popups = shell::PopupManager::Instance()) {
            popups->OpenToast(std::string(kMissingReason), kToastSeconds);
        }
        return;
    }
    // Without a client the form stays open and keeps the typed reason.
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            ReportRequest(PlayerId, PlayerName, reason), *this, [this](core::IncomingMessage&) { OnReportSent(); },
            core::Reply::Awaited, core::Loading::Shown);
    }
}

void ReportPlayerUIControl::OnReportSent() {
    Close();
    if (auto popups = shell::PopupManager::Instance()) {
        popups->OpenNotification(std::string(kReportSent), {}, shell::NoticeType::Normal);
    }
}

void ReportPlayerUIControl::Close() {
    tween::TweenAnimation* board = boardAnim.Get();
    if (!board) {
        FinishClose();
        return;
    }
    // Closing is the opening in reverse, so the form is cleared and hidden only after the tween's
    // length has passed.
    board->PlayBackwards();
    tween::DelayedCall(
        *this, board->Duration(), [this] { FinishClose(); }, false);
}

void ReportPlayerUIControl::FinishClose() {
    // Cleared so that the reason does not turn up in the next player's report.
    if (ui::InputField* reason = reportIPField.Get()) {
        reason->SetText("");
    }
    GetNode().SetActive(false);
}

} // namespace lobby
