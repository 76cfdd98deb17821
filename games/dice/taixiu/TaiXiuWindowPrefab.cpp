/*
 * Builds the whole window as a tree of nodes and wires it to its two controllers.
 * BuildTaiXiuWindow makes the root, the popup and the board, adds TXControl and sizes its lists;
 * the Build functions then create the parts and store references to them in TXControl by fixed
 * positions. Buttons call back into TXControl or the popup. Parts that belong to one phase are
 * created hidden and left for the controller to show. Siblings built later lie over earlier ones,
 * so the order of the calls is also the order of the layers.
 */
#include "games/dice/taixiu/TaiXiuWindowPrefab.h"

#include "games/dice/DiceWindowFrame.h"
#include "games/dice/taixiu/BowlDragControl.h"
#include "games/dice/taixiu/DiceShakeAnimation.h"
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuGates.h"
#include "games/dice/taixiu/TaiXiuLook.h"
#include "games/dice/taixiu/TaiXiuPictures.h"
#include "lobby/social/ChatControl.h"
#include "lobby/social/ChatControlPrefab.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace games::dice {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace look = taixiu::look;

// The gates are centred 390 to either side and are 336 wide, so their inner edges lie at 222. The
// plate reaches 170 from the centre, which leaves 52 free on each side.
constexpr float kGateX = 390;
constexpr float kContentY = 25;
constexpr float kPlate = 340;
constexpr float kDie = 96;

// The upper dice are 116 apart and 96 wide, which leaves 20 between them. The tumbling and the
// resting dice share these places, so the switch from one set to the other does not move them. The
// tilts apply to the resting dice only.
constexpr Vec2 kDicePlaces[] = {{-58, 40}, {58, 40}, {0, -60}};
constexpr float kDiceTilts[] = {-8, 10, 4};

// Stores the label at its position in txts and returns it. The list is not grown here, so it must
// already be long enough for the position.
ui::Text& Connect(ui::Text& text, TXControl& tx, int position) {
    tx.txts[static_cast<std::size_t>(position)] = text;
    return text;
}

// The code tells OpenVirtualKeyBoard what the keyboard is opened for. It is captured by value,
// while tx is captured by reference.
void KeyButton(ui::Button& button, TXControl& tx, int code) {
    button.onClick.Connect(tx, [&tx, code] { tx.OpenVirtualKeyBoard(code); });
}

// The felt of the table inside the board's frame, under the title.
void PersonIcon(Node& parent, Vec2 at) {
    // The head spans 1 to 17 above the given point and the body 16 below it up to the point
    // itself, so a gap of 1 keeps the two apart.
    look::Disc(parent, "Head", look::kMuted, {at.x, at.y + 9}, 16);
    look::Shape(parent, "Body", look::kMuted, {at.x, at.y - 8}, {26, 16}, 8);
}

