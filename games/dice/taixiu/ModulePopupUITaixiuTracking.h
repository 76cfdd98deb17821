#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "shell/ui/BoardPopup.h"

#include <array>
#include <string>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace ui {
class ScrollRect;
class Text;
} // namespace ui

namespace games::dice {

namespace taixiu {
struct ReportRecord;
}

// The session charts of Tài Xỉu (PopupType Tracking_TaiXiu), opened from the Tài Xỉu window: the sums of the
// recent matches on one chart and each of the three dice on another, the newest match on the left. It asks for
// a fresh report at every opening and keeps nothing between openings.
class ModulePopupUITaixiuTracking : public shell::BoardPopup {
public:
    // The charts' points and links; kept across scene loads.
    static constexpr const char* kChartPool = "TxSessionTrackingPanel";
    // Both charts share one vertical scale: sums 3 to 18 and dice 1 to 6 rise from y 14 to 212.
    static constexpr float kColumn = 86.6f;
    static constexpr float kRow = 39.6f;
    static constexpr float kBottom = 14;
    static constexpr float kSumLeft = 79;
    static constexpr float kDieLeft = 68.7f;

    // Set by the layout.
    engine::Ref<ui::Text> sessionOne;
    engine::Ref<ui::Text> sessionTwo;
    engine::Prefab subCircleEle;
    engine::Prefab subLineEle;
    engine::Ref<engine::Node> subTrack;
    engine::Prefab eachCircleEle;
    engine::Prefab eachLineEle;
    engine::Ref<engine::Node> eachTrack;
    engine::Ref<engine::Node> contentParentPos;
    engine::Ref<ui::ScrollRect> trackScroll;
    std::array<std::string, 2> trackEclipseSprList; // sum points: Tài, Xỉu
    std::array<std::string, 3> trackDiceSprList;    // a point per die
    std::array<std::string, 3> trackLineSprList;    // a link per die

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;

    void RequestReport();
    void TrackingOnReport(core::IncomingMessage& reply);
    // The records newest first.
    void TrackingDrawCharts(const std::vector<taixiu::ReportRecord>& newestFirst);

protected:
    void OnDisable() override;

private:
    void ShowHeaders(const std::vector<taixiu::ReportRecord>& oldestFirst);
    void Clear();
    engine::Node* Point(const engine::Prefab& templ, engine::Node& chart, const std::string& sprite,
                        engine::Vec2 position);
    void Link(const engine::Prefab& templ, engine::Node& chart, const std::string& sprite, engine::Vec2 from,
              engine::Vec2 to, engine::Vec2 offset, float thickness);
    void FitContent();
};

} // namespace games::dice
