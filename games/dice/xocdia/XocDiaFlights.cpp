// The settlement on the table once the bowl is open: the sold gate first, then the losing stakes go to the
// dealer, then the dealer pays the winning gates and every winner takes his chips back. The flights only show
// what the server decided; each holds its own chip images, so a GAMEOVER meanwhile redirects none of them.
#include "games/dice/xocdia/XocDiaControler.h"

#include "games/cards/TableWidgets.h"
#include "games/dice/xocdia/XocDiaMoney.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace games::dice::xocdia {
namespace {

using cards::At;

} // namespace

// The chip becomes a sibling of the hidden template and takes the gate's anchors and pivot, so the
// gate's anchored position can later serve as its flight target without conversion. It starts at
// the seat's position. The result is null when the template, its parent or the gate button is
// missing or the seat is out of range, so callers test it.
ui::Image* XocDiaControler::NewChip(int gate, const std::string& face, int fromSeat) {
    ui::Image* chipTemplate = At(imgToClone, 8);
    ui::Button* gateButton = At(xocDiaBtnList, gate);
    if (!chipTemplate || !gateButton || !chipTemplate->GetNode().Parent() || fromSeat < 0 || fromSeat >= kSeats) {
        return nullptr;
    }
    engine::Node& node = chipTemplate->GetNode().Parent()->CreateChild("Chip");
    auto& chip = node.AddComponent<ui::Image>();
    chip.SetSprite(face);
    chip.SetCornerRadius(chipTemplate->CornerRadius());
    const engine::RectTransform& gateRect = gateButton->GetNode().Rect();
    node.Rect()
        .SetAnchors(gateRect.AnchorMin(), gateRect.AnchorMax())
        .SetPivot(gateRect.Pivot())
        .SetSizeDelta(chipTemplate->GetNode().Rect().SizeDelta())
        .SetAnchoredPosition(seatPositions[static_cast<std::size_t>(fromSeat)]);
    node.SetActive(true);
    return &chip;
}

// The chip flies for half a second, then shrinks to 0.6 in shrinkSeconds. An earlier tween of the
// node is killed first, or both would pull at its position.
void XocDiaControler::FlyOnto(ui::Image& chip, int gate, int margin, float shrinkSeconds) {
    ui::Button* gateButton = At(xocDiaBtnList, gate);
    if (!gateButton) {
        return;
    }
    const engine::RectTransform& gateRect = gateButton->GetNode().Rect();
    engine::Node& node = chip.GetNode();
    tween::Tweens::Kill(node);
    const engine::Vec2 landing = gateRect.AnchoredPosition() + money::LandingOffset(gateRect.SizeDelta(), margin);
    tween::DOAnchorPos(node, landing, 0.5f).SetEase(tween::Ease::OutBack).OnComplete([&node, shrinkSeconds] {
        tween::DOScale(node, 0.6f, shrinkSeconds);
    });
}

// Ends the chip's life: it moves to the seat, shrinks to half size and is destroyed, seconds plus
// shrinkSeconds after the call. Whoever still holds a reference to it has to test it after that
// time.
void XocDiaControler::FlyAway(ui::Image* chip, int seat, float seconds, float shrinkSeconds) {
    if (!chip || seat < 0 || seat >= kSeats) {
        return;
    }
    engine::Node& node = chip->GetNode();
    tween::Tweens::Kill(node);
    tween::DOAnchorPos(node, seatPositions[static_cast<std::size_t>(seat)], seconds)
        .SetEase(tween::Ease::Linear)
        .OnComplete([&node, shrinkSeconds] {
            tween::DOScale(node, 0.5f, shrinkSeconds).OnComplete([&node] { engine::Destroy(node); });
        });
}

void XocDiaControler::PlaceChip(int gate, std::int64_t units, int viewSeat) {
    // The view seat is stored beside the chip because bayChip sends the stake, and what it wins,
    // back to that seat.
    ui::Image* chip = NewChip(gate, ChipFace(units), viewSeat);
    if (!chip) {
        return;
    }
    gateChipLists[gate].push_back({*chip, viewSeat});
    FlyOnto(*chip, gate, 60, 0.2f);
}

// Takes the gate's chips off its list: their flights hold them from here on.
std::vector<GateChipInfo> XocDiaControler::TakeChips(int gate) {
    auto found = gateChipLists.find(gate);
    if (found == gateChipLists.end()) {
        return {};
    }
    // The entry stays in the map with an empty list; a later pass of bayChip over the losing gates
    // erases it.
    return std::exchange(found->second, {});
}

