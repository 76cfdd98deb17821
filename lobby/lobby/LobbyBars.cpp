/*
 * Builds three strips of the lobby in code: the top bar, the scrolling ticker and the bottom row
 * of buttons. Each builder creates its nodes under the given parent, then hands the pieces that
 * are needed later to LobbyControl or MainMenuCanvas. In lobbyRtfListl the slots are fixed: 0 is
 * the top bar, 1 the bottom bar and 2 the ticker. Button taps go to methods of MainMenuCanvas,
 * except for the chart button, which calls LobbyControl.
 */
#include "lobby/lobby/AvatarElement.h"
#include "lobby/lobby/LobbyControl.h"
#include "lobby/lobby/LobbyGoldText.h"
#include "lobby/lobby/LobbyLook.h"
#include "lobby/lobby/LobbySceneParts.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/ui/LoopText.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
using engine::Node;

constexpr float kTopBarHeight = 140;
constexpr float kBottomBarHeight = 120;
// The ticker's items are as wide as its longest lines; recycled items follow each other 100 units apart.
constexpr float kTickerItemWidth = 1100;

// A container over the whole canvas: the chart moves it by its anchored position.
Node& Layer(Node& parent, const char* name) {
    Node& layer = parent.CreateChild(name);
    prefab::Stretch(layer);
    return layer;
}

// The bar's dark fill inside its gold edge.
void Inset(Node& bar) {
    ui::Image& fill = prefab::Image(bar, "Fill", look::kBar);
    // Four units in from each side leave that much gold showing as the edge. The radius of 26 is
    // the bar's 30 less the same 4, which keeps the two curves parallel.
    prefab::Stretch(fill).SetOffsetMin({4, 4}).SetOffsetMax({-4, -4});
    fill.SetCornerRadius(26);
    fill.SetRaycastTarget(false);
}

template <class Handler> void OnClick(ui::Button& button, shell::MainMenuCanvas& menu, Handler handler) {
    // The method pointer is copied into the lambda, while the menu is held by reference and has to
    // be alive when the click comes.
    button.onClick.Connect(menu, [&menu, handler] { (menu.*handler)(); });
}

void BuildGoldPill(Node& bar, shell::MainMenuCanvas& menu) {
    // Two nested boards make the outline: 440 by 84 outside and 432 by 76 inside leave 4 units on
    // each side. Each radius is half the height, 42 and 38, so the ends are fully round.
    ui::Image& edge = look::Board(bar, "Gold", look::kGoldDeep, {-190, 0}, {440, 84}, 42);
    Node& pill = look::Board(edge.GetNode(), "Fill", look::kBoardInset, {0, 0}, {432, 76}, 38).GetNode();
    ui::Image& coin = look::Board(pill, "Coin", look::kGold, {-176, 0}, {60, 60}, 30);
    ui::Text& mark = prefab::Text(coin.GetNode(), "Mark", "G", 34, look::kInk);
    prefab::Stretch(mark);
    mark.SetFontStyle(ui::FontStyle::Bold);
    ui::Text& gold = prefab::Text(pill, "GoldText", "", 38, look::kGold);
    // The text runs from -141 to 129, between the coin, which ends at -146, and the add button,
    // which starts at 146.
    prefab::Place(gold, {-6, 0}, {270, 60});
    gold.SetFontStyle(ui::FontStyle::Bold);
    gold.GetNode().AddComponent<LobbyGoldText>();
    ui::Button& add = look::CapsuleButton(pill, "ButtonAddGold", "+", {60, 60}, look::kGreen);
    prefab::Place(add, {176, 0}, {60, 60});
    // Finds the button's label by its node name, "Text", so this line depends on the name
    // CapsuleButton gives it.
    add.GetNode().Get<ui::Text>("Text").SetFontSize(44);
    OnClick(add, menu, &shell::MainMenuCanvas::OnClickShop);
}

} // namespace

void BuildTopBar(Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu) {
    ui::Image& bar = prefab::Image(parent, "TopBar", look::kGoldDeep);
    // The anchors span the parent's top edge, so the width is the parent's less 48, or 24 a side,
    // while the height stays fixed. With the pivot at the top, the offset of -10 below is the gap
    // to the screen edge.
    bar.GetNode().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-48, kTopBarHeight});
    bar.GetNode().Rect().SetAnchoredPosition({0, -10});
    bar.SetCornerRadius(30);
    Node& node = bar.GetNode();
    Inset(node);

    AvatarElement& avatar = BuildAvatarElement(node);
    prefab::Place(avatar, {-690, 4}, {460, 124});
    BuildGoldPill(node, menu);

    struct Icon {
        const char* name;
        const char* glyph;
        const char* caption;
        engine::Color face;
        void (shell::MainMenuCanvas::*handler)();
    };
    const Icon icons[] = {
        {"ButtonEvent", "\u2605", "Sự kiện", engine::Color::Rgba8(196, 60, 40), &shell::MainMenuCanvas::OnClickNoti},
        {"ButtonMail", "\u2709", "Hộp thư", engine::Color::Rgba8(44, 98, 170), &shell::MainMenuCanvas::OnClickMailBox},
        {"ButtonQuestion", "?", "Hỗ trợ", engine::Color::Rgba8(36, 128, 110), &shell::MainMenuCanvas::OnClickQuestion},
        {"ButtonSetting", "\u2699", "Cài đặt", engine::Color::Rgba8(92, 84, 120),
         &shell::MainMenuCanvas::OnClickSetting},
    };
    // The four icons land at 470, 598, 726 and 854; the chart button below takes 342, one step
    // further left.
    float x = 470;
    for (const Icon& icon : icons) {
        ui::Button& button = look::IconButton(node, icon.name, icon.glyph, icon.caption, {x, 2}, icon.face);
        OnClick(button, menu, icon.handler);
        x += 128;
    }
    ui::Button& chart =
        look::IconButton(node, "ButtonChart", "\u265B", "Xếp hạng", {470 - 128, 2}, engine::Color::Rgba8(170, 120, 30));
    // Wired by hand because OnClick only reaches MainMenuCanvas methods that take no argument; the
    // click sound is therefore played here.
    chart.onClick.Connect(lobby, [&lobby] {
        shell::PlayUiSound(shell::SoundType::ClickButton);
        lobby.OpenChart(true);
    });
    // The buttons are looked up by the names in the table above, so a rename has to be made in
    // both places.
    lobby.notiTxt = look::Badge(node.Get("ButtonEvent"), {34, 50});
    lobby.messNumTxt = look::Badge(node.Get("ButtonMail"), {34, 50});
    lobby.avatarControl = avatar;
    lobby.imageTopBar = node;
    // Slot 0 holds the bar itself, whereas the other two slots hold a full-canvas layer with the
    // strip inside.
    lobby.lobbyRtfListl[0] = node;
}

