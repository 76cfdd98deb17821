#pragma once

#include <string>

namespace core {

// How NetworkHub's alerts reach the screen. The shell installs one once its popup manager and overlay exist;
// before that an alert shows nothing. Main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;

    virtual bool PopupManagerExists() const = 0;
    // The popup manager's busy overlay off.
    virtual void HideBusyOverlay() = 0;
    // The child notification dialog with the text, an OK button and no action.
    virtual void OpenChildNotification(const std::string& text) = 0;

    virtual bool OverlayExists() const = 0;
    // The overlay's disconnect dialog, which leads back to the first scene.
    virtual void ShowDisconnectPanel() = 0;
};

} // namespace core
