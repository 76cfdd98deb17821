#pragma once

#include <string>

namespace core {

// The addresses of the service, all formed from one service domain (a build setting). The app's --server flag
// and the tests override them at run time. Any thread.
class ServerAddress {
public:
    static std::string ServiceDomain();
    // The scheme (ws or wss), "://", the service domain and the path of the build settings, unless overridden.
    static std::string GameServerUrl();
    // The password recovery page on the service domain (https).
    static std::string ForgotPasswordUrl();
    // The service domain, "-" and the application version; sign-in sends it first in its commands.
    static std::string ClientTag();

    // Replaces the service domain (and so every address formed from it).
    static void OverrideServiceDomain(std::string domain);
    // Replaces the game server's whole address, e.g. with a loopback server's; the domain stays.
    static void OverrideGameServerUrl(std::string url);
    // Back to the build settings.
    static void ResetOverrides();
};

} // namespace core
