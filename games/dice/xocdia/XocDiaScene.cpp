/*
 * Builds the node tree of the table and connects it to an XocDiaControler on the canvas. The
 * builders create the widgets, file them in the controller's lists under fixed indexes and let the
 * clicks call its methods. Those indexes are the contract with the match code, which finds widgets
 * by number, so moving one means changing both sides. BuildXocDiaScene fills the sprite names
 * first because the builders read them, and BuildSideBets has to follow BuildSeats because it adds
 * to the seat nodes. Most state-dependent parts start hidden and wait for the controller to show
 * them.
 */
#include "games/dice/xocdia/XocDiaScene.h"

#include "games/cards/CardTableScreen.h"
#include "games/dice/xocdia/XocDiaControler.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace games::dice::xocdia {
namespace {

namespace prefab = shell::prefab;
namespace look = shell::look;
using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color kGateFace = Color::Rgba8(14, 84, 60, 235);
constexpr Color kSellIdle = Color::Rgba8(90, 90, 90);
constexpr Color kSellActive = Color::Rgba8(214, 146, 30);
// In the order of the chip sprites for 1, 5, 10 and 20 units.
constexpr std::array<Color, 4> kChipColors = {
    {Color::Rgba8(40, 110, 200), Color::Rgba8(200, 60, 60), Color::Rgba8(120, 60, 170), Color::Rgba8(30, 30, 30)}};

// The two main gates side by side, the four special gates in a row below them.
constexpr std::array<Vec2, 6> kGateAt = {
    {{-290, -50}, {290, -50}, {-435, -275}, {-145, -275}, {145, -275}, {435, -275}}};
// Both rows run from -570 to 570 with gaps of 20: the main gates meet at -10 and 10, the special
// ones are 270 wide at steps of 290.
constexpr std::array<Vec2, 6> kGateSize = {{{560, 220}, {560, 220}, {270, 160}, {270, 160}, {270, 160}, {270, 160}}};
// The index is the gate number used in the stakes and in DIVIDE_CHIP: 0 and 1 are the main gates,
// 2 to 5 the special ones.
constexpr std::array<const char*, 6> kGateNames = {{"CHẴN", "LẺ", "4 ĐỎ", "4 TRẮNG", "3 ĐỎ", "3 TRẮNG"}};

// Files a widget under a fixed index, whatever the order of building. The list grows when needed,
// and entries skipped that way stay empty references.
template <class T> void Fill(std::vector<engine::Ref<T>>& list, std::size_t index, T& widget) {
    if (list.size() <= index) {
        list.resize(index + 1);
    }
    list[index] = widget;
}

// Avatars, names, balances and money labels are filed under the seat number. The info, owner and
// chat lists are appended to instead, so their index matches the seat only because the loop runs
// once from 0 upwards.
void BuildSeats(Node& canvas, XocDiaControler& table) {
    Node& row = canvas.CreateChild("Seats");
    prefab::Stretch(row);
    for (int seat = 0; seat < XocDiaControler::kSeats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        Node& node = row.CreateChild("Seat" + std::to_string(seat));
        prefab::Place(node, XocDiaControler::kSeatPositions[s], {200, 160});
        ui::Image& avatar = prefab::Image(node, "Avatar", table.spritesList[0]);
        prefab::Place(avatar, {0, 15}, {100, 100});
        avatar.SetCornerRadius(50);
        auto& click = avatar.GetNode().AddComponent<ui::Button>();
        // The seat is captured by value, since the loop variable is gone when the click comes.
        click.onClick.Connect(table, [&table, seat] { table.showPlayerInfo(seat); });
        Fill(table.avatarsList, s, avatar);

        Node& info = node.CreateChild("Info");
        prefab::Place(info, {0, -55}, {200, 50});
        ui::Text& nick = prefab::Text(info, "Nick", "", 22, look::kCream);
        prefab::Place(nick, {0, 11}, {200, 26});
        ui::Text& balance = prefab::Text(info, "Balance", "", 22, look::kGold);
        prefab::Place(balance, {0, -13}, {200, 26});
        info.SetActive(false);
        table.infoObjectList.emplace_back(info);
        Fill(table.nickNameTextList, s, nick);
        Fill(table.balanceTextList, s, balance);

        ui::Image& owner = prefab::Image(node, "Owner", look::kGoldDeep);
        prefab::Place(owner, {48, 55}, {34, 34});
        owner.SetCornerRadius(20);
        owner.GetNode().SetActive(false);
        table.ownerList.emplace_back(owner.GetNode());

        ui::Image& bubble = prefab::Image(node, "Chat", Color::Rgba8(255, 255, 255, 235));
        prefab::Place(bubble, {0, 100}, {260, 60});
        bubble.SetCornerRadius(16);
        prefab::Stretch(prefab::Text(bubble.GetNode(), "Text", "", 22, Color::Rgba8(30, 30, 30)));
        bubble.GetNode().SetActive(false);
        table.chatPanels.emplace_back(bubble.GetNode());
        ui::Image& emoji = prefab::Image(node, "Emoji", std::string());
        prefab::Place(emoji, {0, 15}, {100, 100});
        emoji.GetNode().SetActive(false);
        Fill(table.chatImoIco, s, emoji);

        ui::Text& money = prefab::Text(node, "Money", "", 34, look::kGold);
        prefab::Place(money, {0, 80}, {240, 40});
        money.GetNode().SetActive(false);
        // The entries from 7 on belong to the purchase labels that BuildSideBets adds.
        Fill(table.moneyErnedTxtList, s, money);
    }
}

void BuildTable(Node& canvas, XocDiaControler& table) {
    Node& board = canvas.CreateChild("Board");
    prefab::Stretch(board);
    for (std::size_t gate = 0; gate < kGateAt.size(); ++gate) {
        ui::Button& button =
            prefab::Button(board, "Gate" + std::to_string(gate), kGateNames[gate], gate < 2 ? 56 : 30, kGateFace);
        prefab::Place(button, kGateAt[gate], kGateSize[gate]);
        ui::Image& face = button.GetNode().Get<ui::Image>();
        face.SetCornerRadius(18);
        face.SetSprite(table.spritesList[gate < 2 ? 9 : 10]);
        // The faces take entries 2 to 7. OnDivideChip puts the lit sprites on them, and OnGameOver
        // puts back 9 for a main gate and 10 for a special one.
        Fill(table.imgToClone, 2 + gate, face);
        // The gate takes no clicks until it is made interactable.
        button.SetInteractable(false);
        button.onClick.Connect(table, [&table, gate] { table.doBet(static_cast<int>(gate)); });
        ui::Text& total = prefab::Text(button.GetNode(), "Total", "", 28, look::kCream);
        // Both texts sit 24 inside an edge, the total at the top and the own stake at the bottom:
        // 86 from the middle of a main gate, 56 from that of a special one.
        prefab::Place(total, {0, kGateSize[gate].y / 2 - 24}, {kGateSize[gate].x, 36});
        ui::Text& own = prefab::Text(button.GetNode(), "Own", "", 28, look::kGold);
        prefab::Place(own, {0, 24 - kGateSize[gate].y / 2}, {kGateSize[gate].x, 36});
        // Totals take entries 5 to 10 and own stakes 11 to 16, one unbroken range that OnGameOver
        // empties in a single loop.
        Fill(table.xocDiaTextList, 5 + gate, total);
        Fill(table.xocDiaTextList, 11 + gate, own);
        // Appended in gate order, so the index is the gate number that NewChip and FlyOnto look
        // up.
        table.xocDiaBtnList.emplace_back(button);
    }
    // A child of the board like the gates, because NewChip creates its chips under the template's
    // parent and gives them a gate's anchors.
    ui::Image& chip = prefab::Image(board, "ChipTemplate", table.spritesList[11]);
    prefab::Place(chip, {0, 0}, {64, 64});
    chip.SetCornerRadius(32);
    chip.GetNode().SetActive(false);
    Fill(table.imgToClone, 8, chip);

    ui::Image& bowl = prefab::Image(canvas, "Bowl", Color::Rgba8(240, 240, 240));
    prefab::Place(bowl, {0, 185}, {170, 170});
    bowl.SetCornerRadius(85);
    // The template has to be the bowl's first child and the lid its last: OnDivideChip removes and
    // inserts the discs between the two.
    ui::Image& disc = prefab::Image(bowl.GetNode(), "DiscTemplate", table.spritesList[1]);
    prefab::Place(disc, {0, 0}, {36, 36});
    disc.SetCornerRadius(18);
    disc.GetNode().SetActive(false);
    Fill(table.imgToClone, 1, disc);
    ui::Image& lid = prefab::Image(bowl.GetNode(), "Lid", Color::Rgba8(170, 40, 40));
    prefab::Place(lid, {0, 0}, {156, 156});
    lid.SetCornerRadius(78);
    // Entry 0 is the bowl that CrShake moves, entry 1 the lid. The lid hangs under the bowl, so it
    // shakes along with it and rises relative to it.
    table.diaBatRtf = {bowl.GetNode(), lid.GetNode()};
}

// Where a seat's side-bet panel and mark stand: below the top seats, above the side seats at the left and the
// upper right, below the lower right one; clear of the gates in every case.
Vec2 SideAt(int seat) {
    const Vec2 at = XocDiaControler::kSeatPositions[static_cast<std::size_t>(seat)];
    if (at.y > 200) {
        return at + Vec2{0, -166};
    }
    return at + Vec2{0, seat == 6 ? -166.0f : 166.0f};
}

// Per seat: the buyer's mark and the purchase label; beside the other seats the side-bet panel (a slider and the
// two sides) and the side bet's mark; at the own seat the offer of another player.
void BuildSideBets(Node& canvas, XocDiaControler& table) {
    // sellBuyList is divided by seat: buyer's marks from 0, panels at 6 + seat, the offer at 13
    // and side-bet marks at 13 + seat. Seats 0 to 6 fill entries 0 to 19 without a gap; a seat 7
    // would put its buyer's mark on the entry of seat 1's panel.
    table.slider.resize(6);
    Node& layer = canvas.CreateChild("SideBets");
    prefab::Stretch(layer);
    for (int seat = 0; seat < XocDiaControler::kSeats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        // Found by its path, so the names given in BuildSeats must stay in step with this text.
        Node& node = canvas.Get("Seats/Seat" + std::to_string(seat));
        ui::Image& buyer = prefab::Image(node, "Buyer", look::kGoldDeep);
        prefab::Place(buyer, {-48, 55}, {40, 40});
        buyer.SetCornerRadius(25);
        prefab::Stretch(prefab::Text(buyer.GetNode(), "Text", "M", 26, look::kCream));
        buyer.GetNode().SetActive(false);
        Fill(table.sellBuyList, s, buyer.GetNode());
        ui::Text& bought = prefab::Text(node, "Bought", "", 26, look::kGold);
        prefab::Place(bought, {0, -95}, {220, 30});
        bought.GetNode().SetActive(false);
        Fill(table.moneyErnedTxtList, 7 + s, bought);
        if (seat == 0) {
            continue;
        }

        ui::Image& panel = prefab::Image(layer, "Panel" + std::to_string(seat), look::kPanel);
        prefab::Place(panel, SideAt(seat), {220, 110});
        panel.SetCornerRadius(18);
        ui::Image& track = prefab::Image(panel.GetNode(), "Slider", Color::Rgba8(10, 16, 34));
        prefab::Place(track, {0, 34}, {190, 12});
        auto& bar = track.GetNode().AddComponent<ui::Slider>();
        ui::Image& handle = prefab::Image(track.GetNode(), "Handle", look::kGold);
        handle.GetNode().Rect().SetSizeDelta({26, 26});
        handle.SetCornerRadius(13);
        bar.SetHandleRect(&handle.GetNode());
        bar.SetTargetGraphic(&handle);
        // Seat 0 has no slider, so the others are filed one lower than their seat.
        Fill(table.slider, s - 1, bar);
        ui::Text& value = prefab::Text(panel.GetNode(), "Value", "", 20, look::kCream);
        prefab::Place(value, {0, 8}, {200, 24});
        // The panel values take entries 24 to 29, right after the texts of the marks at 18 to 23.
        Fill(table.xocDiaTextList, 23 + s, value);
        ui::Button& even = prefab::Button(panel.GetNode(), "ButtonEven", "CHẴN", 20, look::kFeltLight);
        prefab::Place(even, {-52, -30}, {96, 40});
        even.onClick.Connect(table, [&table, seat] { table.sendSideBet(seat); });
        ui::Button& odd = prefab::Button(panel.GetNode(), "ButtonOdd", "LẺ", 20, look::kGoldDeep);
        prefab::Place(odd, {52, -30}, {96, 40});
        // The side is packed into the number: seat 3 sends 3 for CHẴN and 13 for LẺ.
        odd.onClick.Connect(table, [&table, seat] { table.sendSideBet(seat + 10); });
        panel.GetNode().SetActive(false);
        Fill(table.sellBuyList, 6 + s, panel.GetNode());

        ui::Image& mark = prefab::Image(layer, "Mark" + std::to_string(seat), look::kPanel);
        // The mark stands in the same place as the seat's panel, so showing both would lay one
        // over the other.
        prefab::Place(mark, SideAt(seat), {220, 70});
        mark.SetCornerRadius(18);
        ui::Text& text = prefab::Text(mark.GetNode(), "Text", "", 22, look::kGold);
        prefab::Stretch(text);
        mark.GetNode().SetActive(false);
        Fill(table.sellBuyList, 13 + s, mark.GetNode());
        Fill(table.xocDiaTextList, 17 + s, text);
    }

    // The offer takes the places that seat 0 leaves free in the rows of marks: 13 in sellBuyList
    // and 17 in xocDiaTextList.
    ui::Image& offer = prefab::Image(canvas, "SideBetOffer", look::kPanel);
    prefab::Place(offer, {-780, -290}, {340, 150});
    offer.SetCornerRadius(20);
    ui::Text& text = prefab::Text(offer.GetNode(), "Text", "", 24, look::kCream);
    prefab::Place(text, {0, 30}, {320, 76});
    Fill(table.xocDiaTextList, 17, text);
    ui::Button& accept = prefab::Button(offer.GetNode(), "ButtonAccept", "Đồng ý", 24, look::kGoldDeep);
    prefab::Place(accept, {-78, -42}, {140, 50});
    // The argument is the answer: 1 accepts the offer, 0 declines it.
    accept.onClick.Connect(table, [&table] { table.acceptSideBet(1); });
    ui::Button& decline = prefab::Button(offer.GetNode(), "ButtonDecline", "Từ chối", 24, look::kFeltLight);
    prefab::Place(decline, {78, -42}, {140, 50});
    decline.onClick.Connect(table, [&table] { table.acceptSideBet(0); });
    offer.GetNode().SetActive(false);
    Fill(table.sellBuyList, 13, offer.GetNode());
}

void BuildTexts(Node& canvas, XocDiaControler& table) {
    ui::Text& title = prefab::Text(canvas, "Title", "", 36, look::kCream);
    prefab::Place(title, {-520, 505}, {760, 56});
    Fill(table.xocDiaTextList, 30, title);

    ui::Image& statusPanel = prefab::Image(canvas, "Status", look::kPanel);
    prefab::Place(statusPanel, {0, 82}, {560, 48});
    statusPanel.SetCornerRadius(24);
    ui::Text& status = prefab::Text(statusPanel.GetNode(), "Text", "", 28, look::kCream);
    prefab::Stretch(status);
    statusPanel.GetNode().SetActive(false);
    Fill(table.xocDiaTextList, 1, status);

    ui::Text& count = prefab::Text(canvas, "Countdown", "", 72, look::kGold);
    prefab::Place(count, {160, 185}, {120, 90});
    count.GetNode().SetActive(false);
    Fill(table.xocDiaTextList, 2, count);

    Node& history = canvas.CreateChild("History");
    prefab::Place(history, {690, 505}, {520, 40});
    // The row places the marks without resizing them, so they keep their own size and line up
    // against the right end.
    auto& row = history.AddComponent<ui::HorizontalLayoutGroup>();
    row.SetSpacing(4);
    row.SetChildAlignment(ui::TextAnchor::MiddleRight);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    ui::Image& mark = prefab::Image(history, "Template", table.spritesList[6]);
    prefab::Place(mark, {0, 0}, {24, 24});
    mark.SetCornerRadius(12);
    mark.GetNode().SetActive(false);
    Fill(table.imgToClone, 0, mark);
    ui::Text& even = prefab::Text(canvas, "Even", "", 26, look::kCream);
    prefab::Place(even, {600, 462}, {160, 36});
    ui::Text& odd = prefab::Text(canvas, "Odd", "", 26, look::kCream);
    prefab::Place(odd, {780, 462}, {160, 36});
    Fill(table.xocDiaTextList, 3, even);
    Fill(table.xocDiaTextList, 4, odd);

    ui::Text& own = prefab::Text(canvas, "OwnBalance", "", 30, look::kGold);
    prefab::Place(own, {-640, -470}, {320, 44});
    // Entry 7 comes after the seat balances, which end at 6.
    Fill(table.balanceTextList, 7, own);
}

void BuildButtons(Node& canvas, XocDiaControler& table) {
    Node& chips = canvas.CreateChild("Chips");
    prefab::Place(chips, {-100, -450}, {640, 110});
    auto& group = chips.AddComponent<ui::ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
        ui::Image& face = prefab::Image(chips, "Chip" + std::to_string(i), kChipColors[static_cast<std::size_t>(i)]);
        prefab::Place(face, {-240.0f + 160.0f * static_cast<float>(i), 0}, {100, 100});
        face.SetCornerRadius(50);
        ui::Image& ring = prefab::Image(face.GetNode(), "Selected", look::kGold);
        prefab::Place(ring, {0, -62}, {70, 10});
        ring.SetRaycastTarget(false);
        prefab::Stretch(prefab::Text(face.GetNode(), "Text", "", 24, look::kCream));
        auto& chip = face.GetNode().AddComponent<ui::Toggle>();
        chip.SetTargetGraphic(&face);
        chip.SetGraphic(&ring);
        chip.SetGroup(&group);
        // Set without notice, or changeBet would already run while the scene is being built.
        chip.SetIsOnWithoutNotify(i == 0);
        // A chip that is switched off reports as well; only the one switched on sets the bet.
        chip.onValueChanged.Connect(table, [&table, i](bool on) {
            if (on) {
                table.changeBet(i);
            }
        });
        face.GetNode().SetActive(false);
        table.betTogList.emplace_back(chip);
    }

