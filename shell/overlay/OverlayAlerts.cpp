/*
 * Answers the network hub's requests for alerts and avatar pictures by passing them to the popup
 * manager and the overlay. Two stateless adapters look up their target anew at each call and keep
 * no pointer, so they can be installed before either target exists. With no target, commands do
 * nothing, counts are zero and texts are empty.
 */
#include "shell/overlay/OverlayAlerts.h"

#include "core/session/AlertPresenter.h"
#include "core/session/AvatarImages.h"
#include "core/session/NetworkHub.h"
#include "platform/engine/Engine.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"

namespace shell {
namespace {

// Only a manager that exists already: an alert never makes one.
PopupManager* ExistingPopupManager() {
    return engine::Engine::CurrentOrNull() ? engine::FindObjectOfType<PopupManager>(true) : nullptr;
}

class ShellAlerts final : public core::AlertPresenter {
public:
    bool PopupManagerExists() const override { return ExistingPopupManager() != nullptr; }
    void HideBusyOverlay() override {
        if (PopupManager* manager = ExistingPopupManager()) {
            manager->TurnOnProcessingPanel(false);
        }
    }
    void OpenChildNotification(const std::string& text) override {
        if (PopupManager* manager = ExistingPopupManager()) {
            manager->OpenChildNotification(text);
        }
    }
    bool OverlayExists() const override { return static_cast<bool>(LoadingControl::instance); }
    void ShowDisconnectPanel() override {
        if (LoadingControl* overlay = LoadingControl::instance.Get()) {
            overlay->ShowDisconnectPanel();
        }
    }
};

class OverlayAvatars final : public core::AvatarImages {
public:
    std::size_t BuiltInCount() const override {
        const LoadingControl* overlay = LoadingControl::instance.Get();
        return overlay ? overlay->avaSpriteLs.size() : 0;
    }
    std::string BuiltIn(std::size_t index) const override {
        const LoadingControl* overlay = LoadingControl::instance.Get();
        // The index is checked against the list as it is at this call: with ten avatars, 9 gives a
        // name and 10 gives an empty string.
        return overlay && index < overlay->avaSpriteLs.size() ? overlay->avaSpriteLs[index] : std::string();
    }
    std::string DefaultAvatar() const override {
        const LoadingControl* overlay = LoadingControl::instance.Get();
        return overlay ? overlay->DefaultAvatar() : std::string();
    }
};

} // namespace

void InstallOverlayAlertsAndAvatars() {
    // The hub is handed bare addresses, so both objects are static and outlive this call; calling
    // again passes the same two objects.
    static ShellAlerts alerts;
    static OverlayAvatars avatars;
    core::NetworkHub::SetAlertPresenter(&alerts);
    core::NetworkHub::SetAvatarImages(&avatars);
}

} // namespace shell
