/*
 * Asks the server for the recent matches and draws them as two line charts, one of sums and one of
 * single dice. The reply is used in two orders: the headers read the newest record from its end,
 * then the list is reversed so that the newest match takes column 0. Points and links come from
 * one shared pool, which is emptied before each drawing and when the window is disabled. Once
 * drawn, the charts are widened to fit their last points.
 */
#include "games/dice/taixiu/ModulePopupUITaixiuTracking.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/util/ScrollHelper.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace games::dice {
namespace {

constexpr float kScrollSeconds = 1;
constexpr float kContentMargin = 50;
constexpr engine::Vec2 kSumLinkOffset{16, 8};
constexpr engine::Vec2 kDieLinkOffset{16, 12};
constexpr float kSumLinkThickness = 1;
constexpr float kDieLinkThickness = 0.5f;
// A link's picture is this long before it is stretched.
constexpr float kLinkScalePerUnit = 0.25f;

bool IsSum(int sum) {
    return sum >= 3 && sum <= 18;
}

std::optional<engine::Vec2> SumPlace(std::size_t i, int sum) {
    if (!IsSum(sum)) {
        return std::nullopt;
    }
    return engine::Vec2{
        static_cast<float>(i) * ModulePopupUITaixiuTracking::kColumn + ModulePopupUITaixiuTracking::kSumLeft,
        static_cast<float>(sum - 3) / 3 * ModulePopupUITaixiuTracking::kRow + ModulePopupUITaixiuTracking::kBottom};
}

// One face to a row: for i = 2 and value 3, x is 2 * 86.6 + 68.7 = 241.9 and y is 2 * 39.6 + 14 =
// 93.2.
std::optional<engine::Vec2> DiePlace(std::size_t i, int value) {
    if (!taixiu::IsDieValue(value)) {
        return std::nullopt;
    }
    return engine::Vec2{
        static_cast<float>(i) * ModulePopupUITaixiuTracking::kColumn + ModulePopupUITaixiuTracking::kDieLeft,
        static_cast<float>(value - 1) * ModulePopupUITaixiuTracking::kRow + ModulePopupUITaixiuTracking::kBottom};
}

} // namespace

void ModulePopupUITaixiuTracking::Open(const shell::BoxedValues& /*args*/) {
    // The pool outlives this window, so a later opening finds it and must not create it again.
    if (!engine::Pools::Exists(kChartPool)) {
        engine::Pools::Create(kChartPool, true);
    }
    ShowWithBoard(boardAnim.Get());
    RequestReport();
    if (trackScroll) {
        // The scroll goes to the left end because the newest match is drawn there.
        StartRoutine(core::ScrollHelper::ScrollToLeft(trackScroll, kScrollSeconds));
    }
}

void ModulePopupUITaixiuTracking::OnDisable() {
    Clear();
}

void ModulePopupUITaixiuTracking::RequestReport() {
    core::GameClient* client = core::NetworkHub::Client();
    // Without a client no request goes out, and the headers and charts stay as they are.
    if (!client) {
        return;
    }
    core::CommandMessage report("TAIXIU.REPORT");
    report.WriteHeader();
    client->Send(
        std::move(report), *this, [this](core::IncomingMessage& reply) { TrackingOnReport(reply); },
        core::Reply::Awaited, core::Loading::Shown);
}

void ModulePopupUITaixiuTracking::TrackingOnReport(core::IncomingMessage& reply) {
    std::vector<taixiu::ReportRecord> records = taixiu::ReadReport(reply);
    // The headers must be written before the reversal: ShowHeaders takes the newest match from the
    // back of the list.
    ShowHeaders(records);
    std::reverse(records.begin(), records.end());
    TrackingDrawCharts(records);
}

// The headers tell of the newest match; with no match there is nothing to tell.
void ModulePopupUITaixiuTracking::ShowHeaders(const std::vector<taixiu::ReportRecord>& oldestFirst) {
    std::string latest;
    std::string result;
    if (!oldestFirst.empty()) {
        // Sums of 11 and more are Tài, the rest Xỉu; dice 4, 5 and 2 give "Tài 11 (4 + 5 + 2)".
        // With no records both strings stay empty and clear the labels.
        const taixiu::ReportRecord& last = oldestFirst.back();
        latest = "Phiên gần nhất: #" + std::to_string(last.matchNumber);
        result = std::string(last.sum > 10 ? "Tài" : "Xỉu") + " " + std::to_string(last.sum) + " (" +
                 std::to_string(last.dice[0]) + " + " + std::to_string(last.dice[1]) + " + " +
                 std::to_string(last.dice[2]) + ")";
    }
    if (sessionOne) {
        sessionOne->SetText(std::move(latest));
    }
    if (sessionTwo) {
        sessionTwo->SetText(std::move(result));
    }
}

