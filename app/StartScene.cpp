#include "app/StartScene.h"

#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace app {
namespace {

namespace prefab = shell::prefab;

void BuildStartScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();

    prefab::Stretch(prefab::Image(canvas, "Background", engine::Color::Rgba8(12, 74, 52)));

    auto& title = prefab::Text(canvas, "Title", "Xin chào! Đang tải…", 72, engine::Color::Rgba8(255, 226, 140));
    prefab::Place(title, {0, 180}, {1400, 160});

    auto& button = prefab::Button(canvas, "ButtonStart", "Bấm vào đây", 44, engine::Color::Rgba8(200, 40, 48));
    prefab::Place(button, {0, -120}, {420, 120});

    auto& clicks = prefab::Text(canvas, "Clicks", "", 36);
    prefab::Place(clicks, {0, -280}, {800, 80});

    button.onClick.Connect(clicks, [&button, &clicks, count = 0]() mutable {
        // A press during the spring starts it again from rest, so the button never drifts from its size.
        tween::Tweens::Kill(button.GetNode(), true);
        tween::DOPunchScale(button.GetNode(), {0.18f, 0.18f, 0}, 0.4f);
        clicks.SetText("Đã bấm " + std::to_string(++count) + " lần");
    });
}

} // namespace

void RegisterStartScene() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
}

} // namespace app
