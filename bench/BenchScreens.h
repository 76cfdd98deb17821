/*
 * Builds two node trees under a canvas the caller supplies: a flat one, where each node is placed
 * by hand, and a nested one, where layout groups, a grid and a fitter work out positions. Sized
 * and Label are the small helpers both use. Counter components keep parts of the nested tree
 * changing on each update, while the flat tree has none. Sizes, colours and starting values are
 * fixed, so repeated runs build the same trees.
 */
#pragma once

// Screens shared by the frame benchmarks: what a tick and a drawn frame of the client are measured on.
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <string>
#include <vector>

namespace benchscreens {

// A number that changes every frame, as a gold counter or a jackpot does while it counts up.
class Counter : public engine::Component {
public:
    explicit Counter(long long start) : value_(start) {}

protected:
    // The count goes on even when the node has no Text; the label is looked up on each update, so
    // it may be added before or after the Counter.
    void Update(float /*deltaTime*/) override {
        value_ += 1237;
        if (ui::Text* text = GetComponent<ui::Text>()) {
            text->SetText(Grouped(value_));
        }
    }

private:
    // Puts a comma wherever the digits still to come are a multiple of three: for 12345678 that is
    // before index 2 (six left) and index 5 (three left), giving "12,345,678". The test for i > 0
    // keeps 123456 from starting with a comma. Expects zero or more, since a minus sign would be
    // counted as a digit.
    static std::string Grouped(long long value) {
        std::string digits = std::to_string(value);
        std::string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                out += ',';
            }
            out += digits[i];
        }
        return out;
    }
    long long value_;
};

// A 0 in the size is used for an axis that the parent's layout group controls, as in {0, 90} for
// the top bar, whose column sets the width.
inline engine::Node& Sized(engine::Node& parent, const std::string& name, engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.Rect().SetSizeDelta(size);
    return node;
}

