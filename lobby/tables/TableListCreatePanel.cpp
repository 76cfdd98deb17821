/*
 * Runs the create-table panel, from its opening to the request for the new table.
 * showCreateTablePanels sets the sliders for the current game and slides the body in, and
 * sliderChanged turns a slider's position into the shown amount. createTalbe first moves the
 * session into the bet's zone, and the reply to that starts SendCreateRule, which sends the
 * table's rules. Slider positions are indexes, into betAmounts for the bet and into maxBetSteps
 * for the max bet, so the bet amounts have to be loaded before a table can be created.
 */
#include "lobby/tables/TableList.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/tables/TableListWire.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace lobby {
namespace {

using core::SessionState;

// The panel's body slides between these anchored heights.
constexpr float kBodyShownY = 0;
constexpr float kBodyHiddenY = 1000;
constexpr float kSlideSeconds = 0.5f;

// Where the value bubble sits beside the slider's handle, and from which value on it flips to the handle's left.
constexpr engine::Vec2 kBubbleLeft{-105, 60};
constexpr engine::Vec2 kBubbleRight{140, 60};
// The flip test is a strict greater-than: position 6 still puts the bubble on the right, 7 is the
// first on the left.
constexpr int kBetBubbleFlip = 6;
constexpr int kMaxBetBubbleFlip = 2;

// Unchanged leaves the four-seat toggle's group as the last opening set it.
enum class ToggleGroup { Shown, Hidden, Unchanged };

// The largest bet the panel preselects is one strictly below this share of the player's chips.
struct GamePanel {
    double cap;
    ToggleGroup toggles;
    bool maxBet;
};

// Example: with code "1" and 1000 chips the cap is 125, so out of bets of 50, 100 and 200 the
// panel preselects 100. Fewer than 8 chips round down to a cap of 0, which no positive bet is
// below.
GamePanel PanelOf(std::string_view code, std::int64_t chip) {
    // 64-bit divisions that round toward zero, compared as floating point.
    if (code == "0") {
        return {static_cast<double>(chip / 3), ToggleGroup::Hidden, false};
    }
    if (code == "1") {
        return {static_cast<double>(chip / 8), ToggleGroup::Shown, false};
    }
    if (code == "maubinh") {
        return {static_cast<double>(chip / 9), ToggleGroup::Hidden, false};
    }
    if (code == "blackjack") {
        return {static_cast<double>(chip / 3), ToggleGroup::Hidden, false};
    }
    if (code == "xocdia") {
        return {static_cast<double>(chip / 100), ToggleGroup::Hidden, false};
    }
    // The cap is the whole balance, but the comparison is strict: a player with exactly 500 chips
    // does not get the bet of 500 preselected.
    if (code == "xito" || code == "poker") {
        return {static_cast<double>(chip), ToggleGroup::Hidden, true};
    }
    // With a cap of 0 no positive bet qualifies, so the bet slider stays at its first position.
    return {0, ToggleGroup::Unchanged, false};
}

std::string Thousands(std::int64_t value) {
    return core::NetworkHub::FormatThousands(std::to_string(value));
}

} // namespace

engine::Node* TableList::CreatePanelRoot() const {
    // Climbs four parents up from the bet slider, so the depth of the slider in the panel's
    // hierarchy must stay the same. The result is null without a slider or when the chain of
    // parents ends early.
    engine::Node* node = slider[0] ? &slider[0]->GetNode() : nullptr;
    for (int level = 0; level < 4 && node; ++level) {
        node = node->Parent();
    }
    return node;
}

void TableList::SetBetSliderRange() {
    if (ui::Slider* bets = slider[0].Get()) {
        // The size is unsigned, so max(…, 1) keeps an empty list from wrapping around: it gives a
        // top position of 0, while 12 amounts give 11.
        bets->SetMaxValue(static_cast<float>(std::max<std::size_t>(betAmounts.size(), 1) - 1));
    }
}

std::int32_t TableList::MaxBetStep() const {
    // A missing slider counts as position 0, the step of 10. The clamp keeps the array access in
    // range whatever the slider holds.
    const int position = slider[1] ? static_cast<int>(slider[1]->Value()) : 0;
    return maxBetSteps[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(maxBetSteps.size()) - 1))];
}

