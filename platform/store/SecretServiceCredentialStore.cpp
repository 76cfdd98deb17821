#include "platform/store/SecretServiceCredentialStore.h"

#include "platform/engine/Log.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace store {
namespace {

constexpr const char* kSecretServiceName = "org.freedesktop.secrets";

const SecretSchema* CredentialSchema() {
    static const SecretSchema schema = [] {
        SecretSchema value{};
        value.name = "org.casino.client.Credential";
        value.flags = SECRET_SCHEMA_NONE;
        value.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return value; // the zeroed entry after "key" ends the attribute list
    }();
    return &schema;
}

// D-Bus strings, and so libsecret attributes, must be UTF-8 without NULs.
bool IsAttributeText(std::string_view key) {
    return !key.empty() && g_utf8_validate(key.data(), static_cast<gssize>(key.size()), nullptr);
}

// The session bus the way GLib finds it, less its last resort: with neither variable nor socket GLib would spawn
// dbus-launch, which is slow or hangs where there is no desktop session.
std::string SessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && address[0] != '\0') {
        return address;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        return {};
    }
    std::string socketPath = std::string(runtime) + "/bus";
    struct stat info {};
    if (stat(socketPath.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return {};
    }
    gchar* escaped = g_dbus_address_escape_value(socketPath.c_str());
    std::string result = std::string("unix:path=") + escaped;
    g_free(escaped);
    return result;
}

// The message of `error`, which is freed and cleared.
std::string TakeErrorMessage(GError*& error) {
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

// One asynchronous GLib call, started with a cancellable and a ready callback; its result is kept for the
// matching _finish function.
struct Call {
    GAsyncResult* result = nullptr;
    bool timedOut = false;
    ~Call() {
        if (result != nullptr) {
            g_object_unref(result);
        }
    }
};

void OnReady(GObject*, GAsyncResult* result, gpointer data) {
    static_cast<Call*>(data)->result = G_ASYNC_RESULT(g_object_ref(result));
}

gboolean CancelOnDeadline(gpointer cancellable) {
    g_cancellable_cancel(G_CANCELLABLE(cancellable));
    return G_SOURCE_REMOVE;
}

using Begin = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;

} // namespace

// Every call runs on a main context of the store's own, iterated only while the call is in flight, so nothing
// depends on a GLib main loop that the client does not have.
struct SecretServiceCredentialStore::Glib {
    GMainContext* context = g_main_context_new();

    Glib() = default;
    ~Glib() { g_main_context_unref(context); }
    Glib(const Glib&) = delete;
    Glib& operator=(const Glib&) = delete;

    // Milliseconds left until `deadline` (a g_get_monotonic_time value), at least 1.
    static int Remaining(gint64 deadline) {
        gint64 left = (deadline - g_get_monotonic_time()) / 1000;
        return static_cast<int>(std::clamp<gint64>(left, 1, G_MAXINT));
    }

    // Starts `begin` and iterates until it completes. At the deadline the call is cancelled; GIO still completes
    // every cancelled call (with G_IO_ERROR_CANCELLED), so the wait always ends.
    void Run(Call& call, gint64 deadline, const Begin& begin) {
        GCancellable* cancellable = g_cancellable_new();
        g_main_context_push_thread_default(context);
        begin(cancellable, &OnReady, &call);
        GSource* timer = g_timeout_source_new(static_cast<guint>(Remaining(deadline)));
        g_source_set_callback(timer, &CancelOnDeadline, cancellable, nullptr);
        g_source_attach(timer, context);
        while (call.result == nullptr) {
            g_main_context_iteration(context, TRUE);
        }
        g_source_destroy(timer);
        g_source_unref(timer);
        g_main_context_pop_thread_default(context);
        call.timedOut = g_cancellable_is_cancelled(cancellable);
        g_object_unref(cancellable);
    }

