#include "platform/net/HttpSettings.h"

#include <boost/beast/version.hpp>

#include <mutex>
#include <utility>

namespace net {
namespace {

struct Settings {
    std::mutex mutex;
    std::string userAgent = BOOST_BEAST_VERSION_STRING;
    std::optional<ProxySettings> proxy;
};

Settings& Global() {
    static Settings settings;
    return settings;
}

} // namespace

std::string HttpSettings::UserAgent() {
    std::lock_guard lock(Global().mutex);
    return Global().userAgent;
}

void HttpSettings::SetUserAgent(std::string userAgent) {
    std::lock_guard lock(Global().mutex);
    Global().userAgent = std::move(userAgent);
}

const std::string& HttpSettings::DefaultUserAgent() {
    static const std::string captured = UserAgent();
    return captured;
}

std::optional<ProxySettings> HttpSettings::Proxy() {
    std::lock_guard lock(Global().mutex);
    return Global().proxy;
}

void HttpSettings::SetProxy(std::optional<ProxySettings> proxy) {
    std::lock_guard lock(Global().mutex);
    Global().proxy = std::move(proxy);
}

} // namespace net
