/*
 * Plays the tip banner as a chain that OnEnable starts: the image changes colour, ShowTip launches
 * the banner, and the end of the flight runs PutBack and then the tutorial check. Each stage
 * begins in the completion callback of the one before, so a missing part at the start of a stage
 * ends the chain there.
 */
#include "lobby/lobby/EnterGameControl.h"

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/Settings.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"

#include <string_view>

namespace lobby {
namespace {

constexpr float kLightUpSeconds = 0.5f;
constexpr float kFlightSeconds = 2.0f;
constexpr float kFlightScale = 1.5f;

template <class T> T* Entry(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    // An index past the end and an empty reference both give null, so callers need only one test.
    return index < list.size() ? list[index].Get() : nullptr;
}

} // namespace

void EnterGameControl::OnEnable() {
    ui::Image* image = Entry(etgImgs, 0);
    // Index 2 is used just below and index 1 later in PutBack, which has no size check of its own
    // and relies on this one.
    if (!image || etgColors.size() < 3) {
        return;
    }
    const int tip = engine::Random::Range(0, static_cast<int>(tips.size()));
    tween::DOColor(*image, etgColors[2], kLightUpSeconds).OnComplete([this, tip] { ShowTip(tip); });
}

void EnterGameControl::ShowTip(int tip) {
    ui::Text* line = Entry(txts, 0);
    engine::Node* banner = Entry(etgRtfs, 0);
    if (!line || !banner) {
        return;
    }
    line->SetText(kTipPrefix + tips[static_cast<std::size_t>(tip)]);
    line->GetNode().SetActive(true);
    banner->SetActive(true);
    tween::DOScale(*banner, kFlightScale, kFlightSeconds);
    // Growth and flight run side by side for the same time; only the flight carries a callback, so
    // the reset happens once.
    tween::DOAnchorPos(*banner, kFlightEnd, kFlightSeconds).OnComplete([this] {
        PutBack();
        OpenSlotTutorialWhereDue();
    });
}

void EnterGameControl::PutBack() {
    // The control has to be hidden for its next activation to trigger OnEnable again.
    GetNode().SetActive(false);
    if (engine::Node* banner = Entry(etgRtfs, 0)) {
        banner->Rect().SetAnchoredPosition(kRestPosition);
        // Undoes the growth to 1.5; otherwise the next flight would start at its final size.
        banner->Rect().SetLocalScale({1, 1, 1});
        banner->SetActive(false);
    }
    if (ui::Image* image = Entry(etgImgs, 0)) {
        image->SetColor(etgColors[1]);
    }
    if (ui::Text* line = Entry(txts, 0)) {
        line->GetNode().SetActive(false);
    }
}

// The tutorial's last step stores "needGuide" = 2, so it opens only until the player has done it once.
void EnterGameControl::OpenSlotTutorialWhereDue() const {
    const std::string& scene = engine::Scenes::ActiveName();
    if (scene == "Lobby" || scene == "MiniPoker" || scene == "Xeng") {
        return;
    }
    // A key that was never stored reads as 0 and lets the tutorial open.
    if (store::Settings::Instance().GetInt("needGuide", 0) != 0) {
        return;
    }
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (!overlay) {
        return;
    }
    const auto& panels = overlay->loadingGojList;
    if (shell::LoadingControl::kSlotGuidePanel < panels.size()) {
        if (engine::Node* guide = panels[shell::LoadingControl::kSlotGuidePanel].Get()) {
            guide->SetActive(true);
        }
    }
}

} // namespace lobby
