/*
 * Builds the lobby's game menu in code: a tabbed list with three rows of game tiles, and the pot
 * board beside it. BuildGameMenu creates one layer for both and files it as the lobby's fourth
 * chart panel, so the tiles and the pots slide away together. A click on a tile goes to a
 * MainMenuCanvas handler or, for a scene game, through a check to LobbyControl::EnterGame. The pot
 * texts are stored in the lobby by pot place, which is where LobbyControl::OnPotValues later finds
 * them. The positions are fixed numbers that depend on one another, so a change of size usually
 * touches several of them.
 */
#include "lobby/lobby/LobbiesUIControl.h"
#include "lobby/lobby/LobbyControl.h"
#include "lobby/lobby/LobbyLook.h"
#include "lobby/lobby/LobbySceneParts.h"
#include "lobby/lobby/PotPlaces.h"
#include "lobby/lobby/SortLobbyElement.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/ui/DataIndex.h"
#include "shell/ui/PrefabBuilders.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Vec2 kGamesCentre{330, -90};
constexpr Vec2 kGamesSize{1200, 620};
constexpr Vec2 kTile{206, 160};
// Three groups take 600 of the 614 that the content area is high, so a fourth would not fit.
constexpr float kGroupHeight = 200;

// What a tile shows in its upper part.
enum class Emblem { Glyph, Cards };

// comingSoon merely adds the ribbon; the tile stays clickable and still runs onClick.
struct Tile {
    const char* name;
    const char* title;
    Color face;
    Emblem emblem;
    const char* glyph; // the glyph, or the card sprites' ids separated by spaces
    std::function<void()> onClick;
    bool comingSoon = false;
};

// Splits the ids at single spaces and fans the cards out around the middle one. "8 21 34" gives
// offsets -1, 0 and 1: the outer cards sit 34 to either side, 4 lower than the middle one, and are
// turned 12 degrees left and right. Two spaces in a row would yield an empty id and a card without
// a proper sprite name.
void CardsEmblem(Node& tile, const std::string& ids) {
    std::vector<std::string> cards;
    for (size_t start = 0; start < ids.size();) {
        size_t end = ids.find(' ', start);
        cards.push_back(ids.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? ids.size() : end + 1;
    }
    // With an even number of cards the middle falls between two of them: four cards get offsets
    // -1.5, -0.5, 0.5 and 1.5.
    const float middle = static_cast<float>(cards.size() - 1) / 2;
    for (size_t i = 0; i < cards.size(); ++i) {
        const float at = static_cast<float>(i) - middle;
        ui::Image& card = prefab::Image(tile, "Card" + std::to_string(i), "card_" + cards[i]);
        prefab::Place(card, {at * 34, 26 - (at * at) * 4}, {58, 82}).SetRotationZ(-at * 12);
        // The cards are decoration and take no pointer hits, leaving them to the tile.
        card.SetRaycastTarget(false);
    }
}

void BuildTile(Node& row, const Tile& tile, float x, const engine::Object& owner) {
    // The button's own label stays empty, as the title is drawn on the band further down.
    ui::Button& button = prefab::Button(row, tile.name, "", 10, look::kGold);
    prefab::Place(button, {x, -16}, kTile);
    Node& node = button.GetNode();
    node.Get<ui::Image>().SetCornerRadius(30);
    button.onClick.Connect(owner, tile.onClick);
    // Eight less in both directions leaves a gold rim 4 wide around the face.
    look::Board(node, "Face", tile.face, {0, 0}, {kTile.x - 8, kTile.y - 8}, 26);
    look::Board(node, "Shine", Color::Rgba8(255, 255, 255, 30), {0, 40}, {kTile.x - 30, 56}, 24);
    if (tile.emblem == Emblem::Cards) {
        CardsEmblem(node, tile.glyph);
    } else {
        ui::Text& glyph = prefab::Text(node, "Emblem", tile.glyph, 80, look::kCream);
        prefab::Place(glyph, {0, 24}, {kTile.x, 110});
    }
    // The band's lower edge, at -54 - 22 = -76, meets the lower edge of the face, whose height is
    // 152.
    ui::Image& band = look::Board(node, "Band", Color::Rgba8(0, 0, 0, 90), {0, -54}, {kTile.x - 8, 44}, 18);
    ui::Text& title = prefab::Text(band.GetNode(), "Title", tile.title, 19, look::kCream);
    prefab::Stretch(title);
    title.SetFontStyle(ui::FontStyle::Bold);
    title.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow); // one line, the longest titles to the edges
    if (tile.comingSoon) {
        ui::Image& ribbon = look::Board(node, "ComingSoon", look::kBadge, {52, 66}, {112, 30}, 15);
        ui::Text& soon = prefab::Text(ribbon.GetNode(), "Text", "SẮP RA MẮT", 16);
        prefab::Stretch(soon);
        soon.SetFontStyle(ui::FontStyle::Bold);
    }
}

