/*
 * Keeps the strip of recent results and opens the details of a clicked match. RebuildStrip returns
 * the old dots to a shared pool, spawns one per result and ties each click to its position. A
 * click goes through two requests: ClickPostion fetches the report to turn the position into a
 * match number, then MathInfoTX fetches that match and fills the panel. EleZoomInOut runs the
 * marker's pulse separately from both.
 */
#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace games::dice {
namespace {

constexpr float kMarkerStep = 0.2f;
constexpr float kMarkerBig = 1.4f;
constexpr float kMarkerSmall = 0.8f;
constexpr float kLightScale = 1.25f;
constexpr float kLightSeconds = 0.125f;
constexpr int kLightRepeats = 1000;

} // namespace

void TXControl::RebuildStrip(const std::vector<int>& results) {
    // Clearing comes before the checks, so a missing dot template leaves an empty strip, not old
    // results.
    ClearStrip();
    engine::Node* strip = childrenContenHis.Get();
    if (!strip || !stripDot) {
        return;
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        engine::Node* dot = engine::Pools::Spawn(kStripPool, stripDot, strip);
        if (!dot) {
            return;
        }
        dot->SetName(std::to_string(i)); // its place in the strip, oldest first
        // A dot from the pool may still carry the scale and place of its last use.
        dot->Rect().SetLocalScale({1, 1, 1}).SetLocalPosition({0, 0, 0});
        if (auto* image = dot->GetComponent<ui::Image>()) {
            // Any result other than kTai takes the second sprite.
            image->SetSprite(trackingSprList[results[i] == taixiu::kTai ? 0 : 1]);
        }
        if (auto* button = dot->GetComponent<ui::Button>()) {
            // A reused dot can still hold its earlier click handler; left in place, one click
            // would also ask for the old position.
            button->onClick.RemoveAllListeners();
            const int position = static_cast<int>(i);
            button->onClick.Connect(*this, [this, position] { ClickPostion(position); });
        }
        dot->SetActive(true);
    }
    if (kMarker < static_cast<int>(imgs.size()) && imgs[kMarker]) {
        imgs[kMarker]->GetNode().SetAsLastSibling();
    }
}

// Counts what hangs in the strip now instead of keeping a number; children that did not come from
// the pool are left out.
int TXControl::StripDotCount() const {
    int dots = 0;
    if (engine::Node* strip = childrenContenHis.Get(); strip && engine::Pools::Exists(kStripPool)) {
        for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
            dots += engine::Pools::IsSpawned(kStripPool, *strip->Child(i)) ? 1 : 0;
        }
    }
    return dots;
}

// Only this strip's own dots go back: the pool outlives every window.
void TXControl::ClearStrip() {
    engine::Node* strip = childrenContenHis.Get();
    if (!strip || !engine::Pools::Exists(kStripPool)) {
        return;
    }
    // Runs from the last child to the first, so a dot that leaves the strip does not shift the
    // ones still to be visited. The decrement inside the test lets the unsigned index stop after
    // 0.
    for (std::size_t i = strip->ChildCount(); i-- > 0;) {
        if (engine::Node* child = strip->Child(i); engine::Pools::IsSpawned(kStripPool, *child)) {
            engine::Pools::Despawn(kStripPool, *child);
        }
    }
}

void TXControl::EleZoomInOut() {
    // Stops the running pulse first, since MarkerPulse never ends by itself and two would pull at
    // the same marker.
    Stop(markerPulse_);
    if (GetNode().IsLive()) {
        markerPulse_ = StartRoutine(MarkerPulse());
    }
}

engine::Routine TXControl::MarkerPulse() {
    while (true) {
        if (kMarker < static_cast<int>(imgs.size()) && imgs[kMarker]) {
            engine::Node& marker = imgs[kMarker]->GetNode();
            // The callback runs 0.2 s later, when the marker may be gone; the Ref can be tested
            // then, a plain reference could not.
            engine::Ref<engine::Node> held = marker;
            tween::DOScale(marker, kMarkerBig, kMarkerStep).OnComplete([held] {
                if (held) {
                    tween::DOScale(*held, kMarkerSmall, kMarkerStep);
                }
            });
        }
        // Waits 0.4 s, the time of growing and shrinking together, so the next growth starts when
        // the shrinking is due to end.
        co_await engine::Seconds{2 * kMarkerStep};
    }
}

// The dots show the last matches of the report, the newest last: the dot at `position` of k dots belongs to
// the record at count - k + position.
void TXControl::ClickPostion(int position) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    // Counted at the click, because the strip may be rebuilt before the reply comes and the
    // position belongs to the strip as it was clicked.
    const int dots = StripDotCount();
    core::CommandMessage report("TAIXIU.REPORT");
    report.WriteHeader();
    client->Send(
        std::move(report), *this,
        [this, position, dots](core::IncomingMessage& reply) {
            std::vector<taixiu::ReportRecord> records = taixiu::ReadReport(reply);
            // With 100 records and 20 dots, position 0 gives record 80 and position 19 gives
            // record 99. With 5 records, position 3 gives -12 and nothing opens; the signed type
            // makes that test possible.
            long index = static_cast<long>(records.size()) - dots + position;
            if (index >= 0 && index < static_cast<long>(records.size())) {
                MathInfoTX(records[static_cast<std::size_t>(index)].matchNumber);
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// The panel is filled and shown only in the reply, so a request that gets none leaves it as it
// was.
void TXControl::MathInfoTX(std::int32_t matchNumber) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    client->Send(
        taixiu::WriteMatchInfo(matchNumber), *this,
        [this, matchNumber](core::IncomingMessage& reply) {
            taixiu::MatchInfo info = taixiu::ReadMatchInfo(reply);
            for (const engine::Ref<engine::Node>& light : lightTX) {
                if (light) {
                    // Both lights are reset, as the match shown before may have had the other
                    // gate. The tween is killed before the scale is set, or it would overwrite it.
                    tween::Tweens::Kill(*light);
                    light->Rect().SetLocalScale({1, 1, 1});
                }
            }
            // Without a valid winning gate both lights stay at rest, while the rest of the panel
            // is still filled.
            if (std::optional<int> gate = taixiu::GateOf(info.winningGate); gate && lightTX[*gate]) {
                engine::Ref<engine::Node> light = lightTX[*gate];
                tween::DOScale(*light, kLightScale, kLightSeconds)
                    .SetLoops(kLightRepeats, tween::LoopType::Yoyo)
                    .OnComplete([light] {
                        if (light) {
                            light->Rect().SetLocalScale({1, 1, 1});
                        }
                    });
            }
            for (std::size_t die = 0; die < xucXac.size(); ++die) {
                ShowFace(xucXac[die].Get(), info.dice[die]);
            }
            if (txtSumSession) {
                std::optional<int> sum = DiceSum(info.dice);
                txtSumSession->SetText(sum ? std::to_string(*sum) : "");
            }
            SetMatchInfoNumber(matchNumber);
            if (panelMatInfor) {
                panelMatInfor->SetActive(true);
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

void TXControl::SetMatchInfoNumber(std::int32_t matchNumber) {
    if (txtSession) {
        // Match 12345 reads "Phiên: #12345", with only the label forced to white.
        txtSession->SetText("<color=white>Phiên: </color>#" + std::to_string(matchNumber));
    }
}

void TXControl::Close_MathInfoTX() {
    if (panelMatInfor) {
        // Only hides the panel; the next reply in MathInfoTX resets its lights, dice and texts.
        panelMatInfor->SetActive(false);
    }
}

} // namespace games::dice
