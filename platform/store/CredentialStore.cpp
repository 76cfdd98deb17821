/*
 * Holds the one process-wide credential store and makes the default on first use.
 */
#include "platform/store/CredentialStore.h"

#include "platform/store/SecretServiceCredentialStore.h"

namespace store {
namespace {

std::unique_ptr<CredentialStore>& Current() {
    static std::unique_ptr<CredentialStore> current;
    return current;
}

} // namespace

CredentialStore& CredentialStore::Instance() {
    if (!Current()) {
        Current() = std::make_unique<SecretServiceCredentialStore>();
    }
    return *Current();
}

// The previous store is destroyed here, so references from earlier Instance calls end.
void CredentialStore::Install(std::unique_ptr<CredentialStore> store) {
    Current() = std::move(store);
}

} // namespace store
