#include "shell/scenes/PushInit.h"

#include "platform/engine/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/PushService.h"

namespace shell {

void PushInit::Start() {
    auto& push = services::Platform::Get<services::PushService>();
    if (!push.StartWithBuildAppId()) {
        return; // refused and logged by the service
    }
    push.SetForegroundDisplay(services::ForegroundDisplay::Notification);
    push.SetLocationShared(false);
    engine::Log::Info("Push service initialized");
}

} // namespace shell
