// The start and the end of a Xóc Đĩa match, and the dealer's bowl.
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/TableWidgets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/UiSound.h"

#include <array>
#include <string>

namespace games::dice::xocdia {
namespace {

using cards::At;

void PlayEffect(shell::EffectSoundType type) {
    if (engine::Ref<shell::SoundNewManager> sound = shell::SoundNewManager::Instance()) {
        sound->PlayEffectSoundSE(type);
    }
}

} // namespace

void XocDiaControler::OnStartMatch(core::IncomingMessage& message) {
    cards::frames::SkipMatchPoints(message);
    const frames::Board board = frames::ReadBoard(message);

    clientModePending = false;
    SetButtonShown(7, false);
    shell::PlayUiSound(shell::SoundType::Card_Start_Match);
    matchRunning = true;
    // Chips can still lie here, for instance after a bowl won by no main gate. Clearing the map
    // drops the references only; the images hang under the board and have to be destroyed first.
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
            // moBat lets these labels pulse without end. The scale is set back as well, because a
            // killed tween leaves the label at whatever size between 1 and 1.2 it had reached.
            tween::Tweens::Kill(label->GetNode());
            label->GetNode().Rect().SetLocalScale({1, 1, 1});
            label->GetNode().SetActive(false);
        }
    }
    loadBoardData(board);
    enterState2(mySvSlot < 0 ? StateNamed("viewTable") : StateOf(currentStateId));
}

// The discs are laid while the lid still covers them. Once the lid is up, or at once when there is
// none, the gates light up and the settlement starts. A result outside 0 to 4 lays no discs and
// lights no main gate, but the rest goes on.
void XocDiaControler::OnDivideChip(core::IncomingMessage& message) {
    const frames::DivideChip divide = frames::ReadDivideChip(message);
    const bool knownResult = divide.result >= 0 && divide.result <= frames::kMaxResult;
    if (!knownResult) {
        engine::Log::Warning("A result of no disc count: " + std::to_string(divide.result));
    }
    ui::Image* discTemplate = At(imgToClone, 1);
    if (engine::Node* bowl = discTemplate ? discTemplate->GetNode().Parent() : nullptr) {
        // The discs lie between the template (first) and the lid (last).
        for (std::size_t i = bowl->ChildCount() - 1; i-- > 1;) {
            // The loop counts down from the child before the lid to the one after the template,
            // because taking a disc out shifts the children behind it: with 6 children i runs 4,
            // 3, 2, 1.
            engine::Node* disc = bowl->Child(i);
            if (disc->Name() == "Disc") {
                // Detached at once, so the old disc no longer counts among the bowl's children
                // when the new ones are inserted.
                disc->SetParent(nullptr, false);
                engine::Destroy(*disc);
            }
        }
        if (knownResult) {
            // Lowest and highest x, then lowest and highest y: each disc gets a quarter of the
            // bowl to itself, which spreads them out.
            constexpr std::array<std::array<int, 4>, 4> kQuarters = {
                {{-50, 0, 0, 50}, {0, 50, 0, 50}, {0, 50, -50, 0}, {-50, 0, -50, 0}}};
            for (int i = 0; i < 4; ++i) {
                const auto& q = kQuarters[static_cast<std::size_t>(i)];
                auto owned = engine::Node::Create("Disc");
                // Goes in just before the last child, so the lid stays last and covers the disc.
                engine::Node& disc = bowl->InsertChild(std::move(owned), bowl->ChildCount() - 1);
                disc.Rect().SetSizeDelta(discTemplate->GetNode().Rect().SizeDelta());
                auto& face = disc.AddComponent<ui::Image>();
                // The result is the number of red discs: with 3, the first three get sprite 5, the
                // red face, and the last one sprite 1, the white face.
                face.SetSprite(SpriteAt(i < divide.result ? 5 : 1));
                face.SetCornerRadius(discTemplate->CornerRadius());
                disc.Rect().SetAnchoredPosition({static_cast<float>(engine::Random::Range(q[0], q[1])),
                                                 static_cast<float>(engine::Random::Range(q[2], q[3]))});
                disc.SetActive(true);
            }
        }
    }
    ShowStatus("Mở bát");
    shell::PlayUiSound(shell::SoundType::Card_Mo_Bat);
    engine::Node* lid = NodeAt(diaBatRtf, 1);
    // Can run after this handler has returned, hence the copies of divide and knownResult.
    const auto opened = [this, divide, knownResult] {
        if (knownResult) {
            // The gate faces start at entry 2 of imgToClone. An even count lights gate 0, CHẴN, an
            // odd one gate 1, LẺ: a result of 3 gives entry 3.
            if (ui::Image* main = At(imgToClone, 2 + divide.result % 2)) {
                main->SetSprite(SpriteAt(7));
            }
        }
        if (divide.viId > 1 && divide.viId < frames::kGates) {
            if (ui::Image* special = At(imgToClone, 2 + divide.viId)) {
                special->SetSprite(SpriteAt(8));
            }
        }
        // Without a main gate of the table no chip can be settled: they stay until the next match clears them.
        if (divide.gateId == 0 || divide.gateId == 1) {
            StartRoutine(bayChip(divide.gateId, divide.viId));
        } else {
            engine::Log::Warning("A bowl won by no main gate: " + std::to_string(divide.gateId));
        }
        StartRoutine(moBat(divide.payouts));
    };
    if (!lid) {
        opened();
        return;
    }
    // OnGameOver brings the lid back to this place, so it is noted before the lid moves.
    lidHome = lid->Rect().AnchoredPosition();
    tween::DOAnchorPos(*lid, {0, 1000}, 1).SetEase(tween::Ease::Linear).OnComplete(opened);
}

