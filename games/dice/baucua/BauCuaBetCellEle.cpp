/*
 * Puts amounts, button state and win effects onto the widgets of one board cell and keeps no bet
 * numbers of its own. Callers hand in the amounts, which turn into text on their way to the
 * labels. The button and the cover are separate switches: some calls move both and others just the
 * button, so the look of a cell follows from the last call that touched each.
 */
#include "games/dice/baucua/BauCuaBetCellEle.h"

#include "core/session/NetworkHub.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SetShown.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace games::dice {

using engine::SetShown;

void BauCuaBetCellEle::SetTotalValue(std::string_view total) {
    if (totalBetTxt) {
        totalBetTxt->SetText(core::NetworkHub::FormatThousands(total));
    }
}

void BauCuaBetCellEle::SetMineBetValue(std::int64_t amount) {
    SetMineBetText(core::NetworkHub::FormatThousands(std::to_string(amount)));
}

void BauCuaBetCellEle::SetMineBetText(std::string text) {
    if (dislayBetTxt) {
        dislayBetTxt->SetText(std::move(text));
    }
}

void BauCuaBetCellEle::LoadData(std::int64_t total, std::int64_t own) {
    SetTotalValue(std::to_string(total));
    SetMineBetValue(own);
}

void BauCuaBetCellEle::ReloadData() {
    SetButtonUsable(true);
    SetShown(blurImg, false);
    SetShown(multiInfoBar, false);
}

void BauCuaBetCellEle::TurnOnButton(bool on) {
    SetButtonUsable(on);
    SetShown(blurImg, !on);
}

void BauCuaBetCellEle::SetButtonUsable(bool usable) {
    if (betBtn) {
        betBtn->SetInteractable(usable);
    }
}

void BauCuaBetCellEle::PlayIconAnim(bool on) {
    if (on) {
        if (icon) {
            // Twice the same animal is one pulse.
            tween::Tweens::Kill(icon->GetNode());
            // Swings to 1.2 and back, a quarter second each way; -1 loops never end by themselves,
            // so a kill has to stop the pulse.
            tween::DOScale(icon->GetNode(), kPulseScale, kPulseSeconds)
                .SetEase(tween::Ease::Linear)
                .SetLoops(-1, tween::LoopType::Yoyo)
                .SetId(std::string(kIconTweenId));
        }
        SetShown(blurImg, false);
        return;
    }
    // This id is common to the cells, so one call stops the pulses of the others too, but the step
    // below brings just this icon back to scale 1. Each cell that pulsed therefore needs its own
    // call.
    tween::Tweens::Kill(kIconTweenId);
    if (icon) {
        tween::DOScale(icon->GetNode(), 1, kRestSeconds);
    }
}

void BauCuaBetCellEle::PlayMultiInfoAnim(bool on, const std::string& markSprite) {
    SetShown(multiInfoBar, on);
    if (!multiInfoBar) {
        return;
    }
    if (engine::Node* mark = multiInfoBar->Child(1)) {
        if (auto* image = mark->GetComponent<ui::Image>()) {
            image->SetSprite(markSprite);
        }
    }
}

} // namespace games::dice
