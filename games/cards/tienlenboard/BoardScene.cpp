/*
 * Builds the board's widget tree in code and hands the widgets to BoardManager, which then works
 * with its own fields instead of searching the scene. BuildBoardScene adds the components to the
 * canvas, sets the sprite and font names and runs one build function per area of the screen. The
 * names must be set first, because avatars and cards take their sprites from them while being
 * built. The lists are filled by appending, so the order of creation is the index that the board
 * later uses as view seat, hand slot or button number. Clicks lead straight back into the board's
 * public methods.
 */
#include "games/cards/tienlenboard/BoardScene.h"

#include "casino/BuildSettings.h"
#include "games/cards/CardTableScreen.h"
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/CardControl.h"
#include "games/cards/tienlenboard/PlayerManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace cards::tienlenboard {
namespace {

namespace prefab = shell::prefab;
namespace look = shell::look;
using engine::Color;
using engine::Node;
using engine::Vec2;

// View seat 0 is the own seat at the bottom left; then right, top and left round the table.
constexpr std::array<Vec2, BoardManager::kSeats> kSeatAt = {{{-830, -300}, {760, 40}, {0, 330}, {-760, 40}}};
// Entry 0 is a placeholder that keeps the index equal to the view seat; BuildBacks starts at seat
// 1.
constexpr std::array<Vec2, BoardManager::kSeats> kBackAt = {{{0, 0}, {600, 40}, {180, 330}, {-600, 40}}};

// Builds one node per view seat and appends one entry to each of nine board lists at the end of
// every round. The lists must grow together: a skipped append would shift the later seats of that
// list against the others.
void BuildSeats(Node& canvas, BoardManager& board) {
    Node& row = canvas.CreateChild("Seats");
    prefab::Stretch(row);
    for (int seat = 0; seat < BoardManager::kSeats; ++seat) {
        Node& node = row.CreateChild("Seat" + std::to_string(seat));
        prefab::Place(node, kSeatAt[seat], {200, 260});
        // The ring shares its centre with the avatar and is 16 units larger, which leaves a rim of
        // 8 units visible around it. The corner radius of 88 is half its size and makes it a
        // circle.
        ui::Image& ring = prefab::Image(node, "TimeLeap", look::kGold);
        prefab::Place(ring, {0, 30}, {176, 176});
        // A radial fill lets the ring show a part of the full circle, which is what a running turn
        // needs.
        ring.SetType(ui::ImageType::Filled);
        ring.SetFillMethod(ui::FillMethod::Radial360);
        ring.SetCornerRadius(88);
        ring.GetNode().SetActive(false);
        // The seat starts out with the picture of an empty seat, and a tap on it leads to the
        // invitation until a player is recorded there.
        ui::Image& avatar = prefab::Image(node, "Avatar", board.addPlayerIcon);
        prefab::Place(avatar, {0, 30}, {160, 160});
        auto& click = avatar.GetNode().AddComponent<ui::Button>();
        // The seat number is captured by value because the loop variable is gone by the time of a
        // click; the board is captured by reference and outlives the building.
        click.onClick.Connect(board, [&board, seat] { board.showPlayerInfo(seat); });
        Node& info = node.CreateChild("Info");
        prefab::Place(info, {0, -95}, {200, 70});
        prefab::Image(info, "Back", kBadgeColor).SetCornerRadius(12);
        prefab::Stretch(info.Get("Back"));
        ui::Text& name = prefab::Text(info, "Name", "", 26, look::kCream);
        prefab::Place(name, {0, 16}, {196, 34});
        ui::Text& balance = prefab::Text(info, "Balance", "", 24, look::kGold);
        prefab::Place(balance, {0, -16}, {196, 32});
        info.SetActive(false);
        ui::Text& owner = prefab::Text(node, "Owner", "★", 40, look::kGold);
        prefab::Place(owner, {-80, 100}, {50, 50});
        owner.GetNode().SetActive(false);
        ui::Text& result = prefab::Text(node, "Result", "", 34, look::kGold);
        prefab::Place(result, {0, 170}, {300, 90});
        result.GetNode().SetActive(false);
        Node& bubble = node.CreateChild("Chat");
        prefab::Place(bubble, {0, 150}, {300, 60});
        prefab::Stretch(prefab::Image(bubble, "Back", look::kPanel));
        prefab::Stretch(prefab::Text(bubble, "Text", "", 24, look::kCream));
        bubble.SetActive(false);
        ui::Image& emoji = prefab::Image(node, "Emoji");
        // The emoji sits at the same spot as the chat bubble, above the avatar.
        prefab::Place(emoji, {0, 150}, {90, 90});
        emoji.GetNode().SetActive(false);

        board.playerAvatarList.emplace_back(avatar);
        board.infoObjectList.emplace_back(info);
        board.nickNameTextList.emplace_back(name);
        board.balanceTextList.emplace_back(balance);
        board.ownerList.emplace_back(owner.GetNode());
        board.timeLeapList.emplace_back(ring);
        board.moneyEarnedText.emplace_back(result);
        board.chatPanels.emplace_back(bubble);
        board.chatImoIco.emplace_back(emoji);
    }
}

// The face-down hands of the other seats with their counts, and the one a watching player sees at the bottom.
void BuildBacks(Node& canvas, BoardManager& board) {
    Node& backs = canvas.CreateChild("BackCards");
    prefab::Stretch(backs);
    // Starting at 1 puts view seat 1 at index 0 of both lists, which is why OnMove reads the count
    // at view - 1.
    for (int seat = 1; seat < BoardManager::kSeats; ++seat) {
        ui::Image& back = prefab::Image(backs, "Back" + std::to_string(seat), kCardBackColor);
        prefab::Place(back, kBackAt[seat], {96, 136});
        back.SetCornerRadius(10);
        ui::Text& count = prefab::Text(back.GetNode(), "Count", "", 40, look::kGold);
        prefab::Stretch(count);
        back.GetNode().SetActive(false);
        board.backCards.emplace_back(back.GetNode());
        board.cardCountList.emplace_back(count);
    }
    Node& watched = canvas.CreateChild("Player0Cards");
    prefab::Place(watched, {0, -400}, {1400, 140});
    for (int i = 0; i < 13; ++i) {
        ui::Image& card = prefab::Image(watched, "Card" + std::to_string(i), kCardBackColor);
        // The thirteen cards are centred on the parent: x runs from -540 to -540 + 90 * 12 = 540,
        // with gaps of 4 units between cards 86 wide.
        prefab::Place(card, {-540.0f + 90.0f * static_cast<float>(i), 0}, {86, 124});
        card.SetCornerRadius(8);
        card.GetNode().SetActive(false);
        board.player0CardList.emplace_back(card.GetNode());
    }
}

// The own hand: thirteen views in one parent at the bottom, each with its touch control and highlight.
void BuildHand(Node& canvas, BoardManager& board) {
    Node& hand = canvas.CreateChild("MyCards");
    // The width follows from the slots: the last card's centre is at SlotX(12) = 64 + 108 * 12 =
    // 1360, so its right edge at 1424 still fits into 1430. A change to the slot step or the card
    // width has to be carried over here.
    prefab::Place(hand, {60, -380}, {1430, BoardManager::kCardSize.y});
    for (int i = 0; i < 13; ++i) {
        ui::Image& face = prefab::Image(hand, "Card" + std::to_string(i), board.back);
        // Anchored to the parent's top left corner with the pivot in the middle, a card takes
        // SlotX as the x of its centre, measured from the left edge. Slot 0 covers 0 to 128 and
        // slot 1 starts at 108, so neighbours overlap by 20 units.
        face.GetNode().Rect().SetAnchors({0, 1}, {0, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta(BoardManager::kCardSize);
        face.GetNode().Rect().SetAnchoredPosition({BoardManager::SlotX(i), CardControl::kRestY});
        ui::Image& border = prefab::Image(face.GetNode(), "Border", Color::Rgba8(255, 220, 90, 90));
        prefab::Stretch(border);
        // The border covers the whole face; as a raycast target it would take the touches meant
        // for the card's control.
        border.SetRaycastTarget(false);
        border.GetNode().SetActive(false);
        auto& control = face.GetNode().AddComponent<CardControl>();
        control.border = border.GetNode();
        face.GetNode().SetActive(false);
        // The list follows the order of the parent's children, which the board relies on when it
        // moves a card to another index.
        board.myCardList.emplace_back(face.GetNode());
    }
}

// The middle of the table: the layers of the plays, the carrier of a play in flight, the landing flash, where
// each seat's cards are revealed, and the templates of the cards and coins made at run time.
void BuildTable(Node& canvas, BoardManager& board) {
    Node& table = canvas.CreateChild("Table");
    prefab::Stretch(table);
    // The template stays inactive, so it is not seen itself; the board makes its table cards from
    // it.
    ui::Image& model = prefab::Image(table, "CardTemplate", board.back);
    prefab::Place(model, {0, 0}, {100, 140});
    model.SetCornerRadius(8);
    model.GetNode().SetActive(false);
    board.cardToInstantiate = model.GetNode();
    // Both layers lie at the same point, so a play keeps its place when it passes from one to the
    // other. The names are looked up again below and must match there.
    for (const char* name : {"OlderPlays", "LastPlay"}) {
        Node& layer = table.CreateChild(name);
        prefab::Place(layer, {0, 40}, {10, 10});
    }
    // Two nested nodes carry a play in flight: the cards hang under the carrier while its parent
    // moves, so their positions within the carrier stay untouched.
    Node& flight = table.CreateChild("Flight");
    prefab::Place(flight, {0, 0}, {10, 10});
    Node& carrier = flight.CreateChild("Carrier");
    prefab::Place(carrier, {0, 0}, {10, 10});
    Node& further = table.CreateChild("FurtherLayer");
    prefab::Place(further, {0, 40}, {10, 10});
    // The indices have fixed meanings: 0 the carrier, 1 the older plays, 2 the further layer. The
    // latest play has its own field, cardLine0.
    board.cardLine = {carrier, table.Get("OlderPlays"), further};
    board.cardLine0 = table.Get("LastPlay");
    ui::Image& flash = prefab::Image(table, "CardFx", Color::Rgba8(255, 246, 200, 160));
    prefab::Place(flash, {0, -20}, {360, 220});
    // The flash lies over the middle of the table and must not catch touches while it shows.
    flash.SetRaycastTarget(false);
    flash.GetNode().SetActive(false);
    board.cardFx = flash;
    // Indexed by view seat like kSeatAt, but nearer to the middle, so revealed hands lie in front
    // of their seats.
    constexpr std::array<Vec2, BoardManager::kSeats> kRevealAt = {{{60, -200}, {520, 40}, {60, 250}, {-520, 40}}};
    for (int seat = 0; seat < BoardManager::kSeats; ++seat) {
        Node& at = table.CreateChild("Reveal" + std::to_string(seat));
        prefab::Place(at, kRevealAt[seat], {10, 10});
        board.showPlayerCardList.emplace_back(at);
    }
    board.winLoseColor = {Color::White(), Color::Rgba8(235, 235, 235)};
    Node& coins = canvas.CreateChild("Coins");
    prefab::Stretch(coins);
    ui::Image& coin = prefab::Image(coins, "Coin", look::kGold);
    prefab::Place(coin, {0, 0}, {40, 40});
    // Half the size of 40 as corner radius makes the coin round. Like the card above, it is an
    // inactive template.
    coin.SetCornerRadius(20);
    coin.SetRaycastTarget(false);
    coin.GetNode().SetActive(false);
    board.coin = coin.GetNode();
}

// The title stays active because an empty text shows nothing. The countdown, the banner and the
// notice start hidden and are switched on when there is something to say.
void BuildTexts(Node& canvas, BoardManager& board) {
    ui::Text& title = prefab::Text(canvas, "Title", "", 40, look::kCream);
    prefab::Place(title, {0, 505}, {1200, 60});
    board.tableTitleText = title;
    ui::Text& countdown = prefab::Text(canvas, "CountDown", "", 120, look::kGold);
    prefab::Place(countdown, {0, 60}, {900, 200});
    countdown.GetNode().SetActive(false);
    board.countDownText = countdown;
    ui::Text& banner = prefab::Text(canvas, "PlayerAtt", "", 72, look::kGold);
    prefab::Place(banner, {0, 160}, {1200, 90});
    banner.GetNode().SetActive(false);
    board.playerAtt = banner;
    Node& notice = canvas.CreateChild("Notice");
    prefab::Place(notice, {0, 200}, {700, 80});
    prefab::Stretch(prefab::Image(notice, "Back", kBadgeColor));
    // The notice needs this text child, since the board's field holds the surrounding node and not
    // the text.
    prefab::Stretch(prefab::Text(notice, "Text", "", 30, look::kCream));
    notice.SetActive(false);
    board.notiText = notice;
}

void BuildButtons(Node& canvas, BoardManager& board) {
    Node& row = canvas.CreateChild("PlayButtons");
    prefab::Place(row, {420, -200}, {760, 110});
    // The order is a contract with the board: entries 1 and 2 are the buttons shown for the own
    // turn, so a new button must not be put before them.
    const std::array<const char*, 3> names = {"ButtonSort", "ButtonFire", "ButtonPass"};
    const std::array<const char*, 3> labels = {"Xếp bài", "Đánh", "Bỏ lượt"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        ui::Button& button = prefab::Button(row, names[i], labels[i], 40, i == 1 ? look::kGoldDeep : look::kFeltLight);
        // The centres fall at -250, 0 and 250; with a width of 230 this leaves gaps of 20 units.
        prefab::Place(button, {-250.0f + 250.0f * static_cast<float>(i), 0}, {230, 88});
        board.playerButtonList.emplace_back(button);
    }
    board.playerButtonList[0]->onClick.Connect(board, [&board] { board.sortCard(); });
    board.playerButtonList[1]->onClick.Connect(board, [&board] { board.FireCard(); });
    board.playerButtonList[2]->onClick.Connect(board, [&board] { board.PassTurn(); });
    // Playing and passing are hidden until the own turn, while sorting the hand stays available
    // from the start.
    board.playerButtonList[1]->GetNode().SetActive(false);
    board.playerButtonList[2]->GetNode().SetActive(false);

    ui::Button& back = prefab::Button(canvas, "BackButton", "", 30, look::kPanel);
    prefab::Place(back, {-880, 480}, {110, 90});
    ui::Text& arrow = prefab::Text(back.GetNode(), "Arrow", "◀", 48, look::kCream);
    prefab::Stretch(arrow);
    back.onClick.Connect(board, [&board] { board.showNoti(); });
    // The board gets the arrow, not the button, so a change to the image leaves the button's own
    // area and click as they are.
    board.btnBackImg = arrow.GetNode();

    const std::array<const char*, 3> frame = {"ButtonChat", "ButtonSetting", "ButtonGuide"};
    const std::array<const char*, 3> frameLabels = {"Chat", "Cài đặt", "Luật"};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        ui::Button& button = prefab::Button(canvas, frame[i], frameLabels[i], 28, look::kPanel);
        // The three centres are 630, 760 and 890, which leaves 10 units between buttons 120 wide.
        prefab::Place(button, {630.0f + 130.0f * static_cast<float>(i), 480}, {120, 80});
        if (i == 0) {
            button.onClick.Connect(board, [&board] { board.showChatBox(); });
        } else if (i == 1) {
            button.onClick.Connect(board, [&board] { board.openSettingPanel(); });
        } else {
            button.onClick.Connect(board, [&board] { board.openHelpPanel(true); });
        }
    }

    // The panel covers the whole canvas with a dimmed ground and holds the smaller board in its
    // middle. Its close button and the rules button call the same method with opposite flags.
    Node& help = canvas.CreateChild("HelpPanel");
    prefab::Stretch(help);
    prefab::Dim(help);
    Node& helpBoard = prefab::Board(help, {1100, 700});
    prefab::BoardTitle(helpBoard, "Luật chơi Tiến Lên");
    prefab::BoardCloseButton(helpBoard).onClick.Connect(board, [&board] { board.openHelpPanel(false); });
    help.SetActive(false);
    board.helpPanel = help;
    Node& invite = canvas.CreateChild("InvitePanel");
    // The panel starts below the middle by 960 units, exactly where openInvitePanel(false) slides
    // it, so the first state and the closed state are the same.
    prefab::Place(invite, {0, -960}, {1100, 700});
    invite.SetActive(false);
    board.invitePanel = invite;
}

// The sprite names have to precede the builders: BuildSeats reads addPlayerIcon, BuildTable and
// BuildHand read back. Set later, the widgets would already have been made with empty names.
void BuildBoardScene(engine::SceneBuilder& scene) {
    Node& canvas = BuildTableCanvas(scene, kBoardSceneName);
    canvas.AddComponent<PlayerManager>();
    auto& board = canvas.AddComponent<BoardManager>();
    board.addPlayerIcon = "ico_add_player";
    board.back = "card_back";
    // The order matters: OnGameOver takes entry 1 for a win and entry 0 for a loss or a draw.
    board.fontList = {"DejaVuSans", "DejaVuSans-Bold"};
    board.tablePassword = casino::build::kBoardTablePassword;
    BuildSeats(canvas, board);
    BuildTable(canvas, board);
    BuildBacks(canvas, board);
    BuildHand(canvas, board);
    BuildTexts(canvas, board);
    BuildButtons(canvas, board);
}

} // namespace

// Nothing is built here; the builder is only stored under the scene's name, so this must run
// before that scene is asked for.
void RegisterBoardScene() {
    engine::SceneManager::Register(std::string(kBoardSceneName), BuildBoardScene);
}

} // namespace cards::tienlenboard
