/*
 * Builds the create-table dialog under a canvas, wires its controls to the given table list and
 * leaves it hidden. Helpers build the slider groups and the seat toggle and return pointers to
 * their parts; the last function stores these in the list's fields, through which the list drives
 * the panel later. The handlers are connected before those fields are filled, so the start values
 * set here must not raise a change event.
 */
#include "lobby/tables/TableList.h"
#include "lobby/tables/TableListLook.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace look = shell::look;
namespace prefab = shell::prefab;
namespace style = shell::popupstyle;
using tablelook::Label;
using tablelook::Shape;

constexpr float kTrackWidth = 700;
constexpr float kTrackHeight = 26;
constexpr float kHandle = 64;
const Color kTrack = Color::Rgba8(10, 16, 34);
const Color kBubble = Color::Rgba8(255, 226, 140);
const Color kBubbleText = Color::Rgba8(40, 26, 6);

// Pointers into the node tree, which owns the parts; they hold only as long as the nodes live.
struct SliderParts {
    ui::Slider* slider;
    Node* bubble;
    ui::Text* value;
};

// A slider on a dark track with a gold fill and a round handle that carries the value bubble. The bubble's tail
// points down at the handle from its lower left; mirrored, from its lower right.
SliderParts BuildSlider(Node& group, float maxValue) {
    ui::Image& track = prefab::Image(group, "Slider", kTrack);
    prefab::Place(track, {0, -30}, {kTrackWidth, kTrackHeight});
    track.SetCornerRadius(kTrackHeight / 2);
    Node& node = track.GetNode();
    auto& slider = node.AddComponent<ui::Slider>();
    // The handle stops on whole steps only, so with a maximum of 5 it can rest on 4 or 5 but not
    // between them.
    slider.SetWholeNumbers(true);
    slider.SetMaxValue(maxValue);

    Node& fillArea = node.CreateChild("FillArea");
    prefab::Stretch(fillArea);
    ui::Image& fill = prefab::Image(fillArea, "Fill", look::kGoldDeep);
    prefab::Stretch(fill); // the slider moves its right edge
    fill.SetCornerRadius(kTrackHeight / 2);
    // The fill lies over the track; with raycasts off it takes no pointer hits of its own.
    fill.SetRaycastTarget(false);
    slider.SetFillRect(&fill.GetNode());

    Node& handleArea = node.CreateChild("HandleArea");
    prefab::Stretch(handleArea);
    ui::Image& handle = prefab::Image(handleArea, "Handle", style::kFrame);
    // The height is given as the excess over the track: 64 - 26 = 38, so a handle stretched over
    // the 26-high track stands 64 high. The width is the full 64.
    handle.GetNode().Rect().SetSizeDelta({kHandle, kHandle - kTrackHeight});
    handle.SetCornerRadius(kHandle / 2);
    // A disc of 48 inside the handle of 64 leaves a rim 8 wide.
    Shape(handle.GetNode(), "Face", look::kGold, {0, 0}, {kHandle - 16, kHandle - 16}, (kHandle - 16) / 2);
    slider.SetHandleRect(&handle.GetNode());
    slider.SetTargetGraphic(&handle);

    // The bubble is a child of the handle, so it travels with it and needs no position update of
    // its own.
    Node& bubble = Shape(handle.GetNode(), "Bubble", kBubble, {140, 60}, {190, 64}, 20).GetNode();
    Node& tail = Shape(bubble, "Tail", kBubble, {-62, -30}, {26, 26}, 4).GetNode();
    // A square turned by 45 degrees shows one corner below the bubble, which makes the tail.
    tail.Rect().SetRotationZ(45);
    ui::Text& value = Label(bubble, "Value", "", 34, kBubbleText, {0, 0}, {180, 60});
    // As at the slider's first value: right of the handle, mirrored, its text mirrored back.
    bubble.Rect().SetLocalScale({-1, 1, 1});
    // The text inherits the bubble's -1, and its own -1 brings the product back to 1. Code that
    // flips the bubble must flip the text as well, or the digits read backwards.
    value.GetNode().Rect().SetLocalScale({-1, 1, 1});
    return {&slider, &bubble, &value};
}