// The gate's number serves as an index: it selects the entry of gateObjArr and is added to the
// base position of each kind of text. The positions of the two gates within one kind must
// therefore stay next to each other, in the order of the gates' numbers.
void BuildGate(Node& board, TXControl& tx, int gate) {
    const bool tai = gate == taixiu::kTai;
    const float x = tai ? -kGateX : kGateX;
    Color deep = tai ? look::kTaiDeep : look::kXiuDeep;
    Node& frame =
        look::Shape(board, tai ? "GateTai" : "GateXiu", look::kGold, {x, kContentY}, {336, 426}, 30).GetNode();
    // The fill is 6 smaller than the gold shape in both directions, which leaves a rim 3 wide. Its
    // corner radius is 3 smaller too, 27 against 30, so that the rim keeps its width round the
    // corners.
    look::Shape(frame, "Fill", deep, {0, 0}, {330, 420}, 27);

    // Glow, face and label hang on one node, so the controller can treat the emblem as one object
    // through gateObjArr.
    Node& emblem = frame.CreateChild("Emblem");
    shell::prefab::Place(emblem, {0, 112}, {180, 180});
    look::Disc(emblem, "Glow", look::kGold.WithAlpha(0.35f), {0, 0}, 176);
    look::Disc(emblem, "Face", tai ? look::kTaiRed : look::kXiuSilver, {0, 0}, 156);
    look::Label(emblem, "Label", tai ? "TÀI" : "XỈU", 60, tai ? look::kCream : look::kXiuDeep, {0, 2}, {170, 80}, true);
    tx.gateObjArr[static_cast<std::size_t>(gate)] = emblem;

    Connect(look::Label(frame, "Pot", "0", 44, look::kGoldLight, {0, -4}, {310, 58}, true), tx,
            TXControl::kPotText + gate);
    Node& players = frame.CreateChild("Players");
    shell::prefab::Place(players, {0, -48}, {300, 40});
    PersonIcon(players, {-40, 0});
    // The box is 120 wide around 44, so it starts at -16. Left alignment keeps the first digit
    // beside the icon while a longer number grows to the right.
    ui::Text& count = look::Label(players, "Count", "0", 30, look::kMuted, {44, 0}, {120, 40});
    count.SetAlignment(ui::TextAnchor::MiddleLeft);
    Connect(count, tx, TXControl::kPlayersText + gate);

    look::Label(frame, "OwnBetTitle", "Cược của bạn", 24, look::kMuted, {0, -86}, {300, 32});
    Connect(look::Label(frame, "OwnBet", "0", 34, look::kCream, {0, -116}, {300, 44}, true), tx,
            TXControl::kOwnBetText + gate);

    ui::Button& bet =
        look::Capsule(frame, "ButtonBet", std::string(TXControl::kNoEntryText), look::kGold, {0, -164}, {280, 60}, 30);
    // The capsule's caption is its child named "Text". It doubles as the display of the amount
    // being entered, so it is recoloured for the gold ground and connected like the other texts.
    ui::Text& entry = bet.GetNode().Get<ui::Text>("Text");
    entry.SetColor(look::kTaiDeep);
    Connect(entry, tx, TXControl::kEntryText + gate);
    KeyButton(bet, tx, tai ? 30 : 31);
}

// Three arcs on a circle, turned as one: the ring behind the phase's count.
void BuildRing(Node& plate, TXControl& tx) {
    // All arcs are children of one node, so turning or hiding that node acts on the whole ring.
    // The radius is 340 / 2 - 14 = 156, just inside the plate's edge.
    Node& ring = plate.CreateChild("TimeSpinFX");
    shell::prefab::Stretch(ring);
    constexpr float kRadius = kPlate / 2 - 14;
    for (int arc = 0; arc < 3; ++arc) {
        auto& line = ring.CreateChild("Arc" + std::to_string(arc)).AddComponent<ui::Polyline>();
        shell::prefab::Stretch(line);
        std::vector<Vec2> points;
        constexpr int kSteps = 20;
        // The arcs start at 0, 120 and 240 degrees and are 84 long, leaving gaps of 36. With 20
        // steps a point comes every 4.2 degrees; the loop includes both ends, so an arc has 21
        // points.
        float from = 120.0f * static_cast<float>(arc);
        for (int i = 0; i <= kSteps; ++i) {
            float radians = (from + 84.0f * static_cast<float>(i) / kSteps) * std::numbers::pi_v<float> / 180;
            points.push_back({kRadius * std::cos(radians), kRadius * std::sin(radians)});
        }
        line.SetPoints(std::move(points));
        line.SetThickness(8);
        line.SetColor(look::kGoldLight);
    }
    ring.SetActive(false);
    tx.timeSpinFX = ring;
}