    // Calls a method of the bus itself; null on failure.
    GVariant* CallBus(GDBusConnection* bus, const char* method, GVariant* arguments, const char* replyType,
                      gint64 deadline) {
        Call call;
        Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                                   arguments, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                   Remaining(deadline), cancellable, ready, data);
        });
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(bus, call.result, &error);
        if (reply == nullptr) {
            engine::Log::Debug("Credential store: " + std::string(method) + " failed: " + TakeErrorMessage(error));
        }
        return reply;
    }

    bool SecretServiceOnBus(GDBusConnection* bus, gint64 deadline) {
        GVariant* owned = CallBus(bus, "NameHasOwner", g_variant_new("(s)", kSecretServiceName), "(b)", deadline);
        gboolean hasOwner = FALSE;
        if (owned != nullptr) {
            g_variant_get(owned, "(b)", &hasOwner);
            g_variant_unref(owned);
        }
        if (hasOwner) {
            return true;
        }
        GVariant* activatable = CallBus(bus, "ListActivatableNames", nullptr, "(as)", deadline);
        bool found = false;
        if (activatable != nullptr) {
            GVariantIter* names = nullptr;
            const gchar* name = nullptr;
            g_variant_get(activatable, "(as)", &names);
            while (!found && g_variant_iter_loop(names, "&s", &name)) {
                found = g_strcmp0(name, kSecretServiceName) == 0;
            }
            g_variant_iter_free(names);
            g_variant_unref(activatable);
        }
        return found;
    }

    // Asks the service itself for an answer, starting it where the bus can: a service that is only activatable
    // may never come up, or come up and never answer.
    bool SecretServiceAnswers(GDBusConnection* bus, gint64 deadline) {
        Call call;
        Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            g_dbus_connection_call(bus, kSecretServiceName, "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer",
                                   "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, Remaining(deadline), cancellable,
                                   ready, data);
        });
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(bus, call.result, &error);
        if (reply == nullptr) {
            engine::Log::Debug("Credential store: the Secret Service's answer: " + TakeErrorMessage(error));
            return false;
        }
        g_variant_unref(reply);
        return true;
    }

    // A connection of our own, not GLib's shared one, so a probe leaves no process-wide state behind.
    bool Probe(const std::string& address, gint64 deadline, std::string& whyNot) {
        if (address.empty()) {
            whyNot = "no session bus";
            return false;
        }
        Call connect;
        Run(connect, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
            g_dbus_connection_new_for_address(address.c_str(), flags, nullptr, cancellable, ready, data);
        });
        GError* error = nullptr;
        GDBusConnection* bus = g_dbus_connection_new_for_address_finish(connect.result, &error);
        if (bus == nullptr) {
            std::string message = TakeErrorMessage(error);
            whyNot = connect.timedOut ? "the session bus does not answer" : "session bus: " + message;
            return false;
        }
        bool found = SecretServiceOnBus(bus, deadline);
        if (!found) {
            whyNot = "no Secret Service on the session bus";
        } else if (!SecretServiceAnswers(bus, deadline)) {
            found = false;
            whyNot = "the Secret Service does not answer";
        }
        Call close;
        Run(close, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            g_dbus_connection_close(bus, cancellable, ready, data);
        });
        g_dbus_connection_close_finish(bus, close.result, nullptr);
        g_object_unref(bus);
        return found;
    }

    // libsecret talks over GLib's shared session connection, which by default raises SIGTERM in the whole process
    // when the bus goes away. A lost keyring must not end the game, so that is turned off before each use.
    bool KeepAliveOnBusLoss(gint64 deadline) {
        Call call;
        Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            g_bus_get(G_BUS_TYPE_SESSION, cancellable, ready, data);
        });
        GError* error = nullptr;
        GDBusConnection* bus = g_bus_get_finish(call.result, &error);
        if (bus == nullptr) {
            engine::Log::Warning("Credential store: session bus: " + TakeErrorMessage(error));
            return false;
        }
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        g_object_unref(bus);
        return true;
    }
};

SecretServiceCredentialStore::SecretServiceCredentialStore()
    : SecretServiceCredentialStore(std::chrono::milliseconds(1500), std::chrono::milliseconds(10000)) {}

SecretServiceCredentialStore::SecretServiceCredentialStore(std::chrono::milliseconds probeTimeout,
                                                           std::chrono::milliseconds operationTimeout)
    : glib_(std::make_unique<Glib>()), probeTimeout_(probeTimeout), operationTimeout_(operationTimeout),
      thread_([this, address = SessionBusAddress()] { Run(address); }) {}

SecretServiceCredentialStore::~SecretServiceCredentialStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

namespace {

gint64 DeadlineAfter(std::chrono::milliseconds timeout) {
    return g_get_monotonic_time() + static_cast<gint64>(timeout.count()) * 1000;
}

} // namespace

// The store's thread: the probe, then the steps the callers hand over, one at a time, until the store goes.
void SecretServiceCredentialStore::Run(std::string busAddress) {
    Probe(busAddress);
    for (;;) {
        std::function<void()> step;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !steps_.empty(); });
            if (steps_.empty()) {
                return;
            }
            step = std::move(steps_.front());
            steps_.pop_front();
        }
        step();
    }
}

void SecretServiceCredentialStore::Probe(const std::string& busAddress) {
    gint64 deadline = DeadlineAfter(probeTimeout_);
    std::string whyNot;
    bool found = glib_->Probe(busAddress, deadline, whyNot);
    if (found && !glib_->KeepAliveOnBusLoss(deadline)) {
        found = false;
        whyNot = "GLib's session bus is not usable";
    }
    if (!found) {
        engine::Log::Warning("Credential store unavailable (" + whyNot + "); secrets are not kept in this run");
    }
    {
        std::lock_guard lock(mutex_);
        state_ = found ? Availability::Available : Availability::Unavailable;
    }
    changed_.notify_all();
}

