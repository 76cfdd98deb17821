#pragma once

#include "platform/store/CredentialStore.h"

#include <map>

namespace store {

// Secrets held in this process only, for tests. Made unreachable, it behaves like a machine without a protected
// store: nothing is kept and every call reports failure.
class MemoryCredentialStore : public CredentialStore {
public:
    explicit MemoryCredentialStore(bool reachable = true) : reachable_(reachable) {}

    bool Set(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Delete(std::string_view key) override;

private:
    bool reachable_;
    std::map<std::string, std::string, std::less<>> secrets_;
};

} // namespace store
