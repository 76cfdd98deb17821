/*
 * Hands itself to KeepFirstInstance on waking, which settles the singleton.
 */
#include "lobby/social/ChatManager.h"

#include "core/services/KeepFirstInstance.h"

namespace lobby {

void ChatManager::Awake() {
    core::KeepFirstInstance(instance, *this);
}

} // namespace lobby
