#include "platform/services/ShareService.h"

#include "platform/engine/Log.h"

namespace services {

void DesktopShareService::ShareLink(const ShareContent& /*content*/, std::function<void(const ShareResult&)> done) {
    engine::Log::Warning(std::string("ShareService: ") + kNotSupported);
    if (done) {
        ShareResult result;
        result.error = kNotSupported;
        done(result);
    }
}

std::unique_ptr<ShareService> ShareService::MakeDesktop() {
    return std::make_unique<DesktopShareService>();
}

} // namespace services
