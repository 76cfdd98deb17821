/*
 * Builds the node tree of a card-table seat in code and stores its parts in the references of
 * PlayerInCardGameEle, which later fills and toggles them. The build order sets the sibling order:
 * ring, frame and avatar go in from largest to smallest, and the bubbles come last. The parts that
 * need a player or a message start inactive, and the result texts start blank, so the finished
 * seat looks empty.
 */
#include "lobby/social/PlayerInCardGameEle.h"

#include "platform/engine/Node.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/PrefabBuilders.h"

namespace lobby {
namespace {

namespace prefab = shell::prefab;
using engine::Color;
using engine::Node;

constexpr Color kGold = Color::Rgba8(232, 184, 72);
constexpr Color kCream = Color::Rgba8(255, 240, 205);
constexpr Color kPlate = Color::Rgba8(14, 22, 44, 225);
constexpr Color kRing = Color::Rgba8(120, 230, 110);
constexpr Color kBubble = Color::Rgba8(255, 252, 240);
constexpr Color kBubbleText = Color::Rgba8(30, 34, 48);
// The discs, the earn text, the chat bubble and the emoji take their positions from these two
// values and move with them; the info plate and the point text have fixed offsets that need
// adjusting by hand.
constexpr float kAvatarY = 40;
constexpr float kAvatar = 164;

// A corner radius of half the side turns the square image into a circle: size 164 gets radius 82.
ui::Image& Disc(Node& parent, std::string name, Color color, float size, engine::Vec2 at) {
    ui::Image& disc = prefab::Image(parent, std::move(name), color);
    disc.SetCornerRadius(size / 2);
    prefab::Place(disc, at, {size, size});
    return disc;
}

void BuildAvatar(Node& seat, PlayerInCardGameEle& ele) {
    // The diameters are 194 for the ring, 176 for the frame and 164 for the avatar, which leaves a
    // 9-unit ring around a 6-unit gold rim. The smaller discs must come later or the larger ones
    // would cover them.
    ui::Image& ring = Disc(seat, "TimeLeap", kRing, kAvatar + 30, {0, kAvatarY});
    // The fill amount the table sets takes effect only on a Filled image; the radial method turns
    // it into a sweep around the circle.
    ring.SetType(ui::ImageType::Filled);
    ring.SetFillMethod(ui::FillMethod::Radial360);
    ring.SetFillOrigin(2); // from the top
    ring.SetRaycastTarget(false);
    ring.GetNode().SetActive(false);
    ele.timeLeapObj = ring;

    Disc(seat, "Frame", kGold, kAvatar + 12, {0, kAvatarY}).SetRaycastTarget(false);
    ui::Image& avatar = Disc(seat, "Avatar", Color::White(), kAvatar, {0, kAvatarY});
    avatar.GetNode().SetActive(false);
    ele.avatarImg = avatar;

    // Same size and place as the avatar, and left active while the avatar is not: the state
    // TurnOnAvatar(false) produces.
    ui::Image& empty = Disc(seat, "EmptySlot", Color::Rgba8(20, 30, 56, 200), kAvatar, {0, kAvatarY});
    prefab::Stretch(prefab::Text(empty.GetNode(), "Plus", "+", 90, kGold.WithAlpha(0.8f)));
    ele.emptySlot = empty.GetNode();

    // The centre lies 64 right of and 62 above the avatar's, about 89 units away against a radius
    // of 82, so the badge sits across the upper right rim.
    ui::Image& owner = Disc(seat, "Owner", kGold, 54, {64, kAvatarY + 62});
    prefab::Stretch(prefab::Text(owner.GetNode(), "Crown", "♛", 36, Color::Rgba8(90, 40, 10)));
    owner.SetRaycastTarget(false);
    owner.GetNode().SetActive(false);
    ele.ownerObj = owner.GetNode();
}

void BuildInfo(Node& seat, PlayerInCardGameEle& ele) {
    // Name, balance and coin are children of the plate, so toggling infoObj shows or hides them
    // together. The plate reaches from -142 to -50, just below the avatar's lower edge at -42.
    ui::Image& plate = prefab::Image(seat, "Info", kPlate);
    plate.SetCornerRadius(24);
    prefab::Place(plate, {0, -96}, {236, 92});
    plate.SetRaycastTarget(false);
    ui::Text& name = prefab::Text(plate.GetNode(), "Name", "", 28, kCream);
    prefab::Place(name, {0, 20}, {224, 40});
    name.SetSupportRichText(false); // another player's name shows as he typed it
    ui::Text& balance = prefab::Text(plate.GetNode(), "Balance", "", 28, kGold);
    // Shifted 10 to the right to make room for the coin at -98.
    prefab::Place(balance, {10, -20}, {200, 40});
    balance.SetFontStyle(ui::FontStyle::Bold);
    Disc(plate.GetNode(), "Coin", kGold, 22, {-98, -20}).SetRaycastTarget(false);
    plate.GetNode().SetActive(false);
    ele.userNameTxt = name;
    ele.balanceTxt = balance;
    ele.infoObj = plate.GetNode();
}

void BuildResultTexts(Node& seat, PlayerInCardGameEle& ele) {
    ui::Text& earn = prefab::Text(seat, "EarnValue", "", 40, kGold);
    earn.SetFontStyle(ui::FontStyle::Bold);
    // The centre is at 40 + 82 + 34 = 156, just above the seat's upper edge at 150, and the box is
    // wider than the seat's 240.
    prefab::Place(earn, {0, kAvatarY + kAvatar / 2 + 34}, {300, 56});
    ui::Text& point = prefab::Text(seat, "PointValue", "", 30, kCream);
    prefab::Place(point, {0, -162}, {300, 44});
    ele.earnValueTxt = earn;
    ele.pointValueTxt = point;
}

// A speech bubble above the avatar that grows upwards with its line; the small turned square is its tail.
void BuildBubbles(Node& seat, PlayerInCardGameEle& ele) {
    ui::Image& bubble = prefab::Image(seat, "ChatBoard", kBubble);
    bubble.SetCornerRadius(24);
    // With the pivot at the bottom, the anchored y of 40 + 82 + 18 = 140 is the bubble's lower
    // edge, so added height goes upwards and never down over the avatar. Only the vertical fit is
    // set below, so the width stays 320.
    bubble.GetNode().Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetPivot({0.5f, 0}).SetSizeDelta({320, 80});
    bubble.GetNode().Rect().SetAnchoredPosition({0, kAvatarY + kAvatar / 2 + 18});
    auto& stack = bubble.GetNode().AddComponent<ui::VerticalLayoutGroup>();
    stack.SetPadding({18, 18, 14, 14});
    stack.SetChildControlWidth(true);
    stack.SetChildControlHeight(true);
    bubble.GetNode().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
    // Must remain the first child of the bubble: TurnOnChat writes its line into the text of
    // FirstChild, so the tail has to be added after it.
    ui::Text& line = prefab::Text(bubble.GetNode(), "Text", "", 28, kBubbleText);
    line.SetSupportRichText(false); // the line is another player's typing
    ui::Image& tail = prefab::Image(bubble.GetNode(), "Tail", kBubble);
    tail.GetNode().Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetSizeDelta({26, 26}).SetRotationZ(45);
    // Without this the layout group would stack the tail under the line as a second row, and the
    // fitter would count its height.
    tail.GetNode().AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
    bubble.GetNode().SetActive(false);
    ele.chatBoard = bubble.GetNode();

    // Over the avatar, as the player's face for a while.
    ui::Image& emoji = prefab::Image(seat, "Emoji", Color::White());
    // At 164 - 20 = 144 across, the emoji leaves a 10-unit margin of the avatar visible around it.
    prefab::Place(emoji, {0, kAvatarY}, {kAvatar - 20, kAvatar - 20});
    emoji.SetCornerRadius(kAvatar / 2);
    emoji.SetRaycastTarget(false);
    emoji.GetNode().SetActive(false);
    ele.emojiImg = emoji;
}

} // namespace

std::unique_ptr<engine::Node> BuildPlayerInCardGameEle(std::string name) {
    std::unique_ptr<Node> seat = Node::Create(std::move(name));
    seat->Rect().SetSizeDelta({240, 300});
    // The component comes first because the builders below fill its references. They point into
    // the tree that the returned pointer owns, so they are of use only while the caller keeps that
    // tree.
    auto& ele = seat->AddComponent<PlayerInCardGameEle>();
    BuildAvatar(*seat, ele);
    BuildResultTexts(*seat, ele);
    BuildInfo(*seat, ele);
    BuildBubbles(*seat, ele);
    return seat;
}

} // namespace lobby
