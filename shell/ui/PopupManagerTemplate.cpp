/*
 * Builds the popup manager's object in code and registers the builder as a template.
 * BuildPopupManager makes the canvas, the two dialogs, the toast, the busy overlay and the drag
 * holder, and stores each in the manager's fields. The popups are not built here: the two lists
 * only receive their templates, and PopupManager::Awake builds from them. The registration must
 * run before the manager's first use, and the popup templates must be loadable by the time the
 * builder runs.
 */
#include "shell/ui/PopupManagerTemplate.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/Draggable.h"
#include "shell/ui/ModuleUINotification.h"
#include "shell/ui/NotificationDialogTemplate.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace shell {
namespace {

namespace style = popupstyle;

// A strip across the lower part of the screen, clear of the dialogs, that fades in and out; touches go through
// it.
engine::Node& Toast(engine::Node& manager) {
    engine::Node& toast = manager.CreateChild("Toast");
    prefab::Place(toast, {0, -390}, {1240, 120});
    // The strip must be the toast's first child, since PopupManager::Awake takes the tween from
    // there. The toast node above it is what gets switched on and off.
    engine::Node& strip = toast.CreateChild("Board");
    prefab::Stretch(strip);
    // The group lets one fade act on frame, background and text together.
    strip.AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    tween::TweenRecipe fade;
    fade.property = tween::TweenProperty::Fade;
    fade.from = engine::Vec3{0, 0, 0};
    fade.to = {1, 0, 0};
    fade.duration = 0.25f;
    fade.ease = tween::Ease::OutQuad;
    // PopupManager::OpenToast restarts the tween for each toast.
    fade.autoPlay = false;
    // Runs regardless of the game's time scale, in step with the real-time waits of the toast
    // routine.
    fade.independentUpdate = true;
    strip.AddComponent<tween::TweenAnimation>(fade);

    ui::Image& frame = prefab::Image(strip, "Frame", style::kFrame.WithAlpha(0.85f));
    // Half the height of 120 gives round ends; the background is inset by 3, so its radius is 57.
    frame.SetCornerRadius(60);
    prefab::Stretch(frame);
    ui::Image& background = prefab::Image(strip, "Background", style::kToast);
    background.SetCornerRadius(57);
    prefab::Stretch(background).SetOffsetMin({3, 3}).SetOffsetMax({-3, -3});
    // The toast's only text, which OpenToast finds by its type.
    ui::Text& text = prefab::Text(strip, "Text", "", style::kTextSize, style::kText);
    prefab::Stretch(text).SetOffsetMin({40, 8}).SetOffsetMax({-40, -8});
    return toast;
}

// A shade over everything with a ring of dots turning at its centre; it catches every touch while shown.
engine::Node& Processing(engine::Node& manager) {
    constexpr int kDots = 8;
    constexpr float kRadius = 54;
    constexpr float kDotSize = 22;
    engine::Node& panel = manager.CreateChild("Processing");
    prefab::Stretch(panel);
    prefab::Stretch(prefab::Image(panel, "Dim", style::kDim.WithAlpha(0.5f)));

    engine::Node& spinner = panel.CreateChild("Spinner");
    // The ring's diameter plus one dot, 130 in all, so the dots on the rim lie wholly inside.
    prefab::Place(spinner, {0, 0}, {2 * kRadius + kDotSize, 2 * kRadius + kDotSize});
    for (int i = 0; i < kDots; ++i) {
        // The angle runs clockwise from the top, as sine gives x and cosine gives y: dot 0 stands
        // at (0, 54) and dot 2 at (54, 0). The alpha falls from 1 at dot 0 through 0.6 at dot 4 to
        // 0.3 at dot 7.
        double angle = 2 * std::numbers::pi * i / kDots;
        // The dots fade round the ring, so its turning reads as a direction.
        float alpha = 1.0f - 0.8f * static_cast<float>(i) / kDots;
        ui::Image& dot = prefab::Image(spinner, "Dot" + std::to_string(i), style::kTitle.WithAlpha(alpha));
        dot.SetRaycastTarget(false);
        dot.SetCornerRadius(kDotSize / 2);
        prefab::Place(dot,
                      {static_cast<float>(kRadius * std::sin(angle)), static_cast<float>(kRadius * std::cos(angle))},
                      {kDotSize, kDotSize});
        dot.GetNode().Rect().SetRotationZ(static_cast<float>(-angle * 180 / std::numbers::pi));
    }
    tween::TweenRecipe turn;
    turn.property = tween::TweenProperty::Rotation;
    // The spinner turns as a whole and the dots keep their places in it. A full turn ends where it
    // began, so at linear speed the endless loop shows no jump.
    turn.from = engine::Vec3{0, 0, 0};
    turn.to = {0, 0, 360};
    turn.duration = 1.2f;
    turn.ease = tween::Ease::Linear;
    turn.loops = -1;
    turn.independentUpdate = true;
    spinner.AddComponent<tween::TweenAnimation>(turn);
    return panel;
}

std::vector<engine::Prefab> Templates(PopupList list) {
    std::vector<engine::Prefab> templates;
    for (const std::string& path : PopupTemplates::Paths(list)) {
        engine::Prefab prefab = engine::Resources::Load(path);
        // A missing template costs only its own popup; the rest of the list is still used, in the
        // same order.
        if (!prefab) {
            engine::Log::Error("No popup template at " + path);
            continue;
        }
        templates.push_back(prefab);
    }
    return templates;
}

} // namespace

std::unique_ptr<engine::Node> BuildPopupManager() {
    auto node = engine::Node::Create(std::string(PopupManager::kSingletonName));
    prefab::Stretch(*node);
    node->AddComponent<ui::Canvas>().SetSortingOrder(PopupManager::kCanvasSortingOrder);
    // The manager's fields are filled after it is added, so its Awake must not run before this
    // builder has finished with them.
    auto& manager = node->AddComponent<PopupManager>();
    // These children come before the popups that Awake adds and would lie under them; that is why
    // the manager raises a dialog, the toast or the overlay when it shows it.
    manager.moduleUINoti = BuildNotificationDialog(*node, "Notification");
    manager.moduleUIChildNoti = BuildNotificationDialog(*node, "ChildNotification");
    manager.toastPanel = Toast(*node);
    manager.processingPanel = Processing(*node);
    engine::Node& drag = node->CreateChild("DragMiniGame");
    prefab::Place(drag, {0, 0}, {100, 100});
    manager.dragMiniGame = drag.AddComponent<Draggable>();
    manager.popUpTemplates = Templates(PopupList::Kept);
    manager.popUpDestroyableTemplates = Templates(PopupList::Destroyable);
    return node;
}

void RegisterPopupManagerTemplate() {
    // Only the function is stored; nothing is built until the template is used.
    engine::Resources::Register("Managers/PopupManager", BuildPopupManager);
}

} // namespace shell