void BuildTicker(Node& parent, LobbyControl& lobby) {
    Node& layer = Layer(parent, "TickerPanel");
    ui::Image& strip = look::Board(layer, "Strip", look::kBoard, {0, 344}, {1872, 64}, 32);
    ui::Image& tag = look::Board(strip.GetNode(), "Tag", look::kGold, {-826, 0}, {208, 52}, 26);
    ui::Text& label = prefab::Text(tag.GetNode(), "Label", "VINH DANH", 24, look::kInk);
    prefab::Stretch(label);
    label.SetFontStyle(ui::FontStyle::Bold);

    Node& mask = strip.GetNode().CreateChild("Mask");
    // The window runs from -705 to 915 within the strip, so it begins 17 units after the tag,
    // which ends at -722.
    prefab::Place(mask, {105, 0}, {1620, 64});
    mask.AddComponent<ui::RectMask2D>();
    Node& tickerNode = mask.CreateChild("Ticker");
    prefab::Stretch(tickerNode);
    auto& ticker = tickerNode.AddComponent<shell::LoopText>();
    ticker.speed = {120, 0};
    ticker.direction = {-1, 0};
    ticker.maskPanel = mask;
    // The items wait left of the mask, so the first lines the lobby receives take them in at once, the first
    // of them already in sight.
    for (int i = 0; i < 3; ++i) {
        ui::Text& item = prefab::Text(tickerNode, "Item" + std::to_string(i), "", 28, look::kCream);
        // The centres fall at -3000, -1900 and -800; the step equals the item width, so the items
        // start edge to edge.
        prefab::Place(item, {-3000 + 1100.0f * static_cast<float>(i), 0}, {kTickerItemWidth, 56});
        // A line wider than its box runs on in one row instead of wrapping.
        item.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    }
    lobby.loopText = ticker;
    lobby.lobbyRtfListl[2] = layer;
}

void BuildBottomBar(Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu) {
    Node& layer = Layer(parent, "BottomPanel");
    ui::Image& bar = prefab::Image(layer, "BottomBar", look::kGoldDeep);
    bar.GetNode().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({-48, kBottomBarHeight});
    bar.GetNode().Rect().SetAnchoredPosition({0, 10});
    bar.SetCornerRadius(30);
    Inset(bar.GetNode());
    Node& row = bar.GetNode().CreateChild("Buttons");
    prefab::Stretch(row);
    auto& layout = row.AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(36);
    layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // With control and expansion switched off, the layout only positions the buttons and they keep
    // their 330 by 80. All four with their gaps take 4 * 330 + 3 * 36 = 1428 units.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    struct Entry {
        const char* name;
        const char* label;
        engine::Color face;
        engine::Color ink;
        void (shell::MainMenuCanvas::*handler)();
    };
    const Entry entries[] = {
        {"ButtonShop", "NẠP GOLD", look::kGold, look::kInk, &shell::MainMenuCanvas::OnClickShop},
        {"ButtonDailyBonus", "ĐIỂM DANH", engine::Color::Rgba8(44, 98, 170), look::kCream,
         &shell::MainMenuCanvas::OnClickDailyBonus},
        {"ButtonNewbieGift", "QUÀ TÂN THỦ", engine::Color::Rgba8(196, 60, 40), look::kCream,
         &shell::MainMenuCanvas::OnClickGC},
        {"ButtonSpecialEvent", "SỰ KIỆN ĐẶC BIỆT", engine::Color::Rgba8(130, 60, 160), look::kCream,
         &shell::MainMenuCanvas::OnClickSpecialEvent},
    };
    for (const Entry& entry : entries) {
        ui::Button& button = look::CapsuleButton(row, entry.name, entry.label, {330, 80}, entry.face, entry.ink);
        OnClick(button, menu, entry.handler);
    }
    // Shown once the profile and the special-day event say so.
    menu.newbieGiftButton = row.Get("ButtonNewbieGift");
    menu.specialEventButton = row.Get("ButtonSpecialEvent");
    menu.newbieGiftButton->SetActive(false);
    menu.specialEventButton->SetActive(false);
    // The layer is stored, not the bar, so moving it leaves the bar's own offset of 10 from the
    // bottom edge untouched.
    lobby.lobbyRtfListl[1] = layer;
}

} // namespace lobby
