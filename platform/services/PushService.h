#pragma once

#include "platform/services/FakeService.h"

#include <memory>
#include <string>
#include <string_view>

namespace services {

// How a notification that arrives while the game is in front is shown.
enum class ForegroundDisplay { None, Notification, InAppAlert };

// The push-notification service.
class PushService {
public:
    virtual ~PushService() = default;

    // Starts the service for an application id, a GUID in its 36-character form; any other id is refused
    // (logged) and nothing starts.
    bool Start(const std::string& appId);
    // Start with the build's push application id (casino::build::kPushAppId).
    bool StartWithBuildAppId();
    virtual bool Started() const = 0;
    virtual void SetForegroundDisplay(ForegroundDisplay display) = 0;
    virtual void SetLocationShared(bool shared) = 0;

    static bool IsAppId(std::string_view id);
    static std::unique_ptr<PushService> MakeDesktop();

protected:
    virtual void StartService(const std::string& appId) = 0;
};

// A desktop receives no pushes: the settings are kept and logged.
class DesktopPushService : public PushService {
public:
    bool Started() const override { return !appId_.empty(); }
    void SetForegroundDisplay(ForegroundDisplay display) override;
    void SetLocationShared(bool shared) override;

    const std::string& AppId() const { return appId_; }
    ForegroundDisplay Display() const { return display_; }
    bool LocationShared() const { return locationShared_; }

protected:
    void StartService(const std::string& appId) override;

private:
    std::string appId_;
    ForegroundDisplay display_ = ForegroundDisplay::Notification;
    bool locationShared_ = false;
};

// Records the calls: "start <id>", "display notification", "location off".
class FakePushService : public DesktopPushService, public FakeService {
public:
    void SetForegroundDisplay(ForegroundDisplay display) override;
    void SetLocationShared(bool shared) override;

protected:
    void StartService(const std::string& appId) override;
};

} // namespace services
