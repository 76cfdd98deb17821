/*
 * Builds the table's node tree in code and registers the builder under the scene's name. The
 * builders share one TienLenUIControl and fill its arrays, mostly indexed by view seat, which the
 * card views read later. The controller receives the seats and the state buttons. Order matters:
 * components are added before the builders that use them, and the hands before the texts, which
 * overwrite an entry the hands reserve. Much of what is built starts inactive and waits to be
 * shown during play.
 */
#include "games/cards/tienlen/TienLenScene.h"

#include "games/cards/CardTableScreen.h"
#include "games/cards/PlayerSeats.h"
#include "games/cards/tienlen/TienLenController.h"
#include "games/cards/tienlen/TienLenHand.h"
#include "games/cards/tienlen/TienLenRules.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "games/cards/tienlen/TimeLeapControll.h"
#include "games/cards/tienlen/VuaBaiDepPrefab.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <memory>
#include <string>

namespace cards::tienlen {
namespace {

namespace prefab = shell::prefab;
namespace look = shell::look;
using engine::Color;
using engine::Node;
using engine::Vec2;

// View seat 0 is the own seat at the bottom; the others follow round the table: right, top, left.
constexpr std::array<Vec2, TienLenController::kSeats> kSeatAt = {{{-560, -330}, {790, -110}, {0, 290}, {-790, -110}}};
// The face-down hands of the other seats, beside their seat widgets, and where their hands are revealed.
constexpr std::array<Vec2, TienLenController::kSeats> kHandAt = {{{150, -420}, {570, -110}, {230, 290}, {-570, -110}}};
// For the other seats this lies nearer the middle than the face-down hand: the right seat goes
// from x = 570 to 420, the top one from y = 290 to 170.
constexpr std::array<Vec2, TienLenController::kSeats> kRevealAt = {{{0, -230}, {420, -110}, {0, 170}, {-420, -110}}};
// The own seat stands low: its result slides down beside the avatar rather than below the screen's edge.
constexpr engine::Vec3 kOwnPointAt = {250, 60, 0};

void BuildSeats(Node& canvas, TienLenController& controller) {
    auto seats = BuildPlayerSeats(canvas, controller, kSeatAt, kOwnPointAt);
    for (const auto& widget : seats->playerInGameArr) {
        widget->timeLeapObj->GetNode().AddComponent<TimeLeapControll>();
    }
    // Ownership passes to the controller last, because the local pointer is empty after the move
    // and the loop above still needs it.
    controller.seats = std::move(seats);
}

// The own hand's card template lies in the hand; the other seats show a face-down hand with a card count.
void BuildHands(Node& canvas, TienLenUIControl& screen) {
    Node& hands = canvas.CreateChild("Hands");
    prefab::Stretch(hands);
    Node& own = hands.CreateChild("Hand0");
    prefab::Place(own, kHandAt[0], {1200, 180});
    ui::Image& card = prefab::Image(own, "Card", "card_back");
    // Anchor and pivot are both at the middle of the left edge, so an anchored position of {0, 0}
    // puts a card flush with the hand's left end. The deal's row of cards starts from there.
    card.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({120, 170});
    card.GetNode().SetActive(false);
    // Must be the first entry: the own hand copies entry 0 and takes its parent, Hand0, as the
    // node that holds the dealt cards.
    screen.playerHandCardArr.emplace_back(card.GetNode());
    screen.countDownTextArr.emplace_back(); // entry 0 is the countdown, made below

    // Starts at 1 because the own seat has already filled entry 0 of both arrays. Each pass adds
    // one entry to each, which keeps index and view seat equal.
    for (int seat = 1; seat < TienLenController::kSeats; ++seat) {
        ui::Image& back = prefab::Image(hands, "Hand" + std::to_string(seat), kCardBackColor);
        prefab::Place(back, kHandAt[seat], {96, 136});
        back.SetCornerRadius(10);
        ui::Image& badge = prefab::Image(back.GetNode(), "CardCount", kBadgeColor);
        prefab::Place(badge, {0, 0}, {72, 56});
        badge.SetCornerRadius(20);
        ui::Text& count = prefab::Text(badge.GetNode(), "Text", "13", 34, look::kGold);
        prefab::Stretch(count);
        // The badge is hidden separately from the card back it lies on, so both must be activated
        // before the count can be seen.
        badge.GetNode().SetActive(false);
        back.GetNode().SetActive(false);
        screen.playerHandCardArr.emplace_back(back.GetNode());
        screen.countDownTextArr.emplace_back(count);
    }

    Node& reveals = canvas.CreateChild("Reveals");
    prefab::Stretch(reveals);
    for (int seat = 0; seat < TienLenController::kSeats; ++seat) {
        Node& at = reveals.CreateChild("Reveal" + std::to_string(seat));
        // The node serves as a point to spread cards around, so its size need not fit a card.
        prefab::Place(at, kRevealAt[seat], {10, 10});
        screen.showCardPosArr.emplace_back(at);
    }
}

// The middle of the table: where a set lands (and the played-card template), the current set and earlier sets.
void BuildTable(Node& canvas, TienLenUIControl& screen) {
    Node& table = canvas.CreateChild("Table");
    prefab::Place(table, {0, -60}, {900, 300});
    Node& older = table.CreateChild("OlderSets");
    prefab::Stretch(older);
    Node& current = table.CreateChild("CurrentSet");
    prefab::Stretch(current);
    ui::Image& landing = prefab::Image(table, "Landing", "card_back");
    // Same size as a hand card, so a played card matches it before shrinking. Played cards move
    // under this node's parent and spread from its anchored position.
    prefab::Place(landing, {0, 0}, {120, 170});
    landing.GetNode().SetActive(false);
    Node& currentAnchor = current.CreateChild("Anchor");
    Node& olderAnchor = older.CreateChild("Anchor");
    // The order is fixed: landing place, current set, earlier sets. Users of the array tell them
    // apart by index alone.
    screen.fireCardArr = {landing.GetNode(), currentAnchor, olderAnchor};

    ui::Image& deck = prefab::Image(canvas, "Deck", kCardBackColor);
    // Same centre as the table node. The hand shows this card back while it deals and hides it
    // afterwards.
    prefab::Place(deck, {0, -60}, {120, 170});
    deck.SetCornerRadius(10);
    deck.GetNode().SetActive(false);
    screen.backCardImg = deck;
    ui::Image& flash = prefab::Image(table, "Flash", Color::Rgba8(255, 246, 200, 160));
    prefab::Place(flash, {0, 0}, {300, 200});
    // The flash covers more than a card, so it must not catch touches meant for what lies under
    // it.
    flash.SetRaycastTarget(false);
    flash.GetNode().SetActive(false);
    screen.fxImg = flash;
}

void BuildTexts(Node& canvas, TienLenUIControl& screen) {
    Node& countdown = canvas.CreateChild("CountDown");
    prefab::Place(countdown, {0, 60}, {900, 200});
    ui::Text& count = prefab::Text(countdown, "Text", "", 120, look::kGold);
    prefab::Stretch(count);
    count.GetNode().SetActive(false);
    countdown.SetActive(false);
    // Fills the empty entry that BuildHands added first; without that earlier call, index 0 would
    // be out of range.
    screen.countDownTextArr[0] = count;

    screen.attText = BuildBanner(canvas);

    Node& wins = canvas.CreateChild("WhiteWins");
    prefab::Stretch(wins);
    for (int seat = 0; seat < TienLenController::kSeats; ++seat) {
        ui::Text& win = prefab::Text(wins, "WhiteWin" + std::to_string(seat), "", 36, look::kGold);
        // Each label is centred 200 units above its seat: the own seat at {-560, -330} gets its
        // label at {-560, -130}.
        prefab::Place(win, kSeatAt[seat] + Vec2{0, 200}, {420, 60});
        win.GetNode().SetActive(false);
        screen.whiteWinTextArr.emplace_back(win);
    }
}

void BuildButtons(Node& canvas, TienLenController& controller, TienLenUIControl& screen) {
    // The third text is the action passed to stateBtnsAction, so it must match what the controller
    // tests for. The order also matters, since the controller addresses stateBtns by index.
    constexpr std::array<StateButtonLook, 3> kButtons = {{
        {"ButtonUnselect", "Bỏ chọn", "unselect", -250},
        {"ButtonFire", "Đánh", "fire", 0},
        {"ButtonPass", "Bỏ lượt", "pass", 250},
    }};
    // The row stands clear of a raised card's top.
    BuildStateButtons(
        canvas, {290, -210}, {760, 110}, kButtons, 40, 1, controller,
        [&controller](const std::string& action) { controller.stateBtnsAction(action); }, controller.stateBtns);
    // The hand reaches this node through Blocker() to hold off touches while cards move.
    screen.blockObject = BuildTouchBlocker(canvas, "Blocker");
}

void BuildTienLenScene(engine::SceneBuilder& scene) {
    Node& canvas = BuildTableCanvas(scene, "TLMN");

    // Added to the canvas first, as the builders below write into it and the card views, one node
    // down, find it through their parents.
    auto& screen = canvas.AddComponent<TienLenUIControl>();
    // The card views come before the controller, which listens to the hand when it is made.
    AddTienLenCardViews(canvas);
    auto& controller = canvas.AddComponent<TienLenController>();
    controller.tlmnFontList = {"DejaVuSans", "DejaVuSans-Bold"};
    BuildSeats(canvas, controller);
    BuildTable(canvas, screen);
    BuildHands(canvas, screen);
    BuildTexts(canvas, screen);
    BuildButtons(canvas, controller, screen);
    BuildVuaBaiDep(canvas);
    BuildTableFrame(canvas, screen, "Luật chơi Tiến Lên Miền Nam", kTienLenRules);
}

} // namespace

// Passes the builder as a function; the table itself is not built here.
void RegisterTienLenScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::TLMN)), BuildTienLenScene);
}

} // namespace cards::tienlen