SecretServiceCredentialStore::Availability SecretServiceCredentialStore::State() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool SecretServiceCredentialStore::Reachable() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != Availability::Probing; });
    return state_ == Availability::Available;
}

bool SecretServiceCredentialStore::Usable(std::string_view key) const {
    if (!IsAttributeText(key)) {
        engine::Log::Error("Credential store: a key must be non-empty UTF-8 text");
        return false;
    }
    Availability state = State();
    if (state == Availability::Probing) {
        engine::Log::Debug("Credential store: no Secret Service has answered yet; nothing is kept");
    }
    return state == Availability::Available;
}

template <class Result>
Result SecretServiceCredentialStore::OnStoreThread(std::function<Result()> step, Result failed) {
    auto outcome = std::make_shared<std::optional<Result>>();
    std::unique_lock lock(mutex_);
    steps_.push_back([this, outcome, step = std::move(step)] {
        Result result = step();
        {
            std::lock_guard done(mutex_);
            *outcome = std::move(result);
        }
        changed_.notify_all();
    });
    changed_.notify_all();
    // The step's own deadline ends it; a store that goes away drops it.
    changed_.wait(lock, [&] { return outcome->has_value() || stopping_; });
    return outcome->has_value() ? std::move(**outcome) : failed;
}

namespace {

// Whether a step was done; a failure other than its deadline is logged here, `what` naming the step ("store").
bool Done(const Call& call, GError*& error, const char* what) {
    if (call.timedOut) {
        g_clear_error(&error);
        return false;
    }
    if (error != nullptr) {
        engine::Log::Warning(std::string("Credential store: cannot ") + what + " a secret: " + TakeErrorMessage(error));
        return false;
    }
    return true;
}

} // namespace

// A step that ran into its deadline leaves the service counted as gone for the rest of the run, so no later call
// waits for it again.
bool SecretServiceCredentialStore::Settled(bool timedOut, bool done) {
    if (timedOut) {
        engine::Log::Warning("Credential store: the Secret Service did not answer in time; secrets are not kept for "
                             "the rest of this run");
        std::lock_guard lock(mutex_);
        state_ = Availability::Unavailable;
    }
    return done;
}

bool SecretServiceCredentialStore::Set(std::string_view key, std::string_view secret) {
    if (!Usable(key)) {
        return false;
    }
    return OnStoreThread<bool>([this, k = std::string(key), s = std::string(secret)] { return StoreNow(k, s); }, false);
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key) {
    if (!Usable(key)) {
        return std::nullopt;
    }
    return OnStoreThread<std::optional<std::string>>([this, k = std::string(key)] { return LookUpNow(k); },
                                                     std::nullopt);
}

bool SecretServiceCredentialStore::Delete(std::string_view key) {
    if (!Usable(key)) {
        return false;
    }
    return OnStoreThread<bool>([this, k = std::string(key)] { return RemoveNow(k); }, false);
}

bool SecretServiceCredentialStore::StoreNow(const std::string& key, const std::string& secret) {
    gint64 deadline = DeadlineAfter(operationTimeout_);
    // The label is what the keyring's own window shows; the key names a role ("Pass"), never the account.
    std::string label = "Casino client: " + key;
    // The binary form keeps every byte of the secret; the text form would stop at a NUL.
    SecretValue* value =
        secret_value_new(secret.empty() ? "" : secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_store_binary(CredentialSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, cancellable,
                                     ready, data, "key", key.c_str(), nullptr);
    });
    secret_value_unref(value);
    GError* error = nullptr;
    secret_password_store_finish(call.result, &error);
    return Settled(call.timedOut, Done(call, error, "store"));
}

std::optional<std::string> SecretServiceCredentialStore::LookUpNow(const std::string& key) {
    gint64 deadline = DeadlineAfter(operationTimeout_);
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_lookup(CredentialSchema(), cancellable, ready, data, "key", key.c_str(), nullptr);
    });
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_finish(call.result, &error);
    bool done = Settled(call.timedOut, Done(call, error, "read"));
    if (!done || value == nullptr) {
        if (value != nullptr) {
            secret_value_unref(value);
        }
        return std::nullopt;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::string secret(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    secret_value_unref(value);
    return secret;
}

bool SecretServiceCredentialStore::RemoveNow(const std::string& key) {
    gint64 deadline = DeadlineAfter(operationTimeout_);
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_clear(CredentialSchema(), cancellable, ready, data, "key", key.c_str(), nullptr);
    });
    GError* error = nullptr;
    secret_password_clear_finish(call.result, &error);
    return Settled(call.timedOut, Done(call, error, "remove"));
}

} // namespace store
