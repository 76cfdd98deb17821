#include "core/session/NetworkHub.h"

#include "casino/BuildSettings.h"
#include "core/net/GameClient.h"
#include "core/session/AlertPresenter.h"
#include "platform/store/Device.h"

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

GameClient& NetworkHub::CreateClient() {
    auto fresh = std::make_unique<GameClient>();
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
    return casino::build::kAppVersion;
}

std::string NetworkHub::PlatformName() {
    return "android";
}

std::string NetworkHub::ChannelCode() {
    return casino::build::kChannelCode;
}

bool NetworkHub::IsEditor() {
    return false;
}

std::string NetworkHub::DeviceModel() {
    return store::Device::Model();
}

std::string NetworkHub::OperatingSystem() {
    return store::Device::OperatingSystem();
}

std::string NetworkHub::FakeAvatarUrl(std::string_view /*name*/, int n) {
    return std::string(BuiltInAvatarPrefix) + std::to_string(n);
}

} // namespace core
