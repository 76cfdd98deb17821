/*
 * Carries out the start-up choices that follow from the settings: which server and service domain
 * to use, which sound backend to prefer, and the session count.
 */
#include "app/StartupSteps.h"

#include "core/net/ServerAddress.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/net/WebSocketUrl.h"
#include "platform/render/Renderer.h"
#include "platform/services/Analytics.h"
#include "platform/services/Platform.h"

#include <optional>

namespace app {

// Without --server the built-in address stays and is not parsed here.
bool UseServerAddress(const AppSettings& settings) {
    if (!settings.gameServerOverridden) {
        return true;
    }
    std::string problem;
    std::optional<net::WebSocketUrl> url = net::WebSocketUrl::Parse(settings.gameServerUrl, &problem);
    if (!url) {
        engine::Log::Error("Game server address refused: " + problem);
        return false;
    }
    core::ServerAddress::OverrideGameServerUrl(settings.gameServerUrl);
    core::ServerAddress::OverrideServiceDomain(ServiceDomainOf(*url));
    return true;
}

std::string ServiceDomainOf(const net::WebSocketUrl& url) {
    // A host name cannot contain a colon, so one marks an IPv6 literal: "::1" becomes "[::1]", and
    // "localhost" stays as it is.
    if (url.host.find(':') != std::string::npos) {
        return "[" + url.host + "]";
    }
    return url.host;
}

void ChooseSoundDevice(const AppSettings& settings, const render::Renderer& renderer) {
    // HasWindow() is needed as well as the flag, because a run without --headless can still end up
    // offscreen; so the renderer must exist before this call.
    bool window = !settings.headless && renderer.HasWindow();
    audio::AudioSystem::SetPreferredBackend(window ? audio::Backend::Sdl : audio::Backend::Null);
}

void StartAnalyticsSession() {
    services::Platform::Get<services::Analytics>().StartSession();
}

} // namespace app
