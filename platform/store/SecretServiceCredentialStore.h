#pragma once

#include "platform/store/CredentialStore.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace store {

// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret, under the schema
// "org.casino.client.Credential" with one attribute, "key".
//
// The store never holds up its caller for the Secret Service's sake. Once, on a thread of its own and from the
// moment it is made, it probes whether a service answers: without GLib's own bus autolaunch, it looks for a
// session bus and a Secret Service that owns (or can be started for) its name, and asks that service for an
// answer within the probe's short deadline. Until the probe has found one, and for the whole run once it has
// found none, every call reports failure at once and nothing is kept: sign-in then goes on without remembering
// the password. Store, lookup and removal run on the same thread against a deadline of their own, and a service
// that lets one pass is taken as gone for the rest of the run. No message names a key or a secret.
class SecretServiceCredentialStore : public CredentialStore {
public:
    enum class Availability { Probing, Available, Unavailable };

    SecretServiceCredentialStore();
    // `probeTimeout` bounds the probe, `operationTimeout` one store, lookup or removal (which may wait for the
    // player to unlock the keyring). The session bus is the one the environment names now.
    SecretServiceCredentialStore(std::chrono::milliseconds probeTimeout, std::chrono::milliseconds operationTimeout);
    // Waits for the step in flight on the store's thread, which its deadline bounds.
    ~SecretServiceCredentialStore() override;

    bool Set(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Delete(std::string_view key) override;

    // What the probe has found so far; never waits.
    Availability State() const;
    // Waits for the probe (at most its deadline) and tells whether a Secret Service answered. Not for a frame.
    bool Reachable();

private:
    struct Glib;

    void Run(std::string busAddress);
    void Probe(const std::string& busAddress);
    // Whether a call may go to the service now; logs why not for a key that is no attribute text.
    bool Usable(std::string_view key) const;
    // Runs `step` on the store's thread and waits for its outcome; `failed` when the store went away meanwhile.
    template <class Result> Result OnStoreThread(std::function<Result()> step, Result failed);
    bool Settled(bool timedOut, bool done);

    bool StoreNow(const std::string& key, const std::string& secret);
    std::optional<std::string> LookUpNow(const std::string& key);
    bool RemoveNow(const std::string& key);

    std::unique_ptr<Glib> glib_; // the store's thread only
    std::chrono::milliseconds probeTimeout_;
    std::chrono::milliseconds operationTimeout_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Availability state_ = Availability::Probing;
    std::deque<std::function<void()>> steps_;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once everything above is in place
};

} // namespace store
