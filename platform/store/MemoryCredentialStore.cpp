/*
 * Keeps secrets in a map, with each call gated by one reachability flag fixed at construction.
 */
#include "platform/store/MemoryCredentialStore.h"

namespace store {

bool MemoryCredentialStore::Set(std::string_view key, std::string_view secret) {
    if (!reachable_) {
        return false;
    }
    // A second Set under the same key replaces the secret.
    secrets_.insert_or_assign(std::string(key), std::string(secret));
    return true;
}

std::optional<std::string> MemoryCredentialStore::Get(std::string_view key) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto found = secrets_.find(key);
    if (!reachable_ || found == secrets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryCredentialStore::Delete(std::string_view key) {
    if (!reachable_) {
        return false;
    }
    auto found = secrets_.find(key);
    if (found != secrets_.end()) {
        secrets_.erase(found);
    }
    return true;
}

} // namespace store