    Node& row = canvas.CreateChild("StateButtons");
    prefab::Place(row, {580, -450}, {700, 110});
    const std::array<std::pair<const char*, const char*>, 8> buttons = {{
        {"ButtonRebet", "Đặt lại"},
        {"ButtonUnbet", "Hủy cược"},
        {"ButtonDouble", "X2"},
        {"ButtonBuy", "Mua cửa"},
        {"ButtonSellEven", "Bán chẵn"},
        {"ButtonSellOdd", "Bán lẻ"},
        {"ButtonSellNone", "Không bán"},
        {"ButtonReady", "Bạn làm cái"},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ui::Button& button = prefab::Button(row, buttons[i].first, buttons[i].second, 30, look::kFeltLight);
        // Eight buttons share three places: 0 to 2 and 4 to 6 fill them from left to right, 3 and
        // 7 take the middle. Index 6 gets slot 2 and so x 230. Buttons that share a place must not
        // be shown together.
        const float slot = static_cast<float>(i < 3 ? i : (i == 3 ? 1 : (i == 7 ? 1 : i - 4)));
        prefab::Place(button, {-230.0f + 230.0f * slot, 0}, {210, 84});
        button.GetNode().SetActive(false);
        table.stateBtns.emplace_back(button);
    }
    const std::array<const char*, 4> actions = {{"rebet", "unbet", "betx2", "buyGate"}};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The first four buttons pass an action name to doAction, so this array has to keep the
        // order of the one above.
        table.stateBtns[i]->onClick.Connect(table,
                                            [&table, action = std::string(actions[i])] { table.doAction(action); });
    }
    // The dealer sells CHẴN, LẺ, or neither.
    for (int i = 0; i < 3; ++i) {
        // Buttons 4, 5 and 6 send 0, 1 and -1; -1 is also what soldGate holds while no gate is
        // sold.
        table.stateBtns[static_cast<std::size_t>(4 + i)]->onClick.Connect(
            table, [&table, i] { table.doSellGate(i < 2 ? i : -1); });
    }
    // The dealer's button of the pre-match countdown only tells the dealer the round is theirs: no command
    // answers it.
    table.stateBtns[7]->SetInteractable(false);
    table.colorList = {look::kFeltLight, look::kGoldDeep, kSellIdle, kSellActive};

