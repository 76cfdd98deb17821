#include "platform/services/PushService.h"

#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"

#include <cctype>

namespace services {
namespace {
const char* DisplayName(ForegroundDisplay display) {
    switch (display) {
    case ForegroundDisplay::None:
        return "none";
    case ForegroundDisplay::Notification:
        return "notification";
    case ForegroundDisplay::InAppAlert:
        return "in-app alert";
    }
    return "?";
}
} // namespace

bool PushService::IsAppId(std::string_view id) {
    if (id.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) {
            return false;
        }
    }
    return true;
}

bool PushService::Start(const std::string& appId) {
    if (!IsAppId(appId)) {
        engine::Log::Error("PushService: the application id is not a 36-character GUID; push is not started");
        return false;
    }
    StartService(appId);
    return true;
}

bool PushService::StartWithBuildAppId() {
    return Start(casino::build::kPushAppId);
}

std::unique_ptr<PushService> PushService::MakeDesktop() {
    return std::make_unique<DesktopPushService>();
}

void DesktopPushService::StartService(const std::string& appId) {
    appId_ = appId;
    engine::Log::Info("PushService: started for application " + appId + "; a desktop receives no notifications");
}

void DesktopPushService::SetForegroundDisplay(ForegroundDisplay display) {
    display_ = display;
    engine::Log::Info(std::string("PushService: notifications in front show as ") + DisplayName(display));
}

void DesktopPushService::SetLocationShared(bool shared) {
    locationShared_ = shared;
    engine::Log::Info(std::string("PushService: location sharing ") + (shared ? "on" : "off"));
}

void FakePushService::StartService(const std::string& appId) {
    Record("start " + appId);
    DesktopPushService::StartService(appId);
}

void FakePushService::SetForegroundDisplay(ForegroundDisplay display) {
    Record(std::string("display ") + DisplayName(display));
    DesktopPushService::SetForegroundDisplay(display);
}

void FakePushService::SetLocationShared(bool shared) {
    Record(std::string("location ") + (shared ? "on" : "off"));
    DesktopPushService::SetLocationShared(shared);
}

} // namespace services
