#include "lobby/social/ChatManager.h"

#include "platform/engine/Engine.h"

namespace lobby {

void ChatManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(GetNode());
        return;
    }
    instance = this;
}

} // namespace lobby
