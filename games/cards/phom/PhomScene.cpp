#include "games/cards/phom/PhomScene.h"

#include "games/cards/CardTableScreen.h"
#include "games/cards/PlayerSeats.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomHand.h"
#include "games/cards/phom/PhomRules.h"
#include "games/cards/phom/PhomUIControl.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace cards::phom {
namespace {

namespace prefab = shell::prefab;
namespace look = shell::look;
using engine::Color;
using engine::Node;
using engine::Vec2;

// View seat 0 is the own seat at the bottom left; the others follow round the table: right, top, left.
constexpr std::array<Vec2, PhomController::kSeats> kSeatAt = {{{-780, -330}, {790, 40}, {0, 330}, {-790, 40}}};
constexpr std::array<Vec2, PhomController::kSeats> kHandAt = {{{-120, -420}, {600, 40}, {230, 330}, {-600, 40}}};
// The templates of the rows: the discard rows of seats 0 and 1 grow leftwards, of 2 and 3 rightwards; the meld
// rows of seats 0 and 2 grow rightwards, of the side seats upwards.
constexpr std::array<Vec2, PhomController::kSeats> kDiscardAt = {{{260, -140}, {420, -150}, {-260, 150}, {-420, -150}}};
constexpr std::array<Vec2, PhomController::kSeats> kMeldAt = {{{-520, -140}, {420, 100}, {-160, 200}, {-420, 100}}};
constexpr Vec2 kRowCard = {80, 112};
constexpr engine::Vec3 kOwnPointAt = {250, 60, 0};

// A row of cards on the table: a node whose first child is the inactive template the copies are made of. Rows
// along x hold their cards by the left edge (a discard row of seats 0 and 1 starts at x = 260 and grows
// leftwards); the side seats' meld columns are centred on their template.
Node& BuildRow(Node& parent, const std::string& name, Vec2 at, bool column, float startX) {
    Node& row = parent.CreateChild(name);
    prefab::Place(row, at, column ? kRowCard : Vec2{340, kRowCard.y});
    ui::Image& card = prefab::Image(row, "Card", "card_back");
    if (column) {
        card.GetNode().Rect().SetSizeDelta(kRowCard);
    } else {
        card.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta(kRowCard);
        card.GetNode().Rect().SetAnchoredPosition({startX, 0});
    }
    card.GetNode().SetActive(false);
    return card.GetNode();
}

void BuildTable(Node& canvas, PhomUIControl& screen) {
    Node& rows = canvas.CreateChild("Rows");
    prefab::Stretch(rows);
    for (int seat = 0; seat < PhomController::kSeats; ++seat) {
        const bool side = seat == 1 || seat == 3;
        screen.fireCardArr.emplace_back(
            BuildRow(rows, "Discards" + std::to_string(seat), kDiscardAt[seat], false, seat < 2 ? 260.0f : 0.0f));
        screen.eatenCardArr.emplace_back(BuildRow(rows, "Melds" + std::to_string(seat), kMeldAt[seat], side, 0));
    }
    ui::Image& deck = prefab::Image(canvas, "Deck", kCardBackColor);
    prefab::Place(deck, {0, 0}, {110, 154});
    deck.SetCornerRadius(10);
    deck.GetNode().SetActive(false);
    screen.backCard = deck;
}

// The own hand's card template lies in the hand; the other seats show a face-down hand.
void BuildHands(Node& canvas, PhomUIControl& screen) {
    Node& hands = canvas.CreateChild("Hands");
    prefab::Stretch(hands);
    Node& own = hands.CreateChild("Hand0");
    prefab::Place(own, kHandAt[0], {1000, 180});
    ui::Image& card = prefab::Image(own, "Card", "card_back");
    card.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({120, 170});
    card.GetNode().SetActive(false);
    screen.playerHandCardArr.emplace_back(card.GetNode());
    for (int seat = 1; seat < PhomController::kSeats; ++seat) {
        ui::Image& back = prefab::Image(hands, "Hand" + std::to_string(seat), kCardBackColor);
        prefab::Place(back, kHandAt[seat], {96, 136});
        back.SetCornerRadius(10);
        back.GetNode().SetActive(false);
        screen.playerHandCardArr.emplace_back(back.GetNode());
    }
}

void BuildTexts(Node& canvas, PhomUIControl& screen) {
    ui::Text& count = prefab::Text(canvas, "CountDown", "", 120, look::kGold);
    prefab::Place(count, {0, 60}, {900, 200});
    count.GetNode().SetActive(false);
    screen.countDownTxt = count;

    screen.attText = BuildBanner(canvas);
}

void BuildButtons(Node& canvas, PhomController& controller, PhomUIControl& screen) {
    // Index = the controller's button index; buttons 3 to 5 share the state "drop", 0 and 1 the state "eat".
    constexpr std::array<StateButtonLook, PhomController::kStateButtons> kButtons = {{
        {"ButtonEat", "Ăn", "eat", -120},
        {"ButtonTake", "Bốc", "take", 120},
        {"ButtonRemove", "Đánh", "remove", 120},
        {"ButtonDrop", "Hạ", "drop", -250},
        {"ButtonDrop2", "Hạ bài chọn", "drop2", 0},
        {"ButtonSend", "Gửi", "send", 250},
    }};
    BuildStateButtons(
        canvas, {430, -250}, {1000, 110}, kButtons, 36, 2, controller,
        [&controller](const std::string& action) { controller.stateBtnActions(action); }, controller.stateBtns);
    screen.blockObject = BuildTouchBlocker(canvas, "Blocker");
    screen.preventFromClickObj = BuildTouchBlocker(canvas, "HandBlocker");
}

void BuildPhomScene(engine::SceneBuilder& scene) {
    Node& canvas = BuildTableCanvas(scene, "Phom");

    auto& screen = canvas.AddComponent<PhomUIControl>();
    // The card views come before the controller, which finds them when it is made.
    AddPhomCardViews(canvas);
    auto& controller = canvas.AddComponent<PhomController>();
    controller.phomFontList = {"DejaVuSans", "DejaVuSans-Bold"};
    controller.seats = BuildPlayerSeats(canvas, controller, kSeatAt, kOwnPointAt);
    BuildTable(canvas, screen);
    BuildHands(canvas, screen);
    BuildTexts(canvas, screen);
    BuildButtons(canvas, controller, screen);
    BuildTableFrame(canvas, screen, "Luật chơi Phỏm", kPhomRules);
}

} // namespace

void RegisterPhomScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::Phom)), BuildPhomScene);
}

} // namespace cards::phom