inline ui::Text& Label(engine::Node& node, std::string text, int size) {
    auto& label = node.AddComponent<ui::Text>(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    return label;
}

// 200 labels and 500 images on a flat canvas: a table of names and numbers over a wall of tiles.
inline void BuildLabelScreen(engine::Node& canvas) {
    for (int i = 0; i < 500; ++i) {
        engine::Node& tile = Sized(canvas, "Tile" + std::to_string(i), {70, 40});
        // 25 columns by 20 rows, 75 apart across and 50 apart in height. Tile 26 is column 1 of
        // row 1, at (-825, -450), and the last one, 499, lands at (900, 450).
        tile.Rect().SetAnchoredPosition(
            {-900 + static_cast<float>(i % 25) * 75, -500 + static_cast<float>(i / 25) * 50});
        // The red part grows with the index, from 0.2 to about 0.7, so no two tiles share a
        // colour.
        tile.AddComponent<ui::Image>().SetColor(engine::Color{0.2f + 0.001f * static_cast<float>(i), 0.3f, 0.5f, 1});
    }
    for (int i = 0; i < 200; ++i) {
        engine::Node& row = Sized(canvas, "Label" + std::to_string(i), {300, 30});
        // Six columns, 310 apart for labels 300 wide, so neighbours in a row do not overlap. Label
        // 7 is column 1 of row 1, at (-470, -450).
        row.Rect().SetAnchoredPosition({-780 + static_cast<float>(i % 6) * 310, -480 + static_cast<float>(i / 6) * 30});
        Label(row, i % 2 == 0 ? "Người chơi " + std::to_string(i) : "Thắng " + std::to_string(i * 1000) + " vàng", 20);
    }
}

// A lobby eight levels deep: a column of a top bar (counters in a row) and a body, the body a row of a side menu
// and a scroll view whose masked content is a grid of game tiles, each tile a column of an icon, a name and a
// badge row with a jackpot counter. The gold counter and a few jackpots change every frame.
inline void BuildDeepLobby(engine::Node& canvas) {
    engine::Node& lobby = canvas.CreateChild("Lobby"); // depth 1
    lobby.Rect().Stretch();
    auto& column = lobby.AddComponent<ui::VerticalLayoutGroup>();
    // Only the width is controlled, so the heights of 90 and 960 given to the two children below
    // stand.
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    column.SetSpacing(8);

    engine::Node& top = Sized(lobby, "TopBar", {0, 90}); // depth 2
    top.AddComponent<ui::Image>().SetColor({0.1f, 0.1f, 0.2f, 1});
    auto& bar = top.AddComponent<ui::HorizontalLayoutGroup>();
    bar.SetSpacing(12);
    bar.SetPadding({20, 20, 10, 10});
    bar.SetChildAlignment(ui::TextAnchor::MiddleLeft);
    for (int i = 0; i < 6; ++i) {
        engine::Node& item = Sized(top, "Item" + std::to_string(i), {220, 60}); // depth 3
        item.AddComponent<ui::Image>().SetColor({0.2f, 0.2f, 0.35f, 1});
        auto& row = item.AddComponent<ui::HorizontalLayoutGroup>();
        row.SetChildControlWidth(true);
        row.SetSpacing(6);
        Sized(item, "Icon", {50, 50}).AddComponent<ui::Image>().SetColor({0.9f, 0.7f, 0.1f, 1}); // depth 4
        engine::Node& value = Sized(item, "Value", {150, 50});
        Label(value, "12,345,678", 24);
        // Only the first of the six values counts. Its start equals the fixed text, so the first
        // update moves it from 12,345,678 to 12,346,915.
        if (i == 0) {
            value.AddComponent<Counter>(12'345'678);
        }
    }

    engine::Node& body = Sized(lobby, "Body", {0, 960}); // depth 2
    auto& split = body.AddComponent<ui::HorizontalLayoutGroup>();
    split.SetChildControlHeight(true);
    split.SetChildForceExpandHeight(true);
    split.SetSpacing(10);
    engine::Node& side = Sized(body, "Side", {300, 0}); // depth 3
    side.AddComponent<ui::Image>().SetColor({0.12f, 0.12f, 0.18f, 1});
    // The side menu clips with a RectMask2D and the game list with a Mask, so this screen
    // exercises both components.
    side.AddComponent<ui::RectMask2D>();
    auto& menu = side.AddComponent<ui::VerticalLayoutGroup>();
    menu.SetChildControlWidth(true);
    menu.SetSpacing(6);
    menu.SetPadding({10, 10, 10, 10});
    for (int i = 0; i < 8; ++i) {
        engine::Node& entry = Sized(side, "Entry" + std::to_string(i), {0, 70}); // depth 4
        entry.AddComponent<ui::Image>().SetColor({0.25f, 0.2f, 0.3f, 1});
        Label(Sized(entry, "Caption", {260, 60}), "Mục " + std::to_string(i), 26);
    }

    engine::Node& scroll = Sized(body, "Games", {1600, 0}); // depth 3
    scroll.AddComponent<ui::Image>().SetColor({0.08f, 0.08f, 0.12f, 1});
    scroll.AddComponent<ui::LayoutElement>().SetFlexibleWidth(1);
    auto& scrollRect = scroll.AddComponent<ui::ScrollRect>();
    engine::Node& viewport = scroll.CreateChild("Viewport"); // depth 4
    viewport.Rect().Stretch();
    viewport.AddComponent<ui::Image>().SetColor({0.1f, 0.1f, 0.15f, 1});
    viewport.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    engine::Node& content = viewport.CreateChild("Content"); // depth 5
    // Anchored along the viewport's top edge with the pivot at the top, so the content takes the
    // viewport's width and grows downwards as its height changes.
    content.Rect().SetAnchors({0, 1}, {1, 1});
    content.Rect().SetPivot({0.5f, 1});
    content.Rect().SetSizeDelta({0, 0});
    auto& grid = content.AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({250, 300});
    grid.SetSpacing({12, 12});
    grid.SetPadding({12, 12, 12, 12});
    // The height follows from the grid. At a width of 1600, six cells fit in a row (6 x 250 + 5 x
    // 12 + 24 = 1584), so 48 tiles make 8 rows and 8 x 300 + 7 x 12 + 24 = 2508 units, far more
    // than the body's 960; there is always something to scroll.
    content.AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
    scrollRect.SetViewport(&viewport);
    scrollRect.SetContent(&content);
    scrollRect.SetHorizontal(false);

    for (int i = 0; i < 48; ++i) {
        engine::Node& tile = content.CreateChild("Game" + std::to_string(i)); // depth 6
        tile.AddComponent<ui::Image>().SetColor({0.3f, 0.15f + 0.01f * static_cast<float>(i % 10), 0.4f, 1});
        auto& stack = tile.AddComponent<ui::VerticalLayoutGroup>();
        // With both axes controlled, the children need no size of their own, which is why they
        // come from CreateChild and not Sized. Of a 300-high cell, 284 remain inside the padding;
        // the icon's 170 and two gaps of 4 leave 106 for name and badge.
        stack.SetChildControlWidth(true);
        stack.SetChildControlHeight(true);
        stack.SetPadding({8, 8, 8, 8});
        stack.SetSpacing(4);
        engine::Node& icon = tile.CreateChild("Icon"); // depth 7
        icon.AddComponent<ui::Image>().SetColor({0.6f, 0.5f, 0.2f, 1});
        icon.AddComponent<ui::LayoutElement>().SetPreferredHeight(170);
        engine::Node& name = tile.CreateChild("Name");
        Label(name, i % 3 == 0 ? "Tiến Lên Miền Nam" : (i % 3 == 1 ? "Xóc Đĩa" : "Tài Xỉu"), 24);
        engine::Node& badge = tile.CreateChild("Badge");
        badge.AddComponent<ui::Image>().SetColor({0.5f, 0.1f, 0.1f, 1});
        auto& badgeRow = badge.AddComponent<ui::HorizontalLayoutGroup>();
        badgeRow.SetChildControlWidth(true);
        badgeRow.SetChildControlHeight(true);
        badgeRow.SetSpacing(4);
        engine::Node& coin = badge.CreateChild("Coin"); // depth 8
        coin.AddComponent<ui::Image>().SetColor({0.9f, 0.8f, 0.2f, 1});
        coin.AddComponent<ui::LayoutElement>().SetPreferredWidth(30);
        engine::Node& jackpot = badge.CreateChild("Jackpot"); // depth 8
        Label(jackpot, "1,000,000", 20);
        // True for tiles 0, 12, 24 and 36, so four jackpots count, each from a slightly different
        // start, and the other 44 keep their fixed text.
        if (i % 12 == 0) {
            jackpot.AddComponent<Counter>(1'000'000 + i);
        }
    }
}

} // namespace benchscreens
