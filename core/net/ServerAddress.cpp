/*
 * Forms each address anew on every call, from the build settings and two optional overrides kept
 * in one process-wide state behind a mutex. An override thus affects only later calls, and strings
 * already handed out stay as they were.
 */
#include "core/net/ServerAddress.h"

#include "casino/BuildSettings.h"

#include <mutex>
#include <optional>
#include <utility>

namespace core {
namespace {

struct Overrides {
    std::mutex mutex;
    std::optional<std::string> domain;
    std::optional<std::string> gameServerUrl;
};

Overrides& State() {
    static Overrides overrides;
    return overrides;
}

} // namespace

std::string ServerAddress::ServiceDomain() {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    // An empty string set as the override still counts as one; ResetOverrides is what brings the
    // build setting back.
    return state.domain.value_or(casino::build::kServiceDomain);
}

std::string ServerAddress::GameServerUrl() {
    {
        // The lock must end with this block: ServiceDomain locks the same non-recursive mutex, so
        // calling it while still holding the lock would deadlock.
        Overrides& state = State();
        std::lock_guard lock(state.mutex);
        if (state.gameServerUrl) {
            return *state.gameServerUrl;
        }
    }
    return std::string(casino::build::kGameServerScheme) + "://" + ServiceDomain() + casino::build::kGameServerPath;
}

std::string ServerAddress::ForgotPasswordUrl() {
    return "https://" + ServiceDomain() + casino::build::kForgotPasswordPath;
}

std::string ServerAddress::ClientTag() {
    return ServiceDomain() + "-" + casino::build::kAppVersion;
}

void ServerAddress::OverrideServiceDomain(std::string domain) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.domain = std::move(domain);
}

void ServerAddress::OverrideGameServerUrl(std::string url) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.gameServerUrl = std::move(url);
}

void ServerAddress::ResetOverrides() {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.domain.reset();
    state.gameServerUrl.reset();
}

} // namespace core
