#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// A protected place for secrets (the remembered password). A store that cannot protect a secret does not keep it:
// Set then stores nothing and returns false, and the caller treats the secret as not remembered. No secret ever
// goes to the Settings, a plain file or the log.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // True when the secret is now kept under `key`.
    virtual bool Set(std::string_view key, std::string_view secret) = 0;
    // The secret kept under `key`; none when there is none or the store cannot be reached.
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // True when nothing is kept under `key` any more (also when nothing was); false when the store cannot say.
    virtual bool Delete(std::string_view key) = 0;

    // The process-wide store: the Secret Service backend unless another was installed. Main thread only.
    static CredentialStore& Instance();
    // Replaces the process-wide store (tests install a MemoryCredentialStore); null returns to the default.
    static void Install(std::unique_ptr<CredentialStore> store);
};

} // namespace store
