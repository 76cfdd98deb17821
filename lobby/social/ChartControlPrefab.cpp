/*
 * Builds the node tree of a ranking panel in code, with a ChartControl on its root that the rest
 * of the tree feeds and calls. BuildChartPanel adds that component first, because the builders it
 * then runs store their nodes, buttons and texts in its indexed fields and connect clicks to its
 * methods. The index used for a store and the value captured by the matching click handler have to
 * stay in step. The sprite names set on the tabs are the same constants the painter at the end
 * compares against.
 */
#include "lobby/social/ChartControlPrefab.h"

#include "lobby/social/ChartControl.h"
#include "lobby/social/ChatWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpritePainters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;

constexpr std::string_view kTabOn = "Chart/tab_on";
constexpr std::string_view kTabOff = "Chart/tab_off";
constexpr engine::Color kTabOnFace = engine::Color::Rgba8(232, 178, 64);
constexpr engine::Color kTabOffFace = engine::Color::Rgba8(36, 54, 96);
constexpr engine::Color kMuted = engine::Color::Rgba8(170, 182, 210);
constexpr float kRowHeight = 96;

// The labels of the games, in the order of ChartControl::gameCodes.
constexpr std::array<const char*, 10> kGameTitles = {
    "Slot 2", "Slot 1", "Slot 4", "Slot 3", "Đập Trứng", "Mini Poker", "Cao Thấp", "Xèng", "Quay Slot", "Vòng Quay",
};
constexpr std::array<const char*, 3> kTabTitles = {"NGÀY", "TUẦN", "THÁNG"};

// A part anchored at `anchor` with its pivot there, standing at `closed`, where it slides in from.
engine::Node& Part(engine::Node& root, std::string name, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 closed) {
    engine::Node& part = root.CreateChild(std::move(name));
    // With both anchors and the pivot on one point, the size delta is the plain size and the
    // position is the offset of that point. Games, 440 wide and held by its left edge at -500,
    // spans -500 to -60, wholly left of the root's left edge.
    part.Rect().SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(closed);
    return part;
}

void BuildHeader(engine::Node& root, ChartControl& chart) {
    engine::Node& header = Part(root, "Header", {0.5f, 1}, {1920, 100}, {0, 160});
    // The slots of rtfs are 0 header, 1 games, 2 list and 3 tabs, which is not the order the parts
    // are built in.
    chart.rtfs[0] = header;
    ui::Text& title = prefab::Text(header, "Title", "BẢNG XẾP HẠNG", 54, style::kTitle);
    prefab::Place(title, {0, 0}, {900, 100});
    title.SetFontStyle(ui::FontStyle::Bold);
    ui::Button& close = prefab::Button(header, "ButtonClose", "✕", 44, style::kGoBack);
    prefab::Place(close, {880, -6}, {84, 84});
    // Half of the 84 unit side, which turns the square into a circle.
    close.GetNode().Get<ui::Image>().SetCornerRadius(42);
    close.onClick.Connect(chart, [&chart] { chart.Close(); });
}

void BuildTabs(engine::Node& root, ChartControl& chart) {
    engine::Node& tabs = Part(root, "Tabs", {0.5f, 1}, {1200, 190}, {0, 160});
    chart.rtfs[3] = tabs;
    chart.sprts = {std::string(kTabOn), std::string(kTabOff)};
    for (int type = 0; type < 3; ++type) {
        ui::Button& tab = prefab::Button(tabs, "Tab" + std::to_string(type), kTabTitles[type], 34);
        // Types 0, 1 and 2 land at x -110, 190 and 490, so tabs 280 wide stand 20 apart.
        prefab::Place(tab, {(type - 1) * 300.0f + 190, -45}, {280, 76});
        auto& face = tab.GetNode().Get<ui::Image>();
        face.SetSprite(std::string(kTabOff));
        face.SetCornerRadius(38);
        tab.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
        // The type is captured by value, since the loop variable is gone by the time of a click.
        tab.onClick.Connect(chart, [&chart, type] { chart.ChangeChartType(type); });
        chart.btns[static_cast<std::size_t>(type)] = tab;
    }
}

void BuildGames(engine::Node& root, ChartControl& chart) {
    engine::Node& games = Part(root, "Games", {0, 0.5f}, {440, 780}, {-500, 19});
    chart.rtfs[1] = games;
    ui::Image& back = prefab::Image(games, "Back", style::kBoard.WithAlpha(0.92f));
    back.SetCornerRadius(style::kBoardRadius);
    prefab::Stretch(back);
    chart.fonts = {"DejaVuSans-Bold", "DejaVuSans"};
    // One index ties a title to its code and its text, so gameCodes and txts need an entry for
    // each of the ten titles.
    for (std::size_t i = 0; i < kGameTitles.size(); ++i) {
        ui::Button& label = prefab::Button(games, "Game" + std::to_string(i), kGameTitles[i],
                                           ChartControl::kLabelFontSize, engine::Color::Rgba8(0, 0, 0, 0));
        // Runs from 342 for the first label to 342 - 9 * 76 = -342 for the tenth, centred in the
        // column, with 8 units between labels 68 high.
        prefab::Place(label, {0, 342 - static_cast<float>(i) * 76}, {400, 68});
        label.GetNode().Get<ui::Text>("Text").SetColor(style::kText);
        const std::string code(ChartControl::gameCodes[i]);
        label.onClick.Connect(chart, [&chart, code] { chart.LoadData(code); });
        chart.txts[i] = label.GetNode().Get<ui::Text>("Text");
    }
}

