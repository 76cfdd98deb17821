/*
 * Shows a finished match on the board and puts the table back for the next one. ShowResult parses
 * the result text once and drives the dice, the winning cells, the newest strip row and the lid
 * from the same three cells. Strip rows and payout texts come from two engine pools, so a node is
 * reset before it is shown again. The strip keeps its newest row first, and both trimming and
 * highlighting rely on that order. Most references are tested before use, so a missing part is
 * passed over while the rest still shows.
 */
#include "core/session/NetworkHub.h"
#include "core/util/CoroutineHelper.h"
#include "games/dice/baucua/BauCuaBetCellEle.h"
#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/BauCuaMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SetShown.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// The result display of the Bầu Cua controller: the plate and its lid, the dice, the winning cells, the strip of
// recent results and the payout texts.
namespace games::dice {

using engine::SetShown;

// Each die updates its own face, its icon in the new strip row and the tally of its cell. A die
// without a cell blanks its face and icon and adds nothing to the tally. The strip is trimmed and
// highlighted only after the new row is in place.
void BauCuaController::ShowResult(std::string_view result) {
    std::array<std::optional<int>, baucua::kDiceCount> cells = baucua::ParseResult(result);
    BauCuaSessionHistoryRow* row = AddStripRow();
    std::array<int, baucua::kCellCount> counts{};
    for (int die = 0; die < baucua::kDiceCount; ++die) {
        const std::optional<int> cell = cells[static_cast<std::size_t>(die)];
        ShowDie(die, cell);
        if (row) {
            SetDarkIcon(row->Icon(die), cell);
        }
        if (!cell) {
            continue;
        }
        ++counts[static_cast<std::size_t>(*cell)];
        if (BauCuaBetCellEle* ele = betCellArr[static_cast<std::size_t>(*cell)].Get()) {
            ele->PlayIconAnim(true);
        }
    }
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        BauCuaBetCellEle* ele = betCellArr[cell].Get();
        // Cells hit once get only the icon animation. With dice on cells 3, 3 and 0, counts[3] is
        // 2 and cell 3 gets multiImgArr[0]; three dice on one cell take multiImgArr[1].
        if (ele && counts[cell] > 1) {
            ele->PlayMultiInfoAnim(true, multiImgArr[counts[cell] == 2 ? 0 : 1]);
        }
    }
    TrimStrip();
    if (bowlRect) {
        // An earlier slide still running would pull the lid against the new one.
        tween::Tweens::Kill(*bowlRect);
        tween::DOLocalMove(*bowlRect, {kLidX, kLidY, 0}, kLidSeconds);
    }
    ControlScrollRect();
    HighlightNewestRow();
}

void BauCuaController::ShowDie(int die, std::optional<int> cell) {
    ui::Image* image = diceImgArr[static_cast<std::size_t>(die)].Get();
    if (!image) {
        return;
    }
    // A value that names no animal shows no face, never the last match's.
    image->GetNode().SetActive(cell.has_value());
    if (cell) {
        image->SetSprite(iconBauCuaArr[static_cast<std::size_t>(*cell)]);
    }
}

void BauCuaController::SetDarkIcon(ui::Image* image, std::optional<int> cell) const {
    if (!image) {
        return;
    }
    // Only the picture is switched off; the icon's node stays active in its row.
    image->SetEnabled(cell.has_value());
    if (cell) {
        image->SetSprite(blackIconBauCuaArr[static_cast<std::size_t>(*cell)]);
    }
}

// Null means no usable row: no strip content, nothing spawned, or a node without the row
// component. ShowResult then still shows the dice and cells.
BauCuaSessionHistoryRow* BauCuaController::AddStripRow() {
    engine::Node* content = contentHistoryGamePos.Get();
    if (!content) {
        return nullptr;
    }
    engine::Node* node = engine::Pools::Spawn(std::string(kStripPool), stripRowTemplate, content);
    if (!node) {
        return nullptr;
    }
    // A node from the pool may still carry the scale and place of its last use.
    node->Rect().SetLocalScale({1, 1, 1});
    node->Rect().SetLocalPosition({0, 0, 0});
    // First place marks the newest row; TrimStrip takes rows from the other end.
    node->SetAsFirstSibling();
    auto* row = node->GetComponent<BauCuaSessionHistoryRow>();
    if (row) {
        // A reused row may have gone back to the pool while lit, so it starts with the plain
        // background.
        row->SetBGImage(bgBtnHistoryArr[0]);
    }
    return row;
}