void ModulePopupUITaixiuTracking::TrackingDrawCharts(const std::vector<taixiu::ReportRecord>& newestFirst) {
    // Old points go back to the pool first, so a second report replaces the drawing instead of
    // piling onto it. This happens even when a chart is missing and nothing new can be drawn.
    Clear();
    engine::Node* sums = subTrack.Get();
    engine::Node* dice = eachTrack.Get();
    if (!sums || !dice || !engine::Pools::Exists(kChartPool)) {
        return;
    }
    // A value the server sent out of range has no place on a chart: neither it nor its links are drawn.
    std::optional<engine::Vec2> previousSum;
    std::array<std::optional<engine::Vec2>, 3> previousDie;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const taixiu::ReportRecord& record = newestFirst[i];
        std::optional<engine::Vec2> sum = SumPlace(i, record.sum);
        if (sum) {
            // Sprite 0 is for Tài and 1 for Xỉu, so a sum of 10 takes 1 and 11 takes 0, the same
            // split as in the header.
            Point(subCircleEle, *sums, trackEclipseSprList[record.sum < 11 ? 1 : 0], *sum);
            if (previousSum) {
                Link(subLineEle, *sums, "", *previousSum, *sum, kSumLinkOffset, kSumLinkThickness);
            }
        }
        // An invalid sum is stored as empty too, which breaks the line: sums 9, 25, 12 give points
        // in columns 0 and 2 with no link between them.
        previousSum = sum;
        for (std::size_t k = 0; k < 3; ++k) {
            std::optional<engine::Vec2> die = DiePlace(i, record.dice[k]);
            if (die) {
                Point(eachCircleEle, *dice, trackDiceSprList[k], *die);
                if (previousDie[k]) {
                    Link(eachLineEle, *dice, trackLineSprList[k], *previousDie[k], *die, kDieLinkOffset,
                         kDieLinkThickness);
                }
            }
            // Each die keeps its own previous point, so a bad value breaks that die's line and
            // leaves the other two whole.
            previousDie[k] = die;
        }
    }
    FitContent();
}

engine::Node* ModulePopupUITaixiuTracking::Point(const engine::Prefab& templ, engine::Node& chart,
                                                 const std::string& sprite, engine::Vec2 position) {
    engine::Node* point = engine::Pools::Spawn(kChartPool, templ, &chart);
    if (!point) {
        return nullptr;
    }
    // A pooled node may still carry the transform of its last use, so position, scale and rotation
    // are all set again. The anchored position has just x and y; the local position is zeroed
    // first to clear z.
    point->Rect().SetLocalPosition({0, 0, 0});
    point->Rect().SetAnchoredPosition(position).SetLocalScale({1, 1, 1}).SetRotationZ(0);
    if (auto* image = point->GetComponent<ui::Image>()) {
        image->SetSprite(sprite);
    }
    // Points go to the end of the sibling list and links to the front. Besides the drawing order,
    // FitContent relies on this to find the last point drawn.
    point->SetAsLastSibling();
    point->SetActive(true);
    return point;
}

// A link from one point to the next: it starts at the first point's centre, turned towards the second and
// stretched to reach it. Links stand behind the points.
void ModulePopupUITaixiuTracking::Link(const engine::Prefab& templ, engine::Node& chart, const std::string& sprite,
                                       engine::Vec2 from, engine::Vec2 to, engine::Vec2 offset, float thickness) {
    engine::Node* link = engine::Pools::Spawn(kChartPool, templ, &chart);
    if (!link) {
        return;
    }
    // From (79, 14) to (165.6, 53.6), sums 3 and 6 in neighbouring columns, the distance is about
    // 95.2, the x scale about 23.8 and the angle about 24.6 degrees. Linked points lie one column
    // apart, so the distance is never zero. The offset shifts the start alone and does not enter
    // the length or the angle.
    engine::Vec2 direction{to.x - from.x, to.y - from.y};
    float distance = std::hypot(direction.x, direction.y);
    float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    link->Rect().SetLocalPosition({0, 0, 0});
    link->Rect()
        .SetAnchoredPosition({from.x + offset.x, from.y + offset.y})
        .SetLocalScale({distance * kLinkScalePerUnit, thickness, 1})
        .SetRotationZ(degrees);
    // An empty sprite name keeps the picture the link already has; the sum chart passes one.
    if (auto* image = link->GetComponent<ui::Image>(); image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
    link->SetAsFirstSibling();
    link->SetActive(true);
}

// The content reaches past the rightmost point of either chart, so the oldest match can be scrolled to.
void ModulePopupUITaixiuTracking::FitContent() {
    float right = 0;
    bool any = false;
    for (engine::Node* chart : {subTrack.Get(), eachTrack.Get()}) {
        // Columns are drawn from left to right and points are added last, so the last child is the
        // rightmost point of its chart. An inactive last child is not counted.
        if (engine::Node* last = chart ? chart->LastChild() : nullptr; last && last->ActiveSelf()) {
            right = std::max(right, last->Rect().LocalPosition().x);
            any = true;
        }
    }
    if (!any) {
        return;
    }
    // Both charts and their content get one width, 50 past the larger x: 252.2 gives 302.2.
    // Heights are kept, and with no point at all the old sizes stay.
    float width = right + kContentMargin;
    for (engine::Node* chart : {subTrack.Get(), eachTrack.Get(), contentParentPos.Get()}) {
        if (chart) {
            chart->Rect().SetSize({width, chart->Rect().Size().y});
        }
    }
}

void ModulePopupUITaixiuTracking::Clear() {
    if (engine::Pools::Exists(kChartPool)) {
        // Empties the whole pool, and so both charts at once.
        engine::Pools::DespawnAll(kChartPool);
    }
}

} // namespace games::dice
