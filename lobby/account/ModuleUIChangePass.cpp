#include "lobby/account/ModuleUIChangePass.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "lobby/account/RememberedAccount.h"
#include "platform/ui/InputField.h"
#include "shell/l10n/Localize.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace lobby {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

const std::string& TextOf(const engine::Ref<ui::InputField>& field) {
    static const std::string kNone;
    return field ? field->GetText() : kNone;
}

void Alert(std::string_view key) {
    core::NetworkHub::ShowAlert(shell::Localize::GetLocalizedString(key), false);
}

} // namespace

std::optional<std::string_view> ModuleUIChangePass::Refusal(std::string_view current, std::string_view fresh,
                                                            std::string_view again) {
    if (current.empty()) {
        return "old_pass_not_empty";
    }
    if (fresh.empty() || again.empty()) {
        return "new_pass_not_empty";
    }
    if (Trimmed(fresh) != Trimmed(again)) {
        return "new_pass_is_differ";
    }
    if (Trimmed(fresh) == Trimmed(current)) {
        return "same_as_pass";
    }
    return std::nullopt;
}

void ModuleUIChangePass::Open(const shell::BoxedValues& args) {
    for (const engine::Ref<ui::InputField>& field : {currPassIp, newPassIp, againNewPassIp}) {
        if (field) {
            field->SetText("");
        }
    }
    BoardPopup::Open(args);
}

void ModuleUIChangePass::Close() {
    CloseWithBoard(boardAnim.Get(), [this] { ClearAndHide(); });
}

void ModuleUIChangePass::ClearAndHide() {
    for (const engine::Ref<ui::InputField>& field : {currPassIp, newPassIp, againNewPassIp}) {
        if (field) {
            field->SetText("");
        }
    }
    HideOwnObject();
}

void ModuleUIChangePass::OnClickChangePass() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    const std::string current = TextOf(currPassIp);
    const std::string fresh = TextOf(newPassIp);
    if (std::optional<std::string_view> key = Refusal(current, fresh, TextOf(againNewPassIp))) {
        Alert(*key);
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return; // without a connection the busy overlay would wait for a reply that cannot come
    }
    shell::PopupManager::Instance()->TurnOnProcessingPanel(true);
    core::CommandMessage change("CHANGE_PASSWORD");
    change.WriteHeader();
    change.WriteUnicodeString(current);
    change.WriteUnicodeString(fresh);
    client->Send(
        std::move(change), *this, [this, fresh](core::IncomingMessage&) { OnPasswordChanged(fresh); },
        core::Reply::Awaited, core::Loading::Shown,
        [](int, const std::string&) { shell::PopupManager::Instance()->TurnOnProcessingPanel(false); });
}

void ModuleUIChangePass::OnPasswordChanged(const std::string& fresh) {
    if (RememberedAccount::IsRemembered()) {
        RememberedAccount::ReplacePassword(fresh);
    }
    Alert("change_pass_success");
    Close();
}

} // namespace lobby
