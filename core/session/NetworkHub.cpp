/*
 * Holds the current game client and the alert presenter in one static state and connects them: a
 * new client gets hooks that lead its alerts to the presenter and its awaited key to SessionState.
 * Loom is given the same alert function. The remaining functions pass on device and build details.
 */
#include "core/session/NetworkHub.h"

#include "casino/BuildSettings.h"
#include "core/net/ClientIdentity.h"
#include "core/net/GameClient.h"
#include "core/net/Loom.h"
#include "core/session/AlertPresenter.h"
#include "core/session/SessionState.h"

#include <memory>
#include <utility>

namespace core {
namespace {

struct Hub {
    std::unique_ptr<GameClient> client;
    AlertPresenter* presenter = nullptr;
};

Hub& State() {
    static Hub hub;
    return hub;
}

} // namespace

GameClient* NetworkHub::Client() {
    return State().client.get();
}

ConnectionHooks NetworkHub::ClientHooks() {
    ConnectionHooks hooks;
    // Captures nothing, so the hook does not depend on a particular client, and the presenter is
    // looked up when the alert is shown.
    hooks.showAlert = [](const std::string& text, bool disconnect) { ShowAlert(text, disconnect); };
    hooks.awaitReply = [](const std::string& key) { SessionState::AwaitedCommandKey = key; };
    return hooks;
}

GameClient& NetworkHub::CreateClient() {
    GameSocketOptions options;
    options.hooks = ClientHooks();
    // Has to come before the options are moved into the client, which would leave the hook here in
    // an unspecified state.
    Loom::SetAlert(options.hooks.showAlert);
    // The old client still exists while this one is constructed, so both are alive for a moment.
    auto fresh = std::make_unique<GameClient>(std::move(options));
    DropClient();
    State().client = std::move(fresh);
    return *State().client;
}

std::unique_ptr<GameClient> NetworkHub::ReleaseClient() {
    return std::move(State().client);
}

void NetworkHub::DropClient() {
    // Taken out first: the old client's destructor waits for its connection's thread.
    std::unique_ptr<GameClient> old = std::move(State().client);
}

void NetworkHub::ShowAlert(const std::string& message, bool disconnect) {
    AlertPresenter* presenter = State().presenter;
    if (!presenter) {
        return;
    }
    if (presenter->PopupManagerExists()) {
        presenter->HideBusyOverlay();
    }
    // The disconnect panel depends on the overlay alone, so it can appear even when there is no
    // popup manager; the notification needs the popup manager.
    if (disconnect) {
        if (presenter->OverlayExists()) {
            presenter->ShowDisconnectPanel();
        }
    } else if (presenter->PopupManagerExists()) {
        presenter->OpenChildNotification(message);
    }
}

void NetworkHub::SetAlertPresenter(AlertPresenter* presenter) {
    State().presenter = presenter;
}

std::string NetworkHub::AppVersion() {
    return ClientIdentity::AppVersion();
}

std::string NetworkHub::PlatformName() {
    return ClientIdentity::PlatformName();
}

std::string NetworkHub::ChannelCode() {
    return casino::build::kChannelCode;
}

bool NetworkHub::IsEditor() {
    return ClientIdentity::IsEditor();
}

std::string NetworkHub::DeviceModel() {
    return ClientIdentity::DeviceModel();
}

std::string NetworkHub::OperatingSystem() {
    return ClientIdentity::OperatingSystem();
}

std::string NetworkHub::FakeAvatarUrl(std::string_view /*name*/, int n) {
    // With n = 7 this gives "fake7", the form LoadImage takes as a built-in picture.
    return std::string(BuiltInAvatarPrefix) + std::to_string(n);
}

} // namespace core