    ui::Button& back = prefab::Button(canvas, "BackButton", "", 30, look::kPanel);
    prefab::Place(back, {-880, 480}, {110, 90});
    ui::Text& arrow = prefab::Text(back.GetNode(), "Image", "◀", 48, look::kCream);
    arrow.GetNode().Rect().SetAnchoredPosition({7.5f, -7.5f}).SetSizeDelta({90, 80});
    table.btnBackImg = arrow.GetNode();
    back.onClick.Connect(table, [&table] { table.showNoti(); });

    ui::Image& notice = prefab::Image(canvas, "Notice", look::kPanel);
    prefab::Place(notice, {0, 330}, {700, 70});
    notice.SetCornerRadius(24);
    prefab::Stretch(prefab::Text(notice.GetNode(), "Text", "", 30, look::kCream));
    notice.GetNode().SetActive(false);
    table.notiText = notice.GetNode();

    // The dimmed layer is stretched over the whole canvas with the dialog on it. Leaving is
    // decided by its two buttons, and it stays hidden until the table shows it.
    Node& confirm = canvas.CreateChild("ConfirmDialog");
    prefab::Stretch(confirm);
    prefab::Dim(confirm);
    Node& dialog = prefab::Board(confirm, {900, 420});
    prefab::BoardTitle(dialog, "Rời bàn");
    prefab::BoardButton(dialog, "ButtonOk", "Đồng ý", true, {-160, -120}).onClick.Connect(table, [&table] {
        table.Ok_panelConfirmDialog();
    });
    prefab::BoardButton(dialog, "ButtonClose", "Đóng", false, {160, -120}).onClick.Connect(table, [&table] {
        table.Close_panelConfirmDialog();
    });
    confirm.SetActive(false);
    table.panelConfirmDialog = confirm;
}