// The phases are parted by waits. soldGate is -1 when no gate was sold, and gateBought tells
// whether the sold gate found a buyer. The sold gate is dealt with first, so that the dealer
// neither collects nor pays chips that are not his to settle.
engine::Routine XocDiaControler::bayChip(int gateId, int viId) {
    co_await engine::Seconds{1};
    std::vector<GateChipInfo> returnXuList;
    bool boughtGateWon = false;
    if (soldGate == -1) {
        co_await engine::Seconds{1};
    } else if (gateBought) {
        const int buyerSeat = ToViewSlot(buyerSlot);
        const int sold = soldGate;
        if (sold == gateId) {
            // The buyer pays the stakes of the gate he bought.
            for (const GateChipInfo& chip : gateChipLists[sold]) {
                ui::Image* image = chip.rtf.Get();
                ui::Image* copy = image ? NewChip(sold, image->SpriteName(), buyerSeat) : nullptr;
                if (copy) {
                    returnXuList.push_back({*copy, chip.slotID});
                    FlyOnto(*copy, sold, 30, 0.25f);
                }
            }
            co_await engine::Seconds{0.5f};
            boughtGateWon = true;
        } else {
            // The bought gate lost, so its stakes go to the buyer instead of the dealer.
            for (const GateChipInfo& chip : TakeChips(sold)) {
                FlyAway(chip.rtf.Get(), buyerSeat, 1, 0.5f);
            }
            co_await engine::Seconds{1.5f};
        }
    } else if (gateChipLists[soldGate].empty()) {
        co_await engine::Seconds{1};
    } else {
        // Nobody bought the sold gate: its stakes go back to the seats they came from.
        for (const GateChipInfo& chip : TakeChips(soldGate)) {
            FlyAway(chip.rtf.Get(), chip.slotID, 0.5f, 0.5f);
        }
        co_await engine::Seconds{1.5f};
    }
    if (boughtGateWon) {
        // Stakes and payment leave for the winners here, which empties the gate's list. The
        // dealer's payout further down then finds no chip on this gate and does not pay it a
        // second time.
        for (const GateChipInfo& chip : TakeChips(soldGate)) {
            FlyAway(chip.rtf.Get(), chip.slotID, 1, 0.5f);
        }
        for (const GateChipInfo& copy : returnXuList) {
            FlyAway(copy.rtf.Get(), copy.slotID, 1, 0.25f);
        }
        co_await engine::Seconds{0.5f};
        returnXuList.clear();
        co_await engine::Seconds{1};
    }

    std::vector<int> win{gateId};
    // Gates 0 and 1 are the main gates, so a special gate is numbered 2 to 5. A gateId of 0 with a
    // viId of 3 gives the winners 0 and 3.
    if (viId > 1 && viId < frames::kGates) {
        win.push_back(viId);
    }
    const auto wins = [&win](int gate) { return std::find(win.begin(), win.end(), gate) != win.end(); };
    if (gateChipLists.empty()) {
        co_return;
    }
    const int dealerSeat = IsDealer() ? 0 : kDealerSeat;
    // erase returns the next entry, so the loop steps on by itself only for entries it keeps. No
    // co_await may come inside: while the routine waits, OnStartMatch can clear the map and leave
    // the iterator dangling.
    for (auto gate = gateChipLists.begin(); gate != gateChipLists.end();) {
        if (wins(gate->first)) {
            ++gate;
            continue;
        }
        if (gate->second.empty()) {
            gate = gateChipLists.erase(gate);
            continue;
        }
        for (const GateChipInfo& chip : std::exchange(gate->second, {})) {
            FlyAway(chip.rtf.Get(), dealerSeat, 0.5f, 0.25f);
        }
        ++gate;
    }
    co_await engine::Seconds{1};

    // The dealer's copies are kept out of gateChipLists: added to the list while the loop below
    // reads it, they would break the iteration.
    std::vector<GateChipInfo> caiList;
    const int payer = ToViewSlot(ownerSvSlot);
    for (int gate : win) {
        for (const GateChipInfo& chip : gateChipLists[gate]) {
            ui::Image* image = chip.rtf.Get();
            ui::Image* copy = image ? NewChip(gate, image->SpriteName(), payer) : nullptr;
            if (copy) {
                // The copy starts at the payer's seat but remembers the winner's, where it flies
                // at the end.
                caiList.push_back({*copy, chip.slotID});
                FlyOnto(*copy, gate, 30, 0.25f);
            }
        }
    }
    co_await engine::Seconds{1};

    for (int gate : win) {
        for (const GateChipInfo& chip : TakeChips(gate)) {
            FlyAway(chip.rtf.Get(), chip.slotID, 1, 0.25f);
        }
    }
    for (const GateChipInfo& copy : caiList) {
        FlyAway(copy.rtf.Get(), copy.slotID, 0.5f, 0.25f);
    }
}

} // namespace games::dice::xocdia
