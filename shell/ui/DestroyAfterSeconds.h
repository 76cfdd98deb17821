#pragma once

#include "platform/engine/Component.h"

namespace shell {

// Destroys its object five seconds (game time) after its first frame.
class DestroyAfterSeconds : public engine::Component {
public:
    static constexpr float kSeconds = 5.0f;

protected:
    void Start() override;
};

} // namespace shell
