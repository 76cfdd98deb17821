#include "shell/scenes/LoadingUIPanel.h"

#include "core/services/KeepFirstInstance.h"

#include "platform/engine/Engine.h"

namespace shell {

engine::Ref<LoadingUIPanel> LoadingUIPanel::instance;

void LoadingUIPanel::Awake() {
    if (!core::ClaimInstance(instance, *this)) {
        engine::DestroyImmediate(GetNode());
        return;
    }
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
