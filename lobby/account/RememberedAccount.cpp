/*
 * Splits a remembered login between two stores, a flag in the preferences and the password in the
 * credential store. The two can disagree, so callers must be ready for IsRemembered to be true
 * while Password returns nothing.
 */
#include "lobby/account/RememberedAccount.h"

#include "platform/engine/Log.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/Settings.h"

namespace lobby {

bool RememberedAccount::IsRemembered() {
    // A preference that was never written reads as 0, which means not remembered.
    return store::Settings::Instance().GetInt(kRememberKey, 0) == 1;
}

bool RememberedAccount::Remember(std::string_view password) {
    store::Settings::Instance().SetInt(kRememberKey, 1);
    // The flag is already 1 and stays so whatever this returns; false speaks only of the password.
    return ReplacePassword(password);
}

void RememberedAccount::Forget() {
    store::Settings::Instance().SetInt(kRememberKey, 0);
    if (!store::CredentialStore::Instance().Delete(kPasswordKey)) {
        engine::Log::Warning("The remembered password could not be removed from the credential store");
    }
}

std::optional<std::string> RememberedAccount::Password() {
    return store::CredentialStore::Instance().Get(kPasswordKey);
}

bool RememberedAccount::ReplacePassword(std::string_view password) {
    store::CredentialStore& credentials = store::CredentialStore::Instance();
    if (credentials.Set(kPasswordKey, password)) {
        return true;
    }
    // An older password must not come back into the form in place of the new one.
    credentials.Delete(kPasswordKey);
    engine::Log::Info("No protected credential store: the account is remembered without its password");
    return false;
}

} // namespace lobby