// Builds two sets of three dice. The tumbling set belongs to DiceShakeAnimation and is shown or
// hidden as a whole through diceAnim. In the resting set the parent stays active and each face is
// hidden by itself, so the faces can be revealed one at a time through imgs.
void BuildDice(Node& plate, TXControl& tx) {
    Node& shaking = plate.CreateChild("DiceAnim");
    shell::prefab::Stretch(shaking);
    auto& shake = shaking.AddComponent<DiceShakeAnimation>();
    for (int die = 0; die < 3; ++die) {
        ui::Image& tumbling = shell::prefab::Image(shaking, "Die" + std::to_string(die), taixiu::DieSprite(die + 1));
        shell::prefab::Place(tumbling, kDicePlaces[die], {kDie, kDie});
        tumbling.SetCornerRadius(16);
        tumbling.SetRaycastTarget(false);
        shake.dice[static_cast<std::size_t>(die)] = tumbling;
    }
    shaking.SetActive(false);
    tx.diceAnim = shaking;

    Node& dice = plate.CreateChild("Dice");
    shell::prefab::Stretch(dice);
    for (int die = 0; die < 3; ++die) {
        ui::Image& face = shell::prefab::Image(dice, "Die" + std::to_string(die), taixiu::DieSprite(1));
        shell::prefab::Place(face, kDicePlaces[die], {kDie, kDie}).SetRotationZ(kDiceTilts[die]);
        face.SetCornerRadius(16);
        face.SetRaycastTarget(false);
        face.GetNode().SetActive(false);
        tx.imgs[static_cast<std::size_t>(TXControl::kFirstDie + die)] = face;
    }
    // Two entries come before the faces, so the face of value v stands at index v + 1: value 1 at
    // 2, value 6 at 7. Code that picks a face from sprts depends on this shift.
    tx.sprts = {"", ""};
    for (int value = 1; value <= 6; ++value) {
        tx.sprts.push_back(taixiu::DieSprite(value));
    }
}

void BuildResultBadges(Node& plate, TXControl& tx) {
    // The names mislead here: SmallTime and smallTimeObj are the badge with the sum of the dice,
    // while the clock badge is PanelTime below.
    Node& sum = look::Disc(plate, "SmallTime", look::kGold, {122, -116}, 116).GetNode();
    look::Disc(sum, "Fill", look::kGoldLight, {0, 0}, 106);
    ui::Text& sumText = look::Label(sum, "Sum", "", 28, look::kTaiDeep, {0, 2}, {110, 96}, true);
    // Tighter line spacing, so that a text of two lines fits into the disc.
    sumText.SetLineSpacing(0.85f);
    Connect(sumText, tx, TXControl::kSumText);
    sum.SetActive(false);
    tx.smallTimeObj = sum;

    Node& time = look::Disc(plate, "PanelTime", look::kGold, {-118, -118}, 84).GetNode();
    look::Disc(time, "Fill", look::kFeltDark, {0, 0}, 76);
    // This count is separate from the large one in the plate's middle: it is held in timeCountdown
    // and not in txts.
    tx.timeCountdown = look::Label(time, "Count", "", 36, look::kCream, {0, 0}, {80, 60}, true);
    time.SetActive(false);
    tx.panelTime = time;
}

// The lid of the squeeze mode, over the dice; dragged off the plate it opens.
void BuildBowl(Node& plate, TXControl& tx) {
    // A node without size at the plate's centre, which marks the lid's resting place. It is a
    // sibling of the lid and not its child, so it stays put while the lid is dragged.
    Node& home = plate.CreateChild("BowlHome");
    shell::prefab::Place(home, {0, 0}, {0, 0});
    tx.postionDefaultBowl = home;

    ui::Image& lid = shell::prefab::Image(plate, "Bowl", look::kGold);
    // A square of 300 with a corner radius of 150 is a circle. The farthest die centre is about
    // 70.5 from the middle and half a die's diagonal is about 68, together less than 139, so the
    // lid hides the dice at any tilt.
    shell::prefab::Place(lid, {0, 0}, {300, 300});
    lid.SetCornerRadius(150);
    Node& bowl = lid.GetNode();
    look::Disc(bowl, "Dome", look::kTaiDeep, {0, 0}, 286);
    look::Disc(bowl, "Shine", Color::Rgba8(255, 255, 255, 28), {-40, 50}, 130);
    look::Disc(bowl, "Knob", look::kGold, {0, 0}, 70);
    look::Label(bowl, "Hint", "KÉO ĐỂ MỞ", 26, look::kGoldLight, {0, -90}, {260, 40}, true);
    // The drag control needs all three references: the controller, the plate as the area that the
    // drag is measured against, and the resting place.
    auto& drag = bowl.AddComponent<BowlDragControl>();
    drag.tx = tx;
    drag.controlAreaRect = plate;
    drag.postion = home;
    bowl.SetActive(false);
    tx.gojBowl = bowl;
}