// Tiles run from left to right in list order. The first centre is -600 + 60 + 103 = -437 and each
// step is 230, so a fifth tile stands at 483 and ends at 586, inside the half width of 600. A
// sixth would run out of the row.
Node& BuildGroup(Node& content, const char* name, const char* heading, const std::vector<Tile>& tiles,
                 const engine::Object& owner) {
    Node& group = content.CreateChild(name);
    group.Rect().SetSizeDelta({kGamesSize.x, kGroupHeight});
    // The column in BuildGameMenu controls the height of its children but not their width, so the
    // height has to be given here as a preference and the width through the size delta above.
    group.AddComponent<ui::LayoutElement>().SetPreferredHeight(kGroupHeight);
    ui::Text& title = prefab::Text(group, "Heading", heading, 26, look::kGold);
    prefab::Place(title, {-440, 84}, {300, 34});
    title.SetAlignment(ui::TextAnchor::MiddleLeft);
    title.SetFontStyle(ui::FontStyle::Bold);
    const float step = kTile.x + 24;
    float x = -kGamesSize.x / 2 + 60 + kTile.x / 2;
    for (const Tile& tile : tiles) {
        BuildTile(group, tile, x, owner);
        x += step;
    }
    return group;
}

// Tabs of the header: "all" and one per group. Each tab is a toggle whose highlight shows the selection and
// whose switch selects its row of the header's group.
void BuildHeader(Node& games, LobbiesUIControl& list) {
    Node& header = games.CreateChild("Header");
    prefab::Place(header, {0, 348}, {kGamesSize.x, 64});
    auto& group = header.AddComponent<shell::DataIndex>();
    auto& toggles = header.AddComponent<ui::ToggleGroup>();
    const char* labels[] = {"TẤT CẢ", "SLOT", "GAME BÀI", "MINI GAME"};
    const char* names[] = {"TabAll", "TabSlot", "TabCard", "TabMini"};
    for (int i = 0; i < 4; ++i) {
        ui::Image& back = prefab::Image(header, names[i], look::kBoardInset);
        // The centres are -470, -220, 30 and 280, which leaves 20 between tabs 230 wide.
        prefab::Place(back, {-kGamesSize.x / 2 + 130 + 250.0f * static_cast<float>(i), 0}, {230, 60});
        back.SetCornerRadius(30);
        Node& tab = back.GetNode();
        ui::Image& lit = look::Board(tab, "Selected", look::kGold, {0, 0}, {230, 60}, 30);
        ui::Text& label = prefab::Text(tab, "Label", labels[i], 26, look::kCream);
        prefab::Stretch(label);
        label.SetFontStyle(ui::FontStyle::Bold);
        auto& toggle = tab.AddComponent<ui::Toggle>();
        toggle.SetGraphic(&lit);
        toggle.SetGroup(&toggles);
        if (i == 0) { // nothing selected yet shows every group, as "all" does
            // No notification is sent and the handler is not connected yet, so the label's dark
            // colour has to be set by hand below.
            toggle.SetIsOnWithoutNotify(true);
            label.SetColor(look::kInk);
        }
        auto& row = tab.AddComponent<SortLobbyElement>();
        // Choosing a tab also switches the previous one off. Both handlers recolour their label,
        // but only the one switched on calls ButtonEquip, so the list is told once per choice.
        toggle.onValueChanged.Connect(row, [&row, &label](bool on) {
            label.SetColor(on ? look::kInk : look::kCream);
            if (on) {
                row.ButtonEquip();
            }
        });
    }
    list.headerGroupDataIndex = group;
}

