#include "platform/net/WebSocketUrl.h"

#include <cctype>

namespace net {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Char(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// Printable ASCII without space: what a request target may hold as it is.
bool IsTargetChar(char c) {
    return c > 0x20 && c < 0x7F;
}

std::optional<WebSocketUrl> Refuse(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

std::string WebSocketUrl::HostHeader() const {
    std::string header = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != (tls ? 443 : 80))
        header += ":" + std::to_string(port);
    return header;
}

std::string_view WebSocketUrl::Scheme(std::string_view url) {
    size_t end = url.find("://");
    return end == std::string_view::npos ? std::string_view{} : url.substr(0, end);
}

bool WebSocketUrl::IsWebSocketScheme(std::string_view scheme) {
    return EqualsNoCase(scheme, "ws") || EqualsNoCase(scheme, "wss");
}

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url, std::string* error) {
    WebSocketUrl parsed;
    std::string_view scheme = Scheme(url);
    if (!IsWebSocketScheme(scheme))
        return Refuse(error,
                      "unsupported protocol: " + (scheme.empty() ? std::string("none given") : std::string(scheme)));
    parsed.tls = scheme.size() == 3;
    parsed.port = parsed.tls ? 443 : 80;

    std::string_view rest = url.substr(scheme.size() + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);

    if (authority.find('@') != std::string_view::npos)
        return Refuse(error, "malformed address: user info is not allowed");
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return Refuse(error, "malformed address: unclosed '['");
        parsed.host = std::string(authority.substr(1, close - 1));
        for (char c : parsed.host)
            if (!IsIpv6Char(c))
                return Refuse(error, "malformed address: bad IPv6 literal");
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return Refuse(error, "malformed address: text after the IPv6 literal");
        if (!after.empty())
            portText = after.substr(1);
        if (!after.empty() && portText.empty())
            return Refuse(error, "malformed address: empty port");
    } else {
        size_t colon = authority.find(':');
        parsed.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty())
                return Refuse(error, "malformed address: empty port");
        }
        for (char c : parsed.host)
            if (!IsHostChar(c))
                return Refuse(error, "malformed address: bad character in the host name");
    }
    if (parsed.host.empty())
        return Refuse(error, "malformed address: no host");
    if (!portText.empty()) {
        auto port = ParsePort(portText);
        if (!port)
            return Refuse(error, "malformed address: bad port");
        parsed.port = *port;
    }

    // A fragment means nothing to the server (and never goes on the wire).
    target = target.substr(0, target.find('#'));
    for (char c : target)
        if (!IsTargetChar(c))
            return Refuse(error, "malformed address: space or control character in the path");
    parsed.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return parsed;
}

} // namespace net