// The order of the calls sets the layers: the ring lies under the caption and the count, the dice
// over those, then the badges, and the lid on top. Moving BuildBowl up would let dice or badges
// show through the closed lid.
void BuildPlate(Node& board, TXControl& tx) {
    Node& plate = board.CreateChild("Plate");
    shell::prefab::Place(plate, {0, kContentY}, {kPlate, kPlate});
    look::Disc(plate, "Rim", look::kGold, {0, 0}, kPlate);
    look::Disc(plate, "Felt", look::kFeltDark, {0, 0}, kPlate - 12);
    look::Disc(plate, "Inner", look::kFelt.WithAlpha(0.6f), {0, 0}, kPlate - 70);
    BuildRing(plate, tx);
    Connect(look::Label(plate, "Caption", "", 40, look::kCream, {0, 62}, {300, 60}, true), tx, TXControl::kCaptionText);
    Connect(look::Label(plate, "Countdown", "", 76, look::kCream, {0, -18}, {300, 100}, true), tx,
            TXControl::kCountdownText);
    BuildDice(plate, tx);
    BuildResultBadges(plate, tx);
    BuildBowl(plate, tx);

    // The match number hangs on the board and not on the plate: at 25 + 170 + 26 = 221 it stands
    // above the plate's upper edge at 195.
    Connect(look::Label(board, "MatchNumber", "", 30, look::kGoldLight, {0, kContentY + kPlate / 2 + 26}, {300, 40}),
            tx, TXControl::kMatchText);

    // The button is made without a caption and its own image serves as the icon. A radius of 42 on
    // a side of 84 makes it round.
    ui::Button& squeeze = shell::prefab::Button(board, "ButtonNan", "", 10, Color::White());
    shell::prefab::Place(squeeze, {kPlate / 2 + 10, kContentY + kPlate / 2 - 20}, {84, 84});
    ui::Image& icon = squeeze.GetNode().Get<ui::Image>();
    icon.SetCornerRadius(42);
    icon.SetSprite(std::string(taixiu::kSqueezeOff));
    squeeze.onClick.Connect(tx, [&tx] { tx.Molding(); });
    tx.buttonNan = squeeze.GetNode();
    tx.imageMolding = icon;
    // Index 0 is the face for off and index 1 the one for on; the button starts with the first.
    tx.spriterHand = {std::string(taixiu::kSqueezeOff), std::string(taixiu::kSqueezeOn)};
}

void BuildMessage(Node& board, TXControl& tx) {
    // The banner covers heights from -258 to -142 and so overlaps the strip. It is built after the
    // strip and the buttons to lie over them, and before the keypads and panels so that those
    // cover it. Only the text is handed to the controller; the banner is the text's parent node.
    Node& banner = look::Shape(board, "Message", look::kGold, {0, -200}, {580, 116}, 24).GetNode();
    look::Shape(banner, "Fill", look::kPanel, {0, 0}, {572, 108}, 20);
    ui::Text& text = look::Label(banner, "Text", "", 34, look::kGoldLight, {0, 0}, {560, 104}, true);
    Connect(text, tx, TXControl::kMessageText);
    banner.SetActive(false);
}

// A dot of the strip: a round button whose face shows the result.
std::unique_ptr<Node> StripDot() {
    // Used both as the maker behind the stripDot prefab and for the hidden template, so both have
    // the same size and parts. The sprite given here is a first value that stands until the
    // result's own is set.
    auto dot = Node::Create("Dot");
    auto& face = dot->AddComponent<ui::Image>(std::string(taixiu::kTaiDot));
    face.SetCornerRadius(17);
    dot->AddComponent<ui::Button>();
    dot->Rect().SetSizeDelta({34, 34});
    return dot;
}