void BuildXocDiaScene(engine::SceneBuilder& scene) {
    Node& canvas = cards::BuildTableCanvas(scene, "XocDia");

    auto& table = canvas.AddComponent<XocDiaControler>();
    // The positions are fixed: result r is entry 1 + r, the lit gates are 7 and 8, the plain ones
    // 9 and 10, and the chips start at 11. The match code picks sprites by these numbers.
    table.spritesList = {"xocdia_seat_empty",  "xocdia_result_0", "xocdia_result_1",   "xocdia_result_2",
                         "xocdia_result_3",    "xocdia_result_4", "xocdia_result_now", "xocdia_gate_lit",
                         "xocdia_special_lit", "xocdia_gate",     "xocdia_special",    "xocdia_chip_1",
                         "xocdia_chip_5",      "xocdia_chip_10",  "xocdia_chip_20"};
    table.xocDiaFontLs = {"DejaVuSans-Bold", "DejaVuSans"};
    // Sized up front for the indexes that Fill uses. The lists that are appended to must start
    // empty and are not sized here, or their first widget would land behind the empty entries.
    table.xocDiaTextList.resize(31);
    table.sellBuyList.resize(20);
    table.moneyErnedTxtList.resize(14);
    table.imgToClone.resize(9);
    BuildTable(canvas, table);
    BuildSeats(canvas, table);
    BuildTexts(canvas, table);
    BuildButtons(canvas, table);
    BuildSideBets(canvas, table);
}

} // namespace

void RegisterXocDiaScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::XocDia)), BuildXocDiaScene);
}

} // namespace games::dice::xocdia
