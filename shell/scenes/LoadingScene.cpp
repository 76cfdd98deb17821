#include "shell/scenes/LoadingScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/AssetBundleScene.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/ControlUILoading.h"
#include "shell/scenes/NewLoading.h"
#include "shell/scenes/SceneLook.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace shell {
namespace {

namespace prefab = shell::prefab;

constexpr float kFadeSeconds = 0.6f;

// A part of the screen that fades in each time the screen starts.
tween::TweenAnimation& FadeIn(engine::Node& node) {
    node.AddComponent<ui::CanvasGroup>();
    tween::TweenRecipe fade;
    fade.property = tween::TweenProperty::Fade;
    fade.from = engine::Vec3{0, 0, 0};
    fade.to = engine::Vec3{1, 0, 0};
    fade.duration = kFadeSeconds;
    fade.id = std::string(ControlUILoading::kFadeTweenId);
    fade.autoPlay = false;
    return node.AddComponent<tween::TweenAnimation>(fade);
}

void BuildLoadingScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<CanvasHelper>();
    canvas.AddComponent<AssetBundleScene>();
    auto& root = canvas.AddComponent<NewLoading>();

    engine::Node& view = canvas.CreateChild("ControlUILoading");
    prefab::Stretch(view);
    auto& control = view.AddComponent<ControlUILoading>();
    root.loadingControl = engine::Ref<ControlUILoading>(&control);

    engine::Node& background = look::Backdrop(view, "Background", look::kFelt);
    background.SetActive(false);
    control.bgImg = engine::Ref<ui::Image>(background.GetComponent<ui::Image>());
    control.bgArray = {look::kFelt, engine::Color::Rgba8(14, 44, 86), engine::Color::Rgba8(70, 20, 64)};
    control.showOnAwake = false;

    engine::Node& board = look::FramedPanel(view, "Board", {0, 60}, {980, 360});
    control.fadeInOutObjArray.emplace_back(&FadeIn(board));
    auto& title = prefab::Text(board, "Title", "ĐANG TẢI", 96, look::kGold);
    prefab::Place(title, {0, 50}, {900, 140});
    title.SetFontStyle(ui::FontStyle::Bold);
    prefab::Place(prefab::Text(board, "Subtitle", "Vui lòng chờ trong giây lát…", 40, look::kCream), {0, -70},
                  {900, 70});

    auto& tipBar = prefab::Image(view, "TipBar", look::kShade);
    tipBar.GetNode()
        .Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, 150})
        .SetAnchoredPosition({0, 70});
    control.fadeInOutObjArray.emplace_back(&FadeIn(tipBar.GetNode()));
    auto& tip = prefab::Text(tipBar.GetNode(), "Tip", "", 40, look::kCream);
    prefab::Stretch(tip);
    control.tipLabel = engine::Ref<ui::Text>(&tip);
}

} // namespace

void RegisterLoadingScene() {
    engine::SceneManager::Register(std::string(QJSceneManager::SceneManager::kLoadingSceneName), BuildLoadingScene);
}

} // namespace shell
