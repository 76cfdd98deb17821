/*
 * Checks and rewrites the http(s) addresses of picture downloads. Parse looks at the scheme, swaps
 * it for its WebSocket counterpart and leaves the rest to the WebSocket parser, while Format turns
 * the parsed form back into http(s). Resolve only builds text from a redirect's Location, so its
 * result has to go through Parse before use.
 */
#include "platform/net/ImageDownloaderUrl.h"

#include <cctype>

namespace net::ImageDownloaderUrl {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast matters: tolower is undefined for the negative values a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The scheme of an address as RFC 3986 writes it (a letter, then letters, digits, '+', '-' or '.', then ':'),
// or nothing when it has none.
std::optional<std::string> SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::nullopt;
    }
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return Lower(url.substr(0, colon));
}

std::optional<WebSocketUrl> Refuse(std::string* error, std::string reason) {
    if (error) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

} // namespace

std::optional<WebSocketUrl> Parse(std::string_view url, std::string* error) {
    std::optional<std::string> scheme = SchemeOf(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) {
        return Refuse(error, "not an http or https address: " +
                                 (scheme ? "the protocol is " + *scheme : std::string("no protocol given")));
    }
    if (url.substr(scheme->size(), 3) != "://") {
        return Refuse(error, "malformed address: no '//' after the protocol");
    }
    // Same shape from here on: "ws" for http, "wss" for https.
    std::string shaped = (*scheme == "https" ? "wss" : "ws") + std::string(url.substr(scheme->size()));
    return WebSocketUrl::Parse(shaped, error);
}

std::string Format(const WebSocketUrl& url) {
    return std::string(url.tls ? "https://" : "http://") + url.HostHeader() + url.target;
}

std::optional<std::string> Resolve(const WebSocketUrl& current, std::string_view location, std::string* error) {
    if (location.empty()) {
        if (error) {
            *error = "redirect without a Location";
        }
        return std::nullopt;
    }
    if (SchemeOf(location)) {
        return std::string(location);
    }
    std::string origin = std::string(current.tls ? "https:" : "http:");
    if (location.substr(0, 2) == "//") {
        return origin + std::string(location);
    }
    origin += "//" + current.HostHeader();
    if (location.front() == '/') {
        return origin + std::string(location);
    }
    std::string_view path = current.target;
    // The query goes first, since it may hold slashes: "/a/b?x=/c" becomes "/a/b", then "/a/", and
    // the Location "pic.png" leads to "/a/pic.png".
    path = path.substr(0, path.find_first_of("?"));
    path = path.substr(0, path.rfind('/') + 1);
    return origin + std::string(path) + std::string(location);
}

} // namespace net::ImageDownloaderUrl
