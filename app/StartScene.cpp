#include "app/StartScene.h"

#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace app {
namespace {

ui::Text& AddText(engine::Node& node, std::string text, int size) {
    auto& label = node.AddComponent<ui::Text>(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

void BuildStartScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();

    engine::Node& background = canvas.CreateChild("Background");
    background.Rect().Stretch();
    background.AddComponent<ui::Image>().SetColor(engine::Color::Rgba8(12, 74, 52));

    engine::Node& title = canvas.CreateChild("Title");
    title.Rect().SetSizeDelta({1400, 160});
    title.Rect().SetAnchoredPosition({0, 180});
    AddText(title, "Xin chào! Đang tải…", 72).SetColor(engine::Color::Rgba8(255, 226, 140));

    engine::Node& button = canvas.CreateChild("ButtonStart");
    button.Rect().SetSizeDelta({420, 120});
    button.Rect().SetAnchoredPosition({0, -120});
    button.AddComponent<ui::Image>().SetColor(engine::Color::Rgba8(200, 40, 48));
    auto& click = button.AddComponent<ui::Button>();

    engine::Node& caption = button.CreateChild("Text");
    caption.Rect().Stretch();
    AddText(caption, "Bấm vào đây", 44);

    engine::Node& counter = canvas.CreateChild("Clicks");
    counter.Rect().SetSizeDelta({800, 80});
    counter.Rect().SetAnchoredPosition({0, -280});
    auto& clicks = AddText(counter, "", 36);

    click.onClick.Connect(clicks, [&button, &clicks, count = 0]() mutable {
        // A press during the spring starts it again from rest, so the button never drifts from its size.
        tween::Tweens::Kill(button, true);
        tween::DOPunchScale(button, {0.18f, 0.18f, 0}, 0.4f);
        clicks.SetText("Đã bấm " + std::to_string(++count) + " lần");
    });
}

} // namespace

void RegisterStartScene() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
}

} // namespace app
