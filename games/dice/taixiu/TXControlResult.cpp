/*
 * Shows a round's result in stages: the dice land after their shake, then the sum and the winning
 * gate appear while a countdown runs beside them. SpinDices starts DiceReveal, which leaves the
 * gate in winGate for PulseWinGate and HoldWinGate to read. In squeeze mode the reveal stops at
 * the lid, and the pulse waits for OpenBat or SqueezeCloseOut. TaiXiuResultCountdown reads
 * resultSecondsLeft and resultSeconds, so both must be set before it starts.
 */
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace games::dice {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.125f;
// At 0.125 s a repeat, 1500 repeats come to 187.5 s before HoldWinGate takes over.
constexpr int kPulseRepeats = 1500;
constexpr float kHeldWinScale = 1.5f;

} // namespace

void TXControl::SpinDices(std::array<int, 3> dice, int winningGate) {
    Stop(diceReveal_);
    if (GetNode().IsLive()) {
        diceReveal_ = StartRoutine(DiceReveal(dice, winningGate));
    }
}

// The dice come by value because the routine outlives the call that started it; a reference could
// dangle after the first wait.
engine::Routine TXControl::DiceReveal(std::array<int, 3> dice, int winningGate) {
    co_await engine::Seconds{kDiceRevealSeconds};
    if (diceAnim) {
        diceAnim->SetActive(false); // the shaking ends where the dice land
    }
    for (int die = 0; die < 3; ++die) {
        ShowDie(die, dice[die]);
    }
    // A result the server sent out of range shows nothing of itself: no face, no sum, no gate.
    winGate = taixiu::GateOf(winningGate).value_or(-1);
    std::optional<int> sum = DiceSum(dice);
    SetText(kSumText, sum ? std::to_string(*sum) + "\nđiểm" : "");
    // The mode is read after the shake, so a press of the squeeze button during it still counts
    // for this result. The sum's text is already written, and OpenBat only has to show the badge.
    if (isSqueezeMode) {
        if (gojBowl) {
            gojBowl->SetActive(true);
        }
        co_return;
    }
    if (gojBowl) {
        gojBowl->SetActive(false);
    }
    PulseWinGate();
    if (smallTimeObj) {
        smallTimeObj->SetActive(true);
    }
}

void TXControl::ShowDie(int index, int value) {
    std::size_t position = static_cast<std::size_t>(kFirstDie + index);
    ShowFace(position < imgs.size() ? imgs[position].Get() : nullptr, value);
}

// A face only for a die's value; anything else hides the die.
void TXControl::ShowFace(ui::Image* die, int value) const {
    if (!die) {
        return;
    }
    // A value of 6 needs entry 7, so a list of fewer than eight sprites hides that die instead of
    // being read past its end.
    std::size_t face = static_cast<std::size_t>(value + 1);
    bool shown = taixiu::IsDieValue(value) && face < sprts.size();
    if (shown) {
        die->SetSprite(sprts[face]);
    }
    die->GetNode().SetActive(shown);
}

std::optional<int> TXControl::DiceSum(const std::array<int, 3>& dice) {
    int sum = 0;
    for (int value : dice) {
        if (!taixiu::IsDieValue(value)) {
            return std::nullopt;
        }
        sum += value;
    }
    return sum;
}

engine::Routine TXControl::TaiXiuResultCountdown() {
    if (timeCountdown) {
        timeCountdown->SetText(std::to_string(resultSecondsLeft));
    }
    co_await engine::Seconds{1};
    while (true) {
        // From 15 the text reads 15 at once, then 14 down to 0; one second later the count drops
        // to -1 and the routine ends.
        resultSecondsLeft -= 1;
        if (resultSecondsLeft < 0) {
            co_return;
        }
        if (panelTime && !panelTime->ActiveSelf()) {
            panelTime->SetActive(true);
        }
        if (timeCountdown) {
            timeCountdown->SetText(std::to_string(resultSecondsLeft));
        }
        // Left alone, the lid opens by itself when a third of the result's time is left.
        if (isSqueezeMode && resultSeconds / 3 >= resultSecondsLeft && gojBowl && gojBowl->ActiveSelf()) {
            // With resultSeconds at 15 the lid opens at 5 left. OpenBat hides the lid, so later
            // ticks fail the ActiveSelf test and do not open it again.
            OpenBat();
        }
        co_await engine::Seconds{1};
    }
}

void TXControl::PulseWinGate() {
    std::optional<int> gate = taixiu::GateOf(winGate);
    if (!gate || !gateObjArr[static_cast<std::size_t>(*gate)]) {
        return;
    }
    engine::Node& gateObject = *gateObjArr[static_cast<std::size_t>(*gate)];
    // An earlier pulse must end first, or two tweens would drive the same scale.
    KillGatePulse();
    tween::DOScale(gateObject, kPulseScale, kPulseSeconds)
        .SetLoops(kPulseRepeats, tween::LoopType::Yoyo)
        .SetId(std::string(kGateTweenId))
        .OnComplete([this] { HoldWinGate(); });
}

void TXControl::HoldWinGate() {
    std::optional<int> gate = taixiu::GateOf(winGate);
    if (gate && gateObjArr[static_cast<std::size_t>(*gate)]) {
        gateObjArr[static_cast<std::size_t>(*gate)]->Rect().SetLocalScale({kHeldWinScale, kHeldWinScale, 1});
    }
}

void TXControl::Molding() {
    isSqueezeMode = !isSqueezeMode;
    ShowSqueezeIcon();
}

void TXControl::ShowSqueezeIcon() {
    if (imageMolding) {
        imageMolding->SetSprite(spriterHand[isSqueezeMode ? 1 : 0]);
    }
}

void TXControl::OpenBat() {
    // Tells SqueezeCloseOut that the lid is already off, so it does not start the pulse a second
    // time.
    isBowlClosed = false;
    if (gojBowl) {
        gojBowl->SetActive(false);
    }
    if (smallTimeObj) {
        smallTimeObj->SetActive(true);
    }
    PulseWinGate();
}

// The match ends with the lid still on: it comes off, without the sum's badge.
void TXControl::SqueezeCloseOut() {
    if (isSqueezeMode && isBowlClosed) {
        if (gojBowl) {
            gojBowl->SetActive(false);
        }
        PulseWinGate();
    }
    // Reset in either mode, so the next match starts with the lid counted as closed.
    isBowlClosed = true;
}

} // namespace games::dice
