/*
 * Builds the scene a run begins with and registers its builder under kStartScene, the name RunApp
 * loads it by. One canvas node carries everything, including the SceneLoadData component. The
 * builders create the title, the loading panel and the sign-in popup, and store pointers to the
 * last two and to the bar's fill in that component, which is how it reaches them.
 */
#include "app/StartScene.h"

#include "lobby/account/ModuleUIAuthentication.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/PushInit.h"
#include "shell/scenes/SceneLoadData.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PrefabBuilders.h"

namespace app {
namespace {

namespace look = shell::look;
namespace prefab = shell::prefab;

void BuildTitle(engine::Node& canvas) {
    auto& title = prefab::Text(canvas, "Title", "CASINO", 168, look::kGold);
    prefab::Place(title, {0, 340}, {1400, 200});
    title.SetFontStyle(ui::FontStyle::Bold);
    prefab::Place(prefab::Text(canvas, "Subtitle", "Cổng game bài và mini game", 52, look::kCream), {0, 210},
                  {1400, 80});
}

// The panel with the bar: a gold-framed track whose fill grows from the left.
engine::Node& BuildLoadingPanel(engine::Node& canvas, shell::SceneLoadData& root) {
    engine::Node& panel = canvas.CreateChild("LoadingPanel");
    prefab::Place(panel, {0, -300}, {1160, 200});
    prefab::Place(prefab::Text(panel, "Label", "Đang tải dữ liệu…", 40, look::kCream), {0, 60}, {1100, 60});

    engine::Node& track = look::FramedPanel(panel, "Track", {0, -30}, {1040, 56}, 5);
    auto& fill = prefab::Image(track.Get("Inner"), "Fill", look::kGold);
    // The fill is 20 units smaller than the 1040 by 56 track each way, which leaves a margin of 10
    // on every side when centred.
    prefab::Place(fill, {0, 0}, {1020, 36});
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    // The bar starts empty. Since the image is of the Filled type, progress is shown by changing
    // this amount, not the width of 1020.
    fill.SetFillAmount(0);
    root.sliderLoading = &fill;
    return panel;
}

void BuildStartScene(engine::SceneBuilder& scene) {
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    canvas.AddComponent<shell::PushInit>();
    // Created before the panels because BuildLoadingPanel writes the bar's fill into it; the panel
    // itself is stored from the return value.
    auto& root = canvas.AddComponent<shell::SceneLoadData>();

    look::Backdrop(canvas, "Background", look::kFelt);
    BuildTitle(canvas);
    root.loadingPanel = &BuildLoadingPanel(canvas, root);
    engine::Node& signIn = canvas.AddChild(lobby::BuildModuleUIAuthentication());
    root.loginScreen = signIn.GetComponent<lobby::ModuleUIAuthentication>();
}

} // namespace

void RegisterStartScene() {
    engine::SceneManager::Register(kStartScene, BuildStartScene);
}

} // namespace app
