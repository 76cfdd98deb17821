#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <vector>

namespace shell {

// Each time it is enabled, hides the first object of `gojs` three seconds (game time) later.
class HighlightSmt : public engine::Component {
public:
    static constexpr float kHideAfterSeconds = 3.0f;

    std::vector<engine::Ref<engine::Node>> gojs;

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

} // namespace shell