void TableList::showCreateTablePanels(bool show) {
    engine::Node* root = CreatePanelRoot();
    engine::Node* body = sliderRtf[1].Get();
    if (!root || !body || !slider[1]) {
        return;
    }
    if (!show) {
        // The root is switched off only when the slide has ended; hiding it at once would cut the
        // animation.
        tween::DOAnchorPosY(*body, kBodyHiddenY, kSlideSeconds).OnComplete([this] { HideCreateTablePanel(); });
        return;
    }
    engine::Node* maxBetGroup = slider[1]->GetNode().Parent();
    // Hidden on each opening, since an earlier game may have left it visible; the maxBet branch
    // shows it again.
    maxBetGroup->SetActive(false);

    const GamePanel panel = PanelOf(SessionState::CurrentGameCode, SessionState::Chip);
    if (tog[0] && panel.toggles != ToggleGroup::Unchanged) {
        if (engine::Node* row = tog[0]->GetNode().Parent(); row && row->Parent()) {
            row->Parent()->SetActive(panel.toggles == ToggleGroup::Shown);
        }
    }
    if (panel.maxBet) {
        maxBetGroup->SetActive(true);
        slider[1]->SetValue(6); // the slider's range keeps it at its top position
        // Brings the text and bubble in line with the new position; an index above 5 is clamped to
        // the last step, 1000.
        sliderChanged("cuoctoida");
    }

    // The dereference holds because CreatePanelRoot starts from this slider and gave a node above.
    ui::Slider& bets = *slider[0];
    // The range goes before the values: a slider keeps its value within its range, so a leftover
    // smaller range would cut the preselected index.
    SetBetSliderRange();
    bets.SetValue(0);
    if (sliderTxt[0]) {
        sliderTxt[0]->SetText(betAmounts.empty() ? std::string() : Thousands(betAmounts.front()));
    }
    // Searches from the end and stops at the first bet under the cap, which is the largest one
    // when the amounts ascend. The decrement sits in the condition, so an empty list skips the
    // loop and the unsigned index never wraps inside the body. If nothing fits, position 0 and its
    // text from above remain.
    for (std::size_t i = betAmounts.size(); i-- > 0;) {
        if (static_cast<double>(betAmounts[i]) < panel.cap) {
            bets.SetValue(static_cast<float>(i));
            if (sliderTxt[0]) {
                sliderTxt[0]->SetText(Thousands(betAmounts[i]));
            }
            break;
        }
    }

    // Put back at the hidden height before the root is activated, so the slide starts from there
    // and the body does not flash in place.
    body->Rect().SetAnchoredPosition({0, kBodyHiddenY});
    root->SetActive(true);
    tween::DOAnchorPosY(*body, kBodyShownY, kSlideSeconds);
}

void TableList::HideCreateTablePanel() {
    if (engine::Node* root = CreatePanelRoot()) {
        root->SetActive(false);
    }
}

void TableList::changeSliderValue(bool up) {
    if (ui::Slider* bets = slider[0].Get()) {
        bets->SetValue(bets->Value() + (up ? 1.0f : -1.0f));
    }
}

void TableList::changeSliderValue2(bool up) {
    if (ui::Slider* maxBet = slider[1].Get()) {
        maxBet->SetValue(maxBet->Value() + (up ? 1.0f : -1.0f));
    }
}

void TableList::sliderChanged(std::string_view which) {
    int index = 0;
    int threshold = 0;
    std::int64_t value = 0;
    engine::Node* bubble = nullptr;
    ui::Text* text = nullptr;
    if (which == "chonmuccuoc" && slider[0]) {
        index = static_cast<int>(slider[0]->Value());
        value = AmountAt(index);
        bubble = sliderRtf[0].Get();
        text = sliderTxt[0].Get();
        threshold = kBetBubbleFlip;
    } else if (which == "cuoctoida" && slider[1]) {
        index = static_cast<int>(slider[1]->Value());
        value = maxBetSteps[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(maxBetSteps.size()) - 1))];
        bubble = sliderRtf[2].Get();
        text = sliderTxt[1].Get();
        threshold = kMaxBetBubbleFlip;
    } else {
        // An unknown name or a missing slider leaves the texts and bubbles as they are.
        return;
    }
    if (text) {
        text->SetText(Thousands(value));
    }
    // Near the slider's end the bubble flips to the handle's other side; its text flips with it so that it
    // reads the right way round.
    const float scaleX = index > threshold ? 1.0f : -1.0f;
    for (engine::Node* node : {bubble, text ? &text->GetNode() : nullptr}) {
        if (node) {
            engine::Vec3 scale = node->Rect().LocalScale();
            node->Rect().SetLocalScale({scaleX, scale.y, scale.z});
        }
    }
    if (bubble) {
        bubble->Rect().SetAnchoredPosition(index > threshold ? kBubbleLeft : kBubbleRight);
    }
}

void TableList::createTalbe() {
    if (!slider[0]) {
        return;
    }
    const auto betIndex = static_cast<std::int32_t>(slider[0]->Value());
    if (!HasBetIndex(betIndex)) {
        return; // no bets yet: nothing to create at
    }
    chosenAmount = AmountAt(betIndex);
    // Bet index 6 lies in zone 1, as 6 / 4 rounds down.
    const std::int32_t zone = betIndex / kBetsPerZone;
    SessionState::CurrentZone = zone;
    SessionState::ClientMode = 0;
    // The rules wait for this reply, whose content is not looked at. The bet index is captured
    // now, so moving the slider meanwhile does not change the bet; the max bet and the four-seat
    // toggle are read later, in SendCreateRule.
    SendAwaiting(tablewire::EnterSiblingPlace(zone),
                 [this, betIndex](core::IncomingMessage&) { SendCreateRule(betIndex); });
}

void TableList::SendCreateRule(std::int32_t betIndex) {
    const std::string& code = SessionState::CurrentGameCode;
    const std::int32_t step = MaxBetStep();
    if (code == "poker") {
        SessionState::MaxBet = step; // the Poker table's bet panel reads it
    }
    const bool fourSeats = tog[0] && tog[0]->IsOn();
    SendAwaiting(tablewire::CreateRule(betIndex, CreatePanelRules(code, fourSeats, step)),
                 [this, betIndex](core::IncomingMessage& reply) { OnCreateRuleReply(betIndex, reply); });
}

} // namespace lobby
