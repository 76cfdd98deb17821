/*
 * Looks players up by the typed name and lists them as pooled rows: a search clears the old rows
 * and sends the request, the reply spawns the new ones, and a click on a row's button posts that
 * player's name and closes the popup. The rows live in one named pool that OnEnable must have
 * created, otherwise OnSearchResult returns without listing anything. Closing hands the cleanup to
 * CloseWithBoard as a callback.
 */
#include "lobby/social/ModuleUISearchPlayer.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/services/EventBusShortcuts.h"
#include "core/session/NetworkHub.h"
#include "lobby/social/AvaSearchUIControl.h"
#include "lobby/social/MailMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupManager.h"

#include <optional>
#include <string>
#include <vector>

namespace lobby {
namespace {

std::string Pool() {
    return std::string(ModuleUISearchPlayer::kPoolName);
}

void Toast(std::string text) {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->OpenToast(std::move(text), ModuleUISearchPlayer::kToastSeconds);
    }
}

} // namespace

void ModuleUISearchPlayer::OnEnable() {
    // OnEnable can run many times, so the check keeps an existing pool from being created again.
    if (!engine::Pools::Exists(Pool())) {
        engine::Pools::Create(Pool(), true);
    }
}

void ModuleUISearchPlayer::Open(const shell::BoxedValues& args) {
    BoardPopup::Open(args);
    ClearInput();
}

void ModuleUISearchPlayer::Close() {
    // Rows and input are cleared in the callback rather than here, so they keep their content
    // until CloseWithBoard calls it.
    CloseWithBoard(boardAnim.Get(), [this] { FinishClose(); });
}

void ModuleUISearchPlayer::FinishClose() {
    DespawnRows();
    ClearInput();
    HideOwnObject();
}

void ModuleUISearchPlayer::OnClickSearch() {
    const std::string name = InputText();
    // A missing input field also reads as an empty string and ends in this toast. Only the empty
    // string is refused: a name of spaces is sent.
    if (name.empty()) {
        Toast(shell::Localize::GetLocalizedString(kEmptyNameKey));
        return;
    }
    SearchPlayers(name);
}

void ModuleUISearchPlayer::SearchPlayers(const std::string& name) {
    // The old rows go before the request is sent, so the list is empty while the reply is awaited
    // and stays so if the reply brings no players.
    DespawnRows();
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            mail::PlayerSearchRequest(name), *this, [this](core::IncomingMessage& reply) { OnSearchResult(reply); },
            core::Reply::Awaited, core::Loading::Shown);
    }
}

void ModuleUISearchPlayer::OnSearchResult(core::IncomingMessage& reply) {
    std::optional<std::vector<mail::PlayerRow>> players = mail::ReadPlayers(reply);
    // No value and an empty list are different outcomes: the first ends silently, the second tells
    // the player that nobody was found.
    if (!players) {
        return;
    }
    if (players->empty()) {
        // kNoPlayer ends in a space, so the name can follow it directly.
        Toast(std::string(kNoPlayer) + InputText());
        return;
    }
    engine::Node* parent = avaContain.Get();
    if (!parent || !engine::Pools::Exists(Pool())) {
        return;
    }
    for (std::size_t i = 0; i < players->size(); ++i) {
        const mail::PlayerRow& player = (*players)[i];
        engine::Node* row = engine::Pools::Spawn(Pool(), rowTemplate, parent);
        auto* control = row ? row->GetComponent<AvaSearchUIControl>() : nullptr;
        // A failed spawn, or a row without its control, ends the listing; the rows already filled
        // stay.
        if (!control) {
            break;
        }
        row->SetName(std::to_string(i));
        // A pooled row may come back at any place among its siblings; moving each to the end keeps
        // the rows in the reply's order.
        row->SetAsLastSibling();
        row->Rect().SetLocalPosition({0, 0, 0}).SetLocalScale({1, 1, 1});
        control->LoadData(player.name, player.online ? "Online" : "Offline", onlineStatusSprList[player.online ? 0 : 1],
                          "", player.avatarNumber);
        if (ui::Button* choose = control->chooseButton.Get()) {
            // A reused row still carries the listener of its earlier use; left in place, one click
            // would also post the name from that earlier search.
            choose->onClick.RemoveAllListeners();
            // The name is copied into the handler because the player list is gone once this method
            // returns, long before a click. Close comes after the post, since it starts the
            // cleanup of the rows.
            choose->onClick.Connect(*this, [this, name = player.name] {
                core::EventBusShortcuts::PostEvent(*this, core::UiEventId::PlayerNameSearched, std::any(name));
                Close();
            });
        }
    }
}

void ModuleUISearchPlayer::DespawnRows() {
    if (engine::Pools::Exists(Pool())) {
        engine::Pools::DespawnAll(Pool());
    }
}

void ModuleUISearchPlayer::ClearInput() {
    if (ui::InputField* input = playerNameIp.Get()) {
        input->SetText("");
    }
}

std::string ModuleUISearchPlayer::InputText() const {
    const ui::InputField* input = playerNameIp.Get();
    return input ? input->GetText() : std::string();
}

} // namespace lobby
