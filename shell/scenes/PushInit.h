#pragma once

#include "platform/engine/Component.h"

namespace shell {

// Starts the push-notification service at its first frame with the build's application id: notifications that
// arrive while the game is in front show as system notifications, and location sharing is off.
class PushInit : public engine::Component {
protected:
    void Start() override;
};

} // namespace shell