// A labelled slider between its minus and plus buttons; the slider's parent is the group.
SliderParts BuildSliderGroup(Node& content, const char* name, const char* label, Vec2 position, float maxValue,
                             TableList& list, bool betSlider) {
    Node& group = content.CreateChild(name);
    prefab::Place(group, position, {1000, 200});
    ui::Text& caption = Label(group, "Label", label, 36, style::kText, {0, 75}, {1000, 50});
    caption.SetAlignment(ui::TextAnchor::MiddleLeft);
    SliderParts parts = BuildSlider(group, maxValue);
    ui::Button& minus = tablelook::RoundButton(group, "ButtonMinus", "−", style::kGoBack, {-440, -30}, 84);
    ui::Button& plus = tablelook::RoundButton(group, "ButtonPlus", "+", style::kGoOn, {440, -30}, 84);
    // Both groups look alike and differ only in their handlers: minus passes false and plus passes
    // true to the method of the group's own slider.
    if (betSlider) {
        minus.onClick.Connect(list, [&list] { list.changeSliderValue(false); });
        plus.onClick.Connect(list, [&list] { list.changeSliderValue(true); });
        // The handler drops the new value and passes only a key that tells the two sliders apart.
        parts.slider->onValueChanged.Connect(list, [&list](float) { list.sliderChanged("chonmuccuoc"); });
    } else {
        minus.onClick.Connect(list, [&list] { list.changeSliderValue2(false); });
        plus.onClick.Connect(list, [&list] { list.changeSliderValue2(true); });
        parts.slider->onValueChanged.Connect(list, [&list](float) { list.sliderChanged("cuoctoida"); });
    }
    return parts;
}

// The seat choice of a Tiến Lên table: four seats when on, two when off. The toggle's parent is its row, the
// row's parent the group.
ui::Toggle& BuildSeatToggle(Node& content) {
    Node& group = content.CreateChild("SeatGroup");
    prefab::Place(group, {0, -40}, {1000, 90});
    Node& row = group.CreateChild("ToggleRow");
    prefab::Stretch(row);
    ui::Image& box = prefab::Image(row, "Toggle", style::kFrame);
    prefab::Place(box, {-470, 0}, {64, 64});
    box.SetCornerRadius(14);
    Shape(box.GetNode(), "Back", kTrack, {0, 0}, {52, 52}, 10);
    // The mark is the toggle's graphic, the part that shows the on state; the box and its dark
    // back stay visible either way.
    ui::Image& check = Shape(box.GetNode(), "Checkmark", look::kGold, {0, 0}, {36, 36}, 8);
    auto& toggle = box.GetNode().AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(true);
    ui::Text& label = prefab::Text(row, "Label", "Bàn 4 người (bỏ chọn: bàn 2 người)", 34, style::kText);
    prefab::Place(label, {10, 0}, {860, 60});
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    return toggle;
}

} // namespace

// The handlers capture the list by reference, so it must live as long as the buttons can fire.
void BuildCreateTablePanel(Node& canvas, TableList& list) {
    ui::Image& dim = prefab::Image(canvas, "CreateTablePanel", style::kDim);
    prefab::Stretch(dim);
    // The dimmed backdrop is the root of the whole panel, so one SetActive shows or hides the
    // board and the dimming together.
    Node& root = dim.GetNode();

    Node& body = tablelook::FramedBoard(root, "Body", {0, 0}, {1160, 800});
    Label(body, "Title", "TẠO BÀN", style::kTitleSize + 8, style::kTitle, {0, 340}, {900, 70});
    ui::Button& close = tablelook::RoundButton(body, "ButtonClose", "✕", style::kGoBack, {540, 360}, 92);
    close.onClick.Connect(list, [&list] { list.showCreateTablePanels(false); });

    Node& content = body.CreateChild("Content");
    prefab::Stretch(content);
    // The bets are not known yet, so the range starts at 0; the list calls SetBetSliderRange once
    // the bet levels have arrived.
    SliderParts bets = BuildSliderGroup(content, "BetGroup", "Mức cược", {0, 170}, 0, list, true);
    list.tog[0] = &BuildSeatToggle(content);
    SliderParts maxBet = BuildSliderGroup(content, "MaxBetGroup", "Cược tối đa", {0, -150}, 5, list, false);
    maxBet.slider->SetValueWithoutNotify(5); // quick play in Xì Tố and Poker takes the top step too

    ui::Button& create =
        tablelook::RoundedButton(body, "ButtonCreate", "TẠO BÀN", 44, style::kGoOn, {0, -320}, {440, 110});
    create.onClick.Connect(list, [&list] { list.createTalbe(); });

    // The order is fixed: index 0 is the bet and index 1 the maximum bet. In sliderRtf the board
    // sits between the two bubbles, so the second bubble is at index 2, not 1.
    list.slider = {bets.slider, maxBet.slider};
    list.sliderTxt = {bets.value, maxBet.value};
    list.sliderRtf = {bets.bubble, &body, maxBet.bubble};
    root.SetActive(false);
}

} // namespace lobby
