#include "shell/scenes/LoadingUIPanel.h"

#include "platform/engine/Engine.h"

namespace shell {

engine::Ref<LoadingUIPanel> LoadingUIPanel::instance;

void LoadingUIPanel::Awake() {
    if (instance && instance.Get() != this) {
        engine::DestroyImmediate(GetNode());
        return;
    }
    instance = engine::Ref<LoadingUIPanel>(this);
    if (GetNode().Parent()) {
        GetNode().SetParent(nullptr);
    }
    engine::DontDestroyOnLoad(GetNode());
}

void LoadingUIPanel::Start() {
    Close();
}

void LoadingUIPanel::Close() {
    if (LoadingUIPanel* panel = instance.Get()) {
        panel->GetNode().SetActive(false);
    }
}

} // namespace shell
