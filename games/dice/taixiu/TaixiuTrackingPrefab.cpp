/*
 * Builds the popup with two charts of past sessions, the sums above and the single dice below,
 * both inside one view that scrolls sideways. Only the fixed parts are made here: grids, row
 * labels, legend and empty chart areas. Points and links are handed to ModulePopupUITaixiuTracking
 * as prefabs, for it to place on the charts. Grids and labels take their heights from SumCentre
 * and DieCentre, which use the popup's own kRow and kBottom, so they agree with the points as long
 * as both sides keep to these values.
 */
#include "games/dice/taixiu/ModulePopupUITaixiuTracking.h"
#include "games/dice/taixiu/TaiXiuLook.h"
#include "games/dice/taixiu/TaiXiuPictures.h"
#include "games/dice/taixiu/TaiXiuWindowPrefab.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace games::dice {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using Tracking = ModulePopupUITaixiuTracking;
namespace look = taixiu::look;

constexpr Vec2 kBoardSize{1300, 800};
// The view sits 50 to the right of the middle, so it runs from -520 to 620 on a board that starts
// at -650. The space on the left is for the row labels.
constexpr Vec2 kViewCentre{50, -50};
constexpr Vec2 kViewSize{1140, 570};
// The sum chart reaches from 260 up to 20 below the content's top, the dice chart from 24 to 264
// above its bottom. In a view 570 high this leaves 46 between them.
constexpr float kChartHeight = 240;
// Each chart's bottom edge, from the top and from the bottom of the scrolled content.
constexpr float kSumChartBelowTop = 260;
constexpr float kDiceChartAboveBottom = 24;
// A point's picture: its centre lies this far from its corner, where the links start.
constexpr Vec2 kSumPoint{32, 16};
constexpr Vec2 kDiePoint{32, 24};
constexpr Color kGrid = Color::Rgba8(255, 255, 255, 30);

// Chart elements are anchored at their chart's lower-left corner, so their anchored position is their place on
// the chart.
std::unique_ptr<Node> Element(const char* name, Vec2 size, Vec2 pivot, Color color, float radius) {
    // The element is returned without a parent. It ignores the pointer, so a point or link does
    // not get in the way of dragging the view.
    auto element = Node::Create(name);
    element->Rect().SetAnchors({0, 0}, {0, 0}).SetPivot(pivot).SetSizeDelta(size);
    auto& image = element->AddComponent<ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return element;
}

// The pivot is the lower-left corner, so y is the chart's bottom edge measured from the anchor:
// negative when anchored at the top, positive when anchored at the bottom.
Node& Chart(Node& content, const char* name, engine::Vec2 anchor, float y) {
    Node& chart = content.CreateChild(name);
    chart.Rect().SetAnchors(anchor, anchor).SetPivot({0, 0}).SetSizeDelta({kViewSize.x, kChartHeight});
    chart.Rect().SetAnchoredPosition({0, y});
    return chart;
}

// Faint lines across the whole content at the heights of some values, under a chart.
void Grid(Node& content, const char* name, engine::Vec2 anchor, float chartY, const std::vector<float>& heights) {
    Node& grid = content.CreateChild(name);
    // The anchors span the content's full width and the size adds nothing to it, so the lines grow
    // along when the content is widened. The heights count from the grid's bottom edge, as they do
    // in the chart with the same anchor and y.
    grid.Rect().SetAnchors({0, anchor.y}, {1, anchor.y}).SetPivot({0, 0}).SetSizeDelta({0, kChartHeight});
    grid.Rect().SetAnchoredPosition({0, chartY});
    for (std::size_t i = 0; i < heights.size(); ++i) {
        ui::Image& line = shell::prefab::Image(grid, "Line" + std::to_string(i), kGrid);
        line.GetNode().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 2});
        line.GetNode().Rect().SetAnchoredPosition({0, heights[i]});
        line.SetRaycastTarget(false);
    }
}

float SumCentre(int sum) {
    // One row stands for three sums, so 3 lies on row 0 and 18 on row 5. The cast comes before the
    // division to keep the parts between rows: a sum of 10 lies 7 / 3, about 2.33 rows up, where
    // whole numbers would give 2. Half a point's height is added because points are placed by
    // their lower corner.
    return static_cast<float>(sum - 3) / 3 * Tracking::kRow + Tracking::kBottom + kSumPoint.y / 2;
}

