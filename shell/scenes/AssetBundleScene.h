#pragma once

#include "platform/engine/Component.h"

namespace shell {

// Keeps the screen from sleeping while its scene is shown.
class AssetBundleScene : public engine::Component {
protected:
    void Start() override;
};

} // namespace shell
