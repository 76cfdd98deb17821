#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net {

// An HTTP proxy reached with CONNECT; user and password, when set, go as Basic credentials.
struct ProxySettings {
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
};

// Process-wide HTTP settings: the user agent every request carries and the proxy, if any. Thread-safe.
class HttpSettings {
public:
    static std::string UserAgent();
    static void SetUserAgent(std::string userAgent);

    // The user agent as it stood on the first call of this function. Callers that build their own agent on top
    // of it (and install the result with SetUserAgent) therefore never grow it on a second build.
    static const std::string& DefaultUserAgent();

    static std::optional<ProxySettings> Proxy();
    static void SetProxy(std::optional<ProxySettings> proxy);
};

} // namespace net