// Only the newest rows stay; the oldest go back to the pool.
void BauCuaController::TrimStrip() {
    engine::Node* content = contentHistoryGamePos.Get();
    while (content && static_cast<int>(content->ChildCount()) > kMaxStripRows) {
        // The loop counts on a despawned row leaving the content. When the pool refuses one the
        // count would never fall, so trimming stops there.
        if (!engine::Pools::Despawn(std::string(kStripPool), *content->LastChild())) {
            return;
        }
    }
}

void BauCuaController::HighlightNewestRow() {
    if (BauCuaSessionHistoryRow* previous = highlightedRow.Get()) {
        previous->SetBGImage(bgBtnHistoryArr[0]);
    }
    // Cleared before the lookup, so an empty strip leaves no row remembered as lit.
    highlightedRow.Reset();
    engine::Node* content = contentHistoryGamePos.Get();
    engine::Node* newest = content ? content->FirstChild() : nullptr;
    if (auto* row = newest ? newest->GetComponent<BauCuaSessionHistoryRow>() : nullptr) {
        row->SetBGImage(bgBtnHistoryArr[1]);
        highlightedRow = *row;
    }
}

void BauCuaController::ClearStrip() {
    // The rows are about to return to the pool; a kept reference would make the next highlight
    // repaint a row that may be in other use.
    highlightedRow.Reset();
    engine::Pools::DespawnAll(std::string(kStripPool));
}

void BauCuaController::ClearPayouts() {
    engine::Pools::DespawnAll(std::string(kPayoutPool));
}

void BauCuaController::TextNumWin(int cell, std::int64_t amount) {
    if (cell < 0 || cell >= baucua::kCellCount) {
        return;
    }
    BauCuaBetCellEle* ele = betCellArr[static_cast<std::size_t>(cell)].Get();
    if (!ele) {
        return;
    }
    engine::Node* node = engine::Pools::Spawn(std::string(kPayoutPool), payoutTextTemplate, &ele->GetNode());
    auto* text = node ? node->GetComponentInChildren<ui::Text>(true) : nullptr;
    if (!text) {
        return;
    }
    // A reused text may still be rising from an earlier payout, which would fight the reset below.
    tween::Tweens::Kill(*node);
    node->Rect().SetLocalScale({1, 1, 1});
    node->Rect().SetLocalPosition({0, 0, 0});
    text->SetText("+" + core::NetworkHub::FormatShortMoney(static_cast<float>(amount)));
    node->SetActive(true);
    // The target is relative to the height just reset, so each payout rises by kPayoutRise from
    // its cell's middle.
    tween::DOAnchorPosY(*node, node->Rect().AnchoredPosition().y + kPayoutRise, kPayoutRiseSeconds)
        .SetEase(tween::Ease::InOutElastic);
    // The text's own wait: going back to the pool early ends it, so it never takes back a later payout's text.
    core::CoroutineHelper::DelayCall(*text, kPayoutSeconds,
                                     [node] { engine::Pools::Despawn(std::string(kPayoutPool), *node); });
}

void BauCuaController::ShowPlate(bool shown) {
    SetShown(plateContentObj, shown);
}

void BauCuaController::ResetLid() {
    if (bowlRect) {
        // A slide left running would carry the lid away again after the reset.
        tween::Tweens::Kill(*bowlRect);
        bowlRect->Rect().SetAnchoredPosition({0, 0});
    }
}

void BauCuaController::ShakePlate() {
    engine::Node* plate = plateContentObj.Get();
    if (!plate) {
        return;
    }
    // A shake cut short leaves the plate off its place; each shake starts from home.
    if (!tween::Tweens::IsTweening(*plate)) {
        // Home is read only while nothing moves the plate, so a second shake during the first
        // keeps the home already known.
        plateHome_ = plate->Rect().AnchoredPosition();
    }
    // Has to come after the IsTweening test, which would otherwise find the plate at rest and
    // store a shaken position as home.
    tween::Tweens::Kill(*plate);
    plate->Rect().SetAnchoredPosition(plateHome_);
    plate->SetActive(true);
    tween::DOShakePosition(*plate, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
}

} // namespace games::dice
