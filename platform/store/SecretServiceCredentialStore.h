#pragma once

#include "platform/store/CredentialStore.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

namespace store {

// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret, under the schema
// "org.casino.client.Credential" with one attribute, "key".
//
// Each call first checks, without GLib's own bus autolaunch, that a session bus is there and that a Secret Service
// owns (or can be started for) its name; where not, the call reports failure at once. Every D-Bus step runs
// against a deadline and is cancelled when it passes, so a stuck bus or service cannot hang the client.
class SecretServiceCredentialStore : public CredentialStore {
public:
    SecretServiceCredentialStore();
    // `probeTimeout` bounds the reachability check, `operationTimeout` one store, lookup or removal (which may wait
    // for the service to start or for the player to unlock the keyring).
    SecretServiceCredentialStore(std::chrono::milliseconds probeTimeout, std::chrono::milliseconds operationTimeout);
    ~SecretServiceCredentialStore() override;

    bool Set(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Delete(std::string_view key) override;

    // Whether a Secret Service answers on the session bus now, or the bus can start one.
    bool Reachable();

private:
    bool ReachableLocked();
    // Checks the key and the service before a call; `deadline` is a g_get_monotonic_time value.
    bool ReadyFor(std::string_view key, long long deadline);

    struct Glib;
    std::unique_ptr<Glib> glib_;
    std::chrono::milliseconds probeTimeout_;
    std::chrono::milliseconds operationTimeout_;
    std::mutex mutex_;
};

} // namespace store