float DieCentre(int value) {
    // One row for each value: 1 lies on row 0 and 6 on row 5. The last term is half of a die
    // point's height, 12.
    return static_cast<float>(value - 1) * Tracking::kRow + Tracking::kBottom + kDiePoint.y / 2;
}

// The values of the charts' rows, beside the scrolled charts at their heights on the board.
void AxisLabels(Node& board) {
    // Converts the charts' edges from the content to the board. The view's top is -50 + 285 = 235,
    // so the sum chart starts at 235 - 260 = -25; its bottom is -335, so the dice chart starts at
    // -311. The labels are children of the board and stay in place while the charts scroll; this
    // works because the view does not scroll vertically.
    const float viewTop = kViewCentre.y + kViewSize.y / 2;
    const float viewBottom = kViewCentre.y - kViewSize.y / 2;
    const float sumBottom = viewTop - kSumChartBelowTop;
    const float diceBottom = viewBottom + kDiceChartAboveBottom;
    const float x = kViewCentre.x - kViewSize.x / 2 - 40;
    for (int sum : {3, 6, 9, 12, 15, 18}) {
        look::Label(board, "Sum" + std::to_string(sum), std::to_string(sum), 24, look::kMuted,
                    {x, sumBottom + SumCentre(sum)}, {60, 30});
    }
    for (int value = 1; value <= 6; ++value) {
        look::Label(board, "Die" + std::to_string(value), std::to_string(value), 24, look::kMuted,
                    {x, diceBottom + DieCentre(value)}, {60, 30});
    }
    look::Label(board, "SumTitle", "TỔNG", 22, look::kGoldLight, {x, sumBottom + kChartHeight + 4}, {90, 30}, true);
    look::Label(board, "DiceTitle", "XÚC XẮC", 22, look::kGoldLight, {x + 6, diceBottom + kChartHeight + 4}, {110, 30},
                true);
}

void Legend(Node& board, ModulePopupUITaixiuTracking& popup) {
    Node& legend = board.CreateChild("Legend");
    shell::prefab::Place(legend, {0, -kBoardSize.y / 2 + 40}, {1200, 40});
    struct Entry {
        std::string sprite;
        const char* label;
    };
    // Reads the sprite names from the popup, so the lists must be filled before Legend is called.
    // The legend then shows the same pictures as the charts.
    const Entry entries[] = {{popup.trackEclipseSprList[0], "Tài"},
                             {popup.trackEclipseSprList[1], "Xỉu"},
                             {popup.trackDiceSprList[0], "Xúc xắc 1"},
                             {popup.trackDiceSprList[1], "Xúc xắc 2"},
                             {popup.trackDiceSprList[2], "Xúc xắc 3"}};
    float x = -480;
    for (const Entry& entry : entries) {
        ui::Image& dot = shell::prefab::Image(legend, std::string(entry.label) + "Dot", entry.sprite);
        shell::prefab::Place(dot, {x, 0}, {26, 26});
        dot.SetCornerRadius(13);
        dot.SetRaycastTarget(false);
        // The label is 150 wide around x + 90, so its text starts at x + 15, just right of the dot
        // that ends at x + 13.
        ui::Text& text = look::Label(legend, entry.label, entry.label, 24, look::kCream, {x + 90, 0}, {150, 34});
        text.SetAlignment(ui::TextAnchor::MiddleLeft);
        x += 230;
    }
}

} // namespace

