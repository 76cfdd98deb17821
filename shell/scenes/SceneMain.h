#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace shell {

class MainMenuCanvas;

// The root of the lobby scene. It watches the back key (Escape, the phone's back button): with a popup in
// front every popup closes; otherwise the lobby's panel stack takes one step back.
class SceneMain : public engine::Component {
public:
    // The lobby root of the loaded lobby scene; empty outside the lobby.
    static inline engine::Ref<SceneMain> instance;
    engine::Ref<MainMenuCanvas> mainMenuCanvas;

    void OnBackKey();

protected:
    void Awake() override;
    void Update(float deltaTime) override;
};

} // namespace shell