void BuildPotBoard(Node& layer, LobbyControl& lobby) {
    // The rows follow the pot places: each game's four bets in a row, games in the order of their bases.
    constexpr const char* kGameTitles[] = {"Siêu Anh Hùng", "Đế Chế La Mã", "Vương Quốc Zora",
                                           "Hải Tặc",       "Đào Mộ",       "Mini Poker"};
    constexpr const char* kBetTitles[] = {"100", "500", "1K", "5K"};
    // Six games times four bets must equal the number of pot places; adding a title without a
    // matching place stops the build.
    static_assert(std::size(kGameTitles) * std::size(kBetTitles) == PotPlaces::kCount);

    ui::Image& edge = look::Board(layer, "PotBoard", look::kGoldDeep, {-615, -48}, {600, 700}, 30);
    Node& board = look::Board(edge.GetNode(), "Fill", look::kBoard, {0, 0}, {592, 692}, 26).GetNode();
    ui::Text& title = prefab::Text(board, "Title", "NỔ HŨ", 44, look::kGold);
    prefab::Place(title, {0, 300}, {560, 60});
    title.SetFontStyle(ui::FontStyle::Bold);
    for (size_t b = 0; b < std::size(kBetTitles); ++b) {
        ui::Text& bet = prefab::Text(board, std::string("Bet") + kBetTitles[b], kBetTitles[b], 22, look::kMuted);
        // The pots in the rows below use the same formula for x, which keeps each bet heading
        // above its column: -204, -68, 68 and 204.
        prefab::Place(bet, {-204 + 136.0f * static_cast<float>(b), 250}, {132, 30});
    }
    // The list gets its full size first, because the loop below assigns by index.
    lobby.lobbyPotText.assign(PotPlaces::kCount, {});
    for (size_t g = 0; g < std::size(kGameTitles); ++g) {
        const float y = 196 - 92.0f * static_cast<float>(g);
        Node& row = look::Board(board, "Row" + std::to_string(g), look::kBoardInset, {0, y}, {560, 84}, 18).GetNode();
        ui::Text& name = prefab::Text(row, "Name", kGameTitles[g], 24, look::kCream);
        prefab::Place(name, {-130, 20}, {280, 34});
        name.SetAlignment(ui::TextAnchor::MiddleLeft);
        name.SetFontStyle(ui::FontStyle::Bold);
        for (size_t b = 0; b < std::size(kBetTitles); ++b) {
            // The text starts at "0" like the lobby's shownPotValues, so a first pot of 0 needs no
            // update.
            ui::Text& pot = prefab::Text(row, "Pot" + std::to_string(b), "0", 19, look::kGold);
            prefab::Place(pot, {-204 + 136.0f * static_cast<float>(b), -18}, {132, 34});
            pot.SetFontStyle(ui::FontStyle::Bold);
            // The third game (g = 2) at the 1K bet (b = 2) lands on place 2 * 4 + 2 = 10.
            // Reordering either title list would put pots under the wrong heading.
            lobby.lobbyPotText[g * std::size(kBetTitles) + b] = pot;
        }
    }
}

} // namespace

