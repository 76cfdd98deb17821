#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace shell {

// A panel that keeps a single copy across scene changes and hides itself at its first frame. A second copy is
// destroyed as soon as it is made. The panel's node is made a root of its own so that only it outlives scenes.
class LoadingUIPanel : public engine::Component {
public:
    static engine::Ref<LoadingUIPanel> instance;

    // Hides the single copy.
    static void Close();
    // Kept for the screens that call it: showing the panel is not done through here.
    static void Show() {}

protected:
    void Awake() override;
    void Start() override;
};

} // namespace shell
