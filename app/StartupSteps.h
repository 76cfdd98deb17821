#pragma once

#include "app/AppSettings.h"

#include <string>

namespace net {
struct WebSocketUrl;
}
namespace render {
class Renderer;
}

namespace app {

// The steps of a run's start that depend on how it was asked to go; RunApp calls them in order.

// --server replaces the game server's address, and its host becomes the service domain, so the client tag that
// sign-in sends and the password recovery page name the same service as the socket. False, with an error line,
// for an address that is not a ws:// or wss:// one; nothing is changed then.
bool UseServerAddress(const AppSettings& settings);

// The service domain named by a game server's address: its host, bracketed when it is an IPv6 literal so that
// addresses formed from it stay well formed.
std::string ServiceDomainOf(const net::WebSocketUrl& url);

// Sound goes to the SDL device only when the run draws into a window; a headless or offscreen run keeps the null
// device, and CASINO_AUDIO=null keeps it anyway. Called before anything plays.
void ChooseSoundDevice(const AppSettings& settings, const render::Renderer& renderer);

// Counts this run as one session of the installation, in the settings store (which must be open).
void StartAnalyticsSession();

} // namespace app