// The row's own image is its ground; below it the three texts and the avatar.
std::unique_ptr<engine::Node> BuildChartRow() {
    auto row = engine::Node::Create("Row");
    auto& back = row->AddComponent<ui::Image>();
    back.SetColor(engine::Color::Rgba8(30, 44, 78));
    back.SetCornerRadius(20);
    auto& size = row->AddComponent<ui::LayoutElement>();
    size.SetMinHeight(kRowHeight);
    size.SetPreferredHeight(kRowHeight);
    ui::Text& rank = prefab::Text(*row, "Rank", "", 40, style::kTitle);
    rank.GetNode().Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({120, 0});
    rank.SetFontStyle(ui::FontStyle::Bold);
    ui::Text& name = prefab::Text(*row, "NickName", "", 36, style::kText);
    // The name starts at 240, past the rank's 120 units and the avatar beyond it, and ends where
    // the amount begins, at 62% of the width. In a row 1200 wide the name gets 240 to 744 and the
    // amount 744 to 1170.
    name.GetNode().Rect().SetAnchors({0, 0}, {0.62f, 1}).SetOffsetMin({240, 0}).SetOffsetMax({0, 0});
    name.SetAlignment(ui::TextAnchor::MiddleLeft);
    name.SetSupportRichText(false); // another player's name: its markup shows as typed
    ui::Text& amount = prefab::Text(*row, "Amount", "", 36, style::kTitle);
    amount.GetNode().Rect().SetAnchors({0.62f, 0}, {1, 1}).SetOffsetMin({0, 0}).SetOffsetMax({-30, 0});
    amount.SetAlignment(ui::TextAnchor::MiddleRight);
    ui::Image& avatar = prefab::Image(*row, "Avatar", engine::Color::White());
    avatar.SetCornerRadius(38);
    avatar.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetSizeDelta({76, 76}).SetAnchoredPosition({172, 0});
    return row;
}

void BuildList(engine::Node& root, ChartControl& chart) {
    engine::Node& list = Part(root, "List", {0.5f, 0.5f}, {1300, 640}, {1500, 19});
    chart.rtfs[2] = list;
    list.AddComponent<BtnHoldEvent>();
    engine::Node& columns = list.CreateChild("Columns");
    prefab::Place(columns, {0, 290}, {1240, 50});
    // Offsets from the middle of the strip, set by hand; moving the row's columns does not move
    // these titles.
    const std::pair<const char*, float> titles[] = {{"Hạng", -560}, {"Người chơi", -240}, {"Số tiền", 500}};
    for (auto [text, x] : titles) {
        prefab::Place(prefab::Text(columns, text, text, 30, kMuted), {x, 0}, {240, 50});
    }
    ui::ScrollRect& rows = chat::LinesView(list, "Rows", 8);
    prefab::Place(*rows.GetNode().Parent(), {0, -30}, {1300, 580});
    chart.rowTemplate = engine::Prefab("Chart/Row", BuildChartRow);
    engine::Node& row = *engine::Instantiate(chart.rowTemplate, rows.Content());
    row.SetName("Template");
    row.SetActive(false);
    // The list starts with one entry, the inactive row just made from the template prefab.
    chart.gojs = {row};
}

} // namespace

std::unique_ptr<engine::Node> BuildChartPanel() {
    auto root = engine::Node::Create("TopPlayerPanel");
    prefab::Stretch(*root);
    auto& chart = root->AddComponent<ChartControl>();
    // Created ahead of the parts, so that it precedes them among the root's children.
    prefab::Stretch(prefab::Image(*root, "Shade", engine::Color::Rgba8(6, 10, 24, 120)));
    BuildHeader(*root, chart);
    BuildTabs(*root, chart);
    BuildGames(*root, chart);
    BuildList(*root, chart);
    return root;
}

void RegisterChartPanel() {
    // Hands over the builder itself, not a built panel.
    engine::Resources::Register(std::string(shell::kOverlayPanelPrefix) + "TopPlayerPanel", BuildChartPanel);
}

void RegisterChartPictures(engine::Engine& engine) {
    engine.Service<render::SpritePainters>().Add(PaintChartPicture);
}

bool PaintChartPicture(std::string_view spriteName, render::SpriteCanvas& canvas) {
    if (spriteName != kTabOn && spriteName != kTabOff) {
        return false;
    }
    canvas.FillShape(spriteName == kTabOn ? kTabOnFace : kTabOffFace);
    return true;
}

} // namespace lobby
