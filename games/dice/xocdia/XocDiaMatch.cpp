// The start and the end of a Xóc Đĩa match, and the dealer's bowl.
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/UiSound.h"

namespace games::dice::xocdia {
namespace {

template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

} // namespace

void XocDiaControler::OnStartMatch(core::IncomingMessage& message) {
    cards::frames::SkipMatchPoints(message);
    const frames::Board board = frames::ReadBoard(message);

    clientModePending = false;
    SetButtonShown(7, false);
    shell::PlayUiSound(shell::SoundType::Card_Start_Match);
    matchRunning = true;
    for (auto& [gate, chips] : gateChipLists) {
        for (GateChipInfo& chip : chips) {
            if (ui::Image* image = chip.rtf.Get()) {
                engine::Destroy(image->GetNode());
            }
        }
    }
    gateChipLists.clear();
    for (const auto& text : moneyErnedTxtList) {
        if (ui::Text* label = text.Get()) {
            label->GetNode().SetActive(false);
        }
    }
    loadBoardData(board);
    enterState2(mySvSlot < 0 ? StateNamed("viewTable") : StateOf(currentStateId));
}

void XocDiaControler::OnDivideChip(core::IncomingMessage& message) {
    const frames::DivideChip divide = frames::ReadDivideChip(message);
    (void)divide;
}

void XocDiaControler::OnGameOver(core::IncomingMessage&) {
    StartRoutine(CrBowlSound(true));
    if (engine::Node* lid = NodeAt(diaBatRtf, 1)) {
        tween::DOAnchorPos(*lid, lidHome, 2);
        lid->SetAsLastSibling();
    }
    if (buyerSlot >= 0) {
        if (engine::Node* mark = NodeAt(sellBuyList, buyerSlot); mark && buyerSlot < kSeats) {
            mark->SetActive(false);
        }
    }
    for (int gate = 0; gate < frames::kGates; ++gate) {
        if (ui::Image* image = At(imgToClone, 2 + gate)) {
            image->SetSprite(SpriteAt(gate < 2 ? 9 : 10));
        }
    }
    for (int index = 5; index <= 16; ++index) {
        if (ui::Text* text = TextAt(index)) {
            text->SetText("");
        }
    }
    for (int index = 14; index <= 19; ++index) {
        if (engine::Node* mark = NodeAt(sellBuyList, index)) {
            mark->SetActive(false);
        }
    }
    unbetCount = 0;
    rebetCount = 0;
    betx2Count = 0;
    hasBet = false;
    soldGate = -1;
    buyerSlot = -1;
    gateBought = false;
    lastMatchBets = matchBets;
    matchBets.clear();
    enterState2(StateNamed(mySvSlot < 1 ? "viewTable" : "waitStart"));
    matchRunning = false;
}

const cards::GameStateDef* XocDiaControler::StateNamed(const std::string& code) const {
    auto found = statesByName.find(code);
    return found == statesByName.end() ? nullptr : &found->second;
}

// The bowl grows, jitters 59 times round its place, and settles back.
void XocDiaControler::StartShake() {
    if (shake_) {
        StopRoutine(std::exchange(shake_, {}));
    }
    shake_ = StartRoutine(CrShake());
}

engine::Routine XocDiaControler::CrShake() {
    engine::Ref<engine::Node> bowl = NodeAt(diaBatRtf, 0);
    if (!bowl) {
        isShaking = false;
        co_return;
    }
    tween::DOScale(*bowl, 1.5f, 1);
    co_await engine::Seconds{1};
    StartRoutine(CrBowlSound(false));
    shakeJitters = 0;
    for (int dem = 1; dem < 60 && bowl; ++dem) {
        const engine::Vec2 offset{static_cast<float>(engine::Random::Range(-40, 40)),
                                  static_cast<float>(engine::Random::Range(-40, 40))};
        tween::DOAnchorPos(*bowl, bowlHome + offset, 0.025f)
            .SetLoops(2, tween::LoopType::Yoyo)
            .SetEase(tween::Ease::InOutBack);
        ++shakeJitters;
        co_await engine::Seconds{0.05f};
    }
    if (bowl) {
        tween::DOAnchorPos(*bowl, bowlHome, 0.05f).SetEase(tween::Ease::InOutBack);
        co_await engine::Seconds{0.05f};
    }
    if (bowl) {
        tween::DOScale(*bowl, 1, 1);
        co_await engine::Seconds{1};
    }
    isShaking = false;
    shake_ = {};
}

engine::Routine XocDiaControler::CrBowlSound(bool upBat) {
    if (upBat) {
        co_await engine::Seconds{1.5f};
        shell::PlayUiSound(shell::SoundType::Card_Mo_Bat);
        co_return;
    }
    shell::PlayUiSound(shell::SoundType::Card_Shake);
    co_await engine::Seconds{2};
    shell::PlayUiSound(shell::SoundType::Card_Shake);
}

} // namespace games::dice::xocdia
