#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace lobby {

// The chat feature's scene singleton; it holds nothing of its own. The first one made is `instance`; any later
// one destroys its own object.
class ChatManager : public engine::Component {
public:
    static inline engine::Ref<ChatManager> instance;

protected:
    void Awake() override;
};

} // namespace lobby