// The payouts come by value because the routine outlives the call that starts it. Its 4 seconds
// equal the waits of bayChip when no gate was sold (1 + 1 + 1 + 1), so the sums appear as the
// winners' chips go home.
engine::Routine XocDiaControler::moBat(std::vector<frames::DivideChip::Payout> payouts) {
    co_await engine::Seconds{4};
    ShowStatus("Tổng kết");
    if (ui::Text* count = CountdownText()) {
        count->GetNode().SetActive(false);
    }
    for (const frames::DivideChip::Payout& payout : payouts) {
        if (payout.svSlot == mySvSlot) {
            PlayEffect(payout.money > 0 ? shell::EffectSoundType::CardWin : shell::EffectSoundType::CardLose);
        }
        if (payout.money == 0) {
            continue;
        }
        // A result for a seat that no player holds shows on no seat.
        const int seat = payout.svSlot >= 0 ? RecordSeatOf(payout.svSlot) : -1;
        ui::Text* text = At(moneyErnedTxtList, seat);
        if (!text) {
            continue;
        }
        // Widened to 64 bits, since the lowest 32-bit value has no positive counterpart and could
        // not be negated below.
        const std::int64_t money = payout.money;
        text->SetText((money > 0 ? "+" : "-") + std::to_string(money > 0 ? money : -money));
        if (xocDiaFontLs.size() > 1) {
            text->SetFont(xocDiaFontLs[money > 0 ? 0 : 1]);
        }
        engine::Node& node = text->GetNode();
        node.SetActive(true);
        tween::Tweens::Kill(node);
        node.Rect().SetLocalScale({1, 1, 1});
        // Pulses until OnStartMatch kills the tween.
        tween::DOScale(node, engine::Vec3{1.2f, 1.2f, 1}, 0.5f).SetLoops(-1, tween::LoopType::Yoyo);
    }
}

void XocDiaControler::OnGameOver(core::IncomingMessage&) {
    StartRoutine(CrBowlSound(true));
    if (engine::Node* lid = NodeAt(diaBatRtf, 1)) {
        // The lid takes 2 seconds, and CrBowlSound(true) sounds after 1.5 of them, shortly before
        // it is home. As last sibling it covers the discs again.
        tween::DOAnchorPos(*lid, lidHome, 2);
        lid->SetAsLastSibling();
    }
    // The buyer's slot stays a server seat: a GAMEOVER before or after any number of bowls finds his mark.
    if (buyerSlot >= 0) {
        if (engine::Node* mark = NodeAt(sellBuyList, ToViewSlot(buyerSlot))) {
            mark->SetActive(false);
        }
    }
    for (int gate = 0; gate < frames::kGates; ++gate) {
        if (ui::Image* image = At(imgToClone, 2 + gate)) {
            image->SetSprite(SpriteAt(gate < 2 ? 9 : 10));
        }
    }
    // Entries 5 to 10 hold the gates' totals, 11 to 16 the player's own stakes.
    for (int index = 5; index <= 16; ++index) {
        if (ui::Text* text = TextAt(index)) {
            text->SetText("");
        }
    }
    // These are the side-bet marks beside seats 1 to 6.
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
    // Copied before the list is cleared, so the stakes of this match outlast it.
    lastMatchBets = matchBets;
    matchBets.clear();
    enterState2(StateNamed(mySvSlot < 1 ? "viewTable" : "waitStart"));
    matchRunning = false;
}

// The result is null for a name that is not in the map; otherwise it points into statesByName
// itself.
const cards::GameStateDef* XocDiaControler::StateNamed(const std::string& code) const {
    auto found = statesByName.find(code);
    return found == statesByName.end() ? nullptr : &found->second;
}

// The bowl grows, jitters 59 times round its place, and settles back.
void XocDiaControler::StartShake() {
    // A shake still under way is stopped first, or two routines would move the bowl at once.
    if (shake_) {
        StopRoutine(std::exchange(shake_, {}));
    }
    shake_ = StartRoutine(CrShake());
}

engine::Routine XocDiaControler::CrShake() {
    // Tested again after the waits, since the bowl can be gone by then.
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
        // Measured from bowlHome and not from the present place, so the jitters do not add up to a
        // drift. Two loops of 0.025 seconds, out and back, fill the wait of 0.05; 59 of them take
        // 2.95 seconds.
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
    // Played twice, 2 seconds apart, to accompany the nearly 3 seconds of jitter.
    shell::PlayUiSound(shell::SoundType::Card_Shake);
    co_await engine::Seconds{2};
    shell::PlayUiSound(shell::SoundType::Card_Shake);
}

} // namespace games::dice::xocdia