void BuildGameMenu(Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu) {
    Node& layer = parent.CreateChild("GameMenu");
    prefab::Stretch(layer);
    // The list must already have at least four entries, as the index is not checked. Entry 3 is
    // the one OpenChart treats as the game menu.
    lobby.lobbyRtfListl[3] = layer;

    Node& games = layer.CreateChild("Games");
    prefab::Place(games, kGamesCentre, kGamesSize);
    auto& list = games.AddComponent<LobbiesUIControl>();
    BuildHeader(games, list);

    Node& content = games.CreateChild("Content");
    prefab::Place(content, {0, -3}, {kGamesSize.x, 614});
    auto& column = content.AddComponent<ui::VerticalLayoutGroup>();
    column.SetChildAlignment(ui::TextAnchor::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);

    using Menu = shell::MainMenuCanvas;
    // Wraps a menu method as a click callback. The method pointer is copied because it is local to
    // the call, while the menu is held by reference and has to outlive the tiles' callbacks.
    auto call = [&menu](void (Menu::*handler)()) { return [&menu, handler] { (menu.*handler)(); }; };
    // A scene game whose scene this build does not hold yet is still to come.
    auto sceneGame = [&lobby, &menu](std::string code) {
        return [&lobby, &menu, code] {
            std::optional<shell::SceneId> scene = LobbyControl::SceneOfGame(code);
            if (scene && engine::SceneManager::IsRegistered(std::string(shell::SceneName(*scene)))) {
                lobby.EnterGame(code);
            } else {
                menu.OnClickComingSoon();
            }
        };
    };
    const Color purple = Color::Rgba8(110, 50, 150), crimson = Color::Rgba8(170, 34, 48);
    const Color ocean = Color::Rgba8(26, 96, 160), forest = Color::Rgba8(30, 120, 70);
    const Color amber = Color::Rgba8(190, 110, 20), teal = Color::Rgba8(20, 120, 130);
    const std::vector<Tile> slots = {
        {"ButtonChest", "SIÊU ANH HÙNG", crimson, Emblem::Glyph, "\u26A1", sceneGame("chest")},
        {"ButtonBird", "ĐẾ CHẾ LA MÃ", purple, Emblem::Glyph, "\u265C", sceneGame("Bird")},
        {"ButtonFish", "VƯƠNG QUỐC ZORA", ocean, Emblem::Glyph, "\u265B", sceneGame("fish")},
        {"ButtonBanCa", "BẮN CÁ", teal, Emblem::Glyph, "\u2653", call(&Menu::OnClickBanCa), true},
    };
    const std::vector<Tile> cards = {
        {"ButtonPhom", "PHỎM", forest, Emblem::Cards, "8 21 34", call(&Menu::OnClickPhom)},
        {"ButtonTLMN", "TIẾN LÊN", crimson, Emblem::Cards, "1 14 27 40", call(&Menu::OnClickTLMN)},
        {"ButtonMauBinh", "MẬU BINH", ocean, Emblem::Cards, "0 12 11", call(&Menu::OnClickMauBinh)},
        {"ButtonPoker", "POKER", purple, Emblem::Cards, "0 13", call(&Menu::OnClickComingSoon), true},
    };
    // Five tiles are the most a row can hold at the present tile width and step.
    const std::vector<Tile> minis = {
        {"ButtonTaiXiu", "TÀI XỈU", crimson, Emblem::Glyph, "\u2684\u2682", call(&Menu::OnClickTaiXiu)},
        {"ButtonBauCua", "BẦU CUA", forest, Emblem::Glyph, "\u2663", call(&Menu::OnClickBauCua)},
        {"ButtonMiniPoker", "MINI POKER", ocean, Emblem::Cards, "0 51", call(&Menu::OnClickMiniPoker)},
        {"ButtonDaoMo", "ĐÀO MỘ", amber, Emblem::Glyph, "\u25A6", call(&Menu::OnClickDaoMo)},
        {"ButtonHaiTac", "HẢI TẶC", teal, Emblem::Glyph, "\u2620", call(&Menu::OnClickHaiTac)},
    };
    // The column stacks the groups in the order of these calls, slots at the top.
    list.slotGameGroup = BuildGroup(content, "SlotGames", "SLOT GAME", slots, menu);
    list.cardGameGroup = BuildGroup(content, "CardGames", "GAME BÀI", cards, menu);
    list.miniGameGroup = BuildGroup(content, "MiniGames", "MINI GAME", minis, menu);
    list.contentPos = content;

    BuildPotBoard(layer, lobby);
}

} // namespace lobby
