#pragma once

#include "platform/net/WebSocketUrl.h"

#include <optional>
#include <string>
#include <string_view>

namespace net {

// The addresses the image downloader follows. An http(s) address has the shape of a ws(s) one and is taken apart
// by the same careful parser (no user info, nothing that could bend the request line); `tls` means https.
namespace ImageDownloaderUrl {

// Only http:// and https:// (any letter case); anything else is refused with a reason.
std::optional<WebSocketUrl> Parse(std::string_view url, std::string* error = nullptr);

// The address a redirect's Location leads to from `current`: absolute, scheme-relative ("//host/x"),
// host-relative ("/x") or relative to the current path ("x"). Refused when it names a scheme other than http(s).
std::optional<std::string> Resolve(const WebSocketUrl& current, std::string_view location, std::string* error);

// The address written out again ("https://host:port/target").
std::string Format(const WebSocketUrl& url);

} // namespace ImageDownloaderUrl
} // namespace net
