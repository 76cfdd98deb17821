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

    // A connection of our own, not GLib's shared one, so a probe leaves no process-wide state behind.
    bool Probe(gint64 deadline, std::string& whyNot) {
        std::string address = SessionBusAddress();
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
    : SecretServiceCredentialStore(std::chrono::milliseconds(1000), std::chrono::milliseconds(10000)) {}

SecretServiceCredentialStore::SecretServiceCredentialStore(std::chrono::milliseconds probeTimeout,
                                                           std::chrono::milliseconds operationTimeout)
    : glib_(std::make_unique<Glib>()), probeTimeout_(probeTimeout), operationTimeout_(operationTimeout) {}

SecretServiceCredentialStore::~SecretServiceCredentialStore() = default;

namespace {

gint64 DeadlineAfter(std::chrono::milliseconds timeout) {
    return g_get_monotonic_time() + static_cast<gint64>(timeout.count()) * 1000;
}

std::string Outcome(const Call& call, GError*& error) {
    std::string message = TakeErrorMessage(error);
    return call.timedOut ? "the Secret Service did not answer in time" : message;
}

} // namespace

bool SecretServiceCredentialStore::Reachable() {
    std::lock_guard lock(mutex_);
    return ReachableLocked();
}

bool SecretServiceCredentialStore::ReachableLocked() {
    std::string whyNot;
    if (glib_->Probe(DeadlineAfter(probeTimeout_), whyNot)) {
        return true;
    }
    engine::Log::Warning("Credential store unavailable (" + whyNot + "); secrets are not kept");
    return false;
}

bool SecretServiceCredentialStore::ReadyFor(std::string_view key, long long deadline) {
    if (!IsAttributeText(key)) {
        engine::Log::Error("Credential store: a key must be non-empty UTF-8 text");
        return false;
    }
    return ReachableLocked() && glib_->KeepAliveOnBusLoss(deadline);
}

bool SecretServiceCredentialStore::Set(std::string_view key, std::string_view secret) {
    std::lock_guard lock(mutex_);
    gint64 deadline = DeadlineAfter(operationTimeout_);
    if (!ReadyFor(key, deadline)) {
        return false;
    }
    std::string keyText(key);
    std::string label = "Casino client: " + keyText;
    // The binary form keeps every byte of the secret; the text form would stop at a NUL.
    SecretValue* value =
        secret_value_new(secret.empty() ? "" : secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_store_binary(CredentialSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, cancellable,
                                     ready, data, "key", keyText.c_str(), nullptr);
    });
    secret_value_unref(value);
    GError* error = nullptr;
    if (!secret_password_store_finish(call.result, &error)) {
        engine::Log::Warning("Credential store: cannot store \"" + keyText + "\": " + Outcome(call, error));
        return false;
    }
    return true;
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key) {
    std::lock_guard lock(mutex_);
    gint64 deadline = DeadlineAfter(operationTimeout_);
    if (!ReadyFor(key, deadline)) {
        return std::nullopt;
    }
    std::string keyText(key);
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_lookup(CredentialSchema(), cancellable, ready, data, "key", keyText.c_str(), nullptr);
    });
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_finish(call.result, &error);
    if (value == nullptr) {
        if (error != nullptr || call.timedOut) {
            engine::Log::Warning("Credential store: cannot read \"" + keyText + "\": " + Outcome(call, error));
        }
        return std::nullopt;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::string secret(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    secret_value_unref(value);
    return secret;
}

bool SecretServiceCredentialStore::Delete(std::string_view key) {
    std::lock_guard lock(mutex_);
    gint64 deadline = DeadlineAfter(operationTimeout_);
    if (!ReadyFor(key, deadline)) {
        return false;
    }
    std::string keyText(key);
    Call call;
    glib_->Run(call, deadline, [&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_clear(CredentialSchema(), cancellable, ready, data, "key", keyText.c_str(), nullptr);
    });
    GError* error = nullptr;
    secret_password_clear_finish(call.result, &error);
    if (error != nullptr || call.timedOut) {
        engine::Log::Warning("Credential store: cannot remove \"" + keyText + "\": " + Outcome(call, error));
        return false;
    }
    return true;
}

} // namespace store
