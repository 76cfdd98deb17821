#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/scenes/SceneId.h"

#include <string_view>

namespace ui {
class Image;
}

namespace shell {

class SignInPopup;

// The root of the first scene. It applies the application-wide settings, then runs the start-up steps behind
// a loading bar (game settings, language, popups, sound, scene loader) each time its scene has loaded, also
// after a disconnect, and shows the sign-in popup when the bar is full: 20 frames after the scene loaded.
class SceneLoadData : public engine::Component {
public:
    static constexpr float kBarStep = 0.05f;
    static constexpr std::string_view kFirstTimeKey = "FirstTime";

    engine::Ref<SignInPopup> loginScreen;
    engine::Ref<engine::Node> loadingPanel;
    // The bar: its fill shows `progress`.
    engine::Ref<ui::Image> sliderLoading;
    SceneId nameNextScene = SceneId::Loading;
    float progress = 0;
    bool loadRequested = false;

    // For a control of the first scene: loads `nameNextScene` through the loading screen, once.
    void LoadTapToScence();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSceneLoaded();
    engine::Routine RunStartUp();
    // Adds one step to the bar while it is not full.
    void AdvanceBar();
    // "FirstTime" absent or 0: this is the first run after installation, and the next one is not.
    static void ApplyFirstRunRule();
};

} // namespace shell
