#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// A ws:// or wss:// address taken apart for connecting: where to connect, what to ask for.
struct WebSocketUrl {
    bool tls = false;
    std::string host;   // as written, without the brackets of an IPv6 literal
    uint16_t port = 0;  // 80 / 443 when the address names none
    std::string target; // path and query, at least "/"

    // The Host header: the host (bracketed when IPv6) and the port when it is not the scheme's default.
    std::string HostHeader() const;

    // Accepts only what can go on a request line safely: no user info, no spaces or control characters.
    // On failure returns nothing and, when `error` is given, a readable reason.
    static std::optional<WebSocketUrl> Parse(std::string_view url, std::string* error = nullptr);

    // The text before "://", or the empty text when the address has none.
    static std::string_view Scheme(std::string_view url);
    // "ws" or "wss" in any letter case.
    static bool IsWebSocketScheme(std::string_view scheme);
};

} // namespace net