std::unique_ptr<Node> BuildTaixiuTrackingPopup() {
    auto root = Node::Create("TaixiuTracking");
    auto& popup = root->AddComponent<ModulePopupUITaixiuTracking>();
    Node& board =
        shell::prefab::PopupWindow(*root, popup, {shell::PopupType::Tracking_TaiXiu, "THỐNG KÊ TÀI XỈU", kBoardSize});
    // Tài comes first and Xỉu second, an order that Legend relies on as well.
    popup.trackEclipseSprList = {std::string(taixiu::kTaiDot), std::string(taixiu::kXiuDot)};
    for (int die = 0; die < 3; ++die) {
        popup.trackDiceSprList[static_cast<std::size_t>(die)] = taixiu::ChartDieSprite(die);
        popup.trackLineSprList[static_cast<std::size_t>(die)] = taixiu::ChartLinkSprite(die);
    }

    popup.sessionOne = look::Label(board, "SessionOne", "", 32, look::kGoldLight, {-300, 250}, {560, 44}, true);
    popup.sessionTwo = look::Label(board, "SessionTwo", "", 32, look::kCream, {300, 250}, {560, 44}, true);

    Node& view = board.CreateChild("TrackScroll");
    shell::prefab::Place(view, kViewCentre, kViewSize);
    // The back takes the pointer, since the points and grid lines do not. Without it a drag that
    // starts between them would find nothing to hold.
    look::Shape(view, "Back", Color::Rgba8(0, 0, 0, 70), {0, 0}, kViewSize, 16).SetRaycastTarget(true);
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetVertical(false);
    // Cuts off whatever part of the wide content lies outside the view.
    view.AddComponent<ui::RectMask2D>();
    Node& content = view.CreateChild("Content");
    // Stretched to the view's height and fixed at its left edge, so widening the content extends
    // it to the right only. It starts as wide as the view.
    content.Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({kViewSize.x, 0});
    scroll.SetViewport(&view);
    scroll.SetContent(&content);
    popup.trackScroll = scroll;
    popup.contentParentPos = content;

    std::vector<float> sumRows;
    for (int sum : {3, 6, 9, 12, 15, 18}) {
        sumRows.push_back(SumCentre(sum));
    }
    Grid(content, "SumGrid", {0, 1}, -kSumChartBelowTop, sumRows);
    std::vector<float> dieRows;
    for (int value = 1; value <= 6; ++value) {
        dieRows.push_back(DieCentre(value));
    }
    Grid(content, "DiceGrid", {0, 0}, kDiceChartAboveBottom, dieRows);
    // Where Tài begins: between a sum of 10 and one of 11.
    Node& line =
        look::Shape(content.Get("SumGrid"), "TaiXiuLine", look::kGold.WithAlpha(0.5f), {0, 0}, {0, 2}, 0).GetNode();
    // The mean of 7 / 3 and 8 / 3 is 2.5, so the line lies two and a half rows above the lowest
    // one. The anchors are set anew to stretch it across the grid, as the grid's own lines are.
    line.Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetSizeDelta({0, 2})
        .SetAnchoredPosition({0, (SumCentre(10) + SumCentre(11)) / 2});

    // Created after the grids, so that points and links are drawn over the lines. Anchor and
    // offset must equal those given to Grid, or the points would leave their rows.
    popup.subTrack = Chart(content, "SubTrack", {0, 1}, -kSumChartBelowTop);
    popup.eachTrack = Chart(content, "EachTrack", {0, 0}, kDiceChartAboveBottom);
    popup.subCircleEle = engine::Prefab("Tài Xỉu sum point", [] {
        return Element("SumPoint", kSumPoint, {0, 0}, Color::White(), kSumPoint.y / 2);
    });
    // The pivot is the middle of the left edge, so a link can be lengthened and turned about its
    // starting point. The width of 4 is only a first value.
    popup.subLineEle = engine::Prefab("Tài Xỉu sum link", [] {
        return Element("SumLink", {4, 3}, {0, 0.5f}, look::kGoldLight.WithAlpha(0.8f), 0);
    });
    // White as the tint leaves a sprite's own colours unchanged, so the three dice can share one
    // prefab.
    popup.eachCircleEle = engine::Prefab("Tài Xỉu die point", [] {
        return Element("DiePoint", kDiePoint, {0, 0}, Color::White(), kDiePoint.y / 2);
    });
    popup.eachLineEle = engine::Prefab("Tài Xỉu die link", [] {
        return Element("DieLink", {4, 4}, {0, 0.5f}, Color::White(), 0);
    });

    AxisLabels(board);
    Legend(board, popup);
    return root;
}

} // namespace games::dice