void BuildStrip(Node& board, TXControl& tx) {
    look::Shape(board, "StripBack", look::kFeltDark, {0, -235}, {900, 56}, 28);
    Node& strip = board.CreateChild("Strip");
    shell::prefab::Place(strip, {0, -235}, {880, 44});
    // The layout group places the strip's children in a row. A dot takes 34 plus a spacing of 8,
    // so 20 dots fill 832 and the marker with its spacing brings that to 870 of the 880 available.
    // One more dot would overflow the strip.
    auto& row = strip.AddComponent<ui::HorizontalLayoutGroup>();
    row.SetSpacing(8);
    row.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    tx.childrenContenHis = strip;
    tx.stripDot = engine::Prefab("Tài Xỉu strip dot", StripDot);
    tx.trackingSprList = {std::string(taixiu::kTaiDot), std::string(taixiu::kXiuDot)};

    // The template is a child of the strip itself and is kept inactive, so it is not shown as a
    // result.
    Node& templ = strip.AddChild(StripDot());
    templ.SetName("DotTemplate");
    templ.SetActive(false);
    tx.imgs[TXControl::kDotTemplate] = templ.Get<ui::Image>();

    // The marker is a child of the strip like the dots, so its place in the row follows from its
    // order among them.
    ui::Image& marker = shell::prefab::Image(strip, "Marker", std::string(taixiu::kMarkerSprite));
    marker.GetNode().Rect().SetSizeDelta({30, 34});
    marker.SetRaycastTarget(false);
    tx.imgs[TXControl::kMarker] = marker;
}

void BuildButtons(Node& board, TXControl& tx, ModulePopupUITaiXiu& popup) {
    Node& row = board.CreateChild("Buttons");
    shell::prefab::Place(row, {0, -308}, {1100, 70});
    constexpr Vec2 kSize{220, 64};
    // The buttons are 240 apart and 220 wide, which leaves 20 between them. History and help are
    // handled by TXControl, tracking and chat by the popup, and each listener is connected to the
    // object it calls.
    look::Capsule(row, "ButtonHistory", "LỊCH SỬ", look::kKey, {-360, 0}, kSize).onClick.Connect(tx, [&tx] {
        tx.OnClickHistory();
    });
    look::Capsule(row, "ButtonHelp", "HƯỚNG DẪN", look::kKey, {-120, 0}, kSize).onClick.Connect(tx, [&tx] {
        tx.OpenHelp(true);
    });
    look::Capsule(row, "ButtonTracking", "THỐNG KÊ", look::kKey, {120, 0}, kSize).onClick.Connect(popup, [&popup] {
        popup.OnClickShowTracking();
    });
    look::Capsule(row, "ButtonChat", "CHAT", look::kKey, {360, 0}, kSize).onClick.Connect(popup, [&popup] {
        popup.OnClickChatTaiXiu();
    });
}

} // namespace

std::unique_ptr<Node> BuildTaiXiuWindow() {
    auto root = Node::Create("TaiXiu");
    auto& popup = root->AddComponent<ModulePopupUITaiXiu>();
    const DiceWindowFrame frame{shell::PopupType::TaiXiu, "TÀI XỈU", {1160, 740}, look::kFelt};
    Node& board = BuildDiceBoard(*root, popup, popup.chat, frame);
    // Taken over after BuildDiceBoard, which receives the popup and sets up its board.
    popup.mainBoard = popup.boardAnim;
    auto& tx = root->AddComponent<TXControl>();
    popup.txControl = tx;
    // Must run before the Build functions, because they write to these lists by index and do not
    // grow them. The sizes make kSumText the last text and the third die, at kFirstDie + 2, the
    // last image. A new position behind these needs a larger size here.
    tx.txts.resize(TXControl::kSumText + 1);
    tx.imgs.resize(TXControl::kFirstDie + 3);

    BuildGate(board, tx, taixiu::kTai);
    BuildGate(board, tx, taixiu::kXiu);
    BuildPlate(board, tx);
    BuildStrip(board, tx);
    BuildButtons(board, tx, popup);
    BuildMessage(board, tx);
    // The keypads and panels come after the table's own parts, so that an opened one covers them.
    taixiuprefab::BuildKeypads(board, tx);
    taixiuprefab::BuildHelpPanel(board, tx);
    taixiuprefab::BuildMatchInfoPanel(board, tx);
    taixiuprefab::BuildHistoryPanel(board, tx);
    // Uses the same frame as the board, so that the chat's place follows from the window's size
    // and type.
    BuildDiceChat(*root, popup.chat, frame, ModulePopupUITaiXiu::kChatPanelType);
    return root;
}

} // namespace games::dice
