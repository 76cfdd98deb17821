#include "lobby/account/AccountWidgets.h"

#include "platform/engine/Node.h"
#include "platform/store/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

namespace lobby::account {
namespace {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;

const engine::Color kBox = engine::Color::Rgba8(250, 246, 236);
const engine::Color kTyped = engine::Color::Rgba8(28, 30, 40);
const engine::Color kHint = engine::Color::Rgba8(130, 132, 140);
constexpr int kFieldTextSize = 38;
constexpr float kFieldPadding = 28;

ui::Text& FieldText(engine::Node& box, const char* name, std::string text, engine::Color color) {
    ui::Text& label = prefab::Text(box, name, std::move(text), kFieldTextSize, color);
    prefab::Stretch(label).SetOffsetMin({kFieldPadding, 0}).SetOffsetMax({-kFieldPadding, 0});
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    return label;
}

} // namespace

void LimitTo(ui::InputField& field, FieldEncoding encoding) {
    if (encoding == FieldEncoding::Ascii) {
        field.SetCharacterLimit(kAsciiFieldLimit, ui::LimitUnit::CodePoints);
    } else {
        field.SetCharacterLimit(kUnicodeFieldLimit, ui::LimitUnit::Utf16Units);
    }
}

ui::InputField& InputBox(engine::Node& parent, std::string name, std::string hint, engine::Vec2 position,
                         engine::Vec2 size, ui::ContentType type, FieldEncoding encoding) {
    ui::Image& box = prefab::Image(parent, std::move(name), kBox);
    prefab::Place(box, position, size);
    box.SetCornerRadius(size.y / 4);
    box.GetNode().AddComponent<ui::RectMask2D>();
    auto& field = box.GetNode().AddComponent<ui::InputField>();
    field.SetTextComponent(&FieldText(box.GetNode(), "Text", "", kTyped));
    field.SetPlaceholder(&FieldText(box.GetNode(), "Placeholder", std::move(hint), kHint));
    field.SetContentType(type);
    LimitTo(field, encoding);
    return field;
}

ui::Button& CapsuleButton(engine::Node& parent, std::string name, std::string label, engine::Color face,
                          engine::Vec2 position, engine::Vec2 size, int fontSize) {
    ui::Button& button = prefab::Button(parent, std::move(name), std::move(label), fontSize, face);
    prefab::Place(button, position, size);
    button.GetNode().Get<ui::Image>().SetCornerRadius(size.y / 2);
    button.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    return button;
}

ui::Toggle& CheckBox(engine::Node& parent, std::string name, std::string label, engine::Vec2 position, float width) {
    constexpr float kBoxSize = 48;
    engine::Node& node = parent.CreateChild(std::move(name));
    prefab::Place(node, position, {width, 64});
    // The whole row catches the press, so the label can be tapped as well as the box.
    ui::Image& row = node.AddComponent<ui::Image>();
    row.SetColor(engine::Color::Clear());

    ui::Image& box = prefab::Image(node, "Background", kBox);
    prefab::Place(box, {(kBoxSize - width) / 2, 0}, {kBoxSize, kBoxSize});
    box.SetCornerRadius(10);
    box.SetRaycastTarget(false);
    ui::Image& mark = prefab::Image(box.GetNode(), "Checkmark", style::kGoOn);
    prefab::Place(mark, {0, 0}, {kBoxSize - 18, kBoxSize - 18});
    mark.SetCornerRadius(6);
    mark.SetRaycastTarget(false);

    ui::Text& text = prefab::Text(node, "Label", std::move(label), 34, style::kText);
    prefab::Stretch(text).SetOffsetMin({kBoxSize + 18, 0});
    text.SetAlignment(ui::TextAnchor::MiddleLeft);

    auto& toggle = node.AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&mark);
    return toggle;
}

ui::Button& LinkButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                       engine::Vec2 size) {
    ui::Button& button = prefab::Button(parent, std::move(name), std::move(label), 34, engine::Color::Clear());
    prefab::Place(button, position, size);
    ui::Text& text = button.GetNode().Get<ui::Text>("Text");
    text.SetColor(style::kTitle);
    text.SetAlignment(ui::TextAnchor::MiddleRight);
    return button;
}

ui::Slider& LevelSlider(engine::Node& parent, std::string name, engine::Vec2 position, float width) {
    constexpr float kTrack = 22;
    constexpr float kHandle = 56;
    engine::Node& node = parent.CreateChild(std::move(name));
    prefab::Place(node, position, {width, kHandle});
    // A clear face over the whole height, so a press beside the thin track still catches the slider.
    node.AddComponent<ui::Image>().SetColor(engine::Color::Clear());

    ui::Image& track = prefab::Image(node, "Background", engine::Color::Rgba8(10, 16, 32));
    prefab::Place(track, {0, 0}, {width, kTrack});
    track.SetCornerRadius(kTrack / 2);
    track.SetRaycastTarget(false);
    engine::Node& fillArea = node.CreateChild("Fill Area");
    prefab::Place(fillArea, {0, 0}, {width, kTrack});
    ui::Image& fill = prefab::Image(fillArea, "Fill", style::kTitle);
    fill.GetNode().Rect().SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    fill.SetCornerRadius(kTrack / 2);
    fill.SetRaycastTarget(false);

    // The handle's centre runs from one end of the track to the other.
    engine::Node& handleArea = node.CreateChild("Handle Slide Area");
    prefab::Stretch(handleArea).SetOffsetMin({kTrack / 2, 0}).SetOffsetMax({-kTrack / 2, 0});
    ui::Image& handle = prefab::Image(handleArea, "Handle", kBox);
    handle.GetNode().Rect().SetPivot({0.5f, 0.5f}).SetSizeDelta({kHandle, 0}).SetAnchoredPosition({0, 0});
    handle.SetCornerRadius(kHandle / 2);

    auto& slider = node.AddComponent<ui::Slider>();
    slider.SetFillRect(&fill.GetNode());
    slider.SetHandleRect(&handle.GetNode());
    slider.SetTargetGraphic(&handle);
    return slider;
}

engine::Rect WebPageFrame() {
    return {0, 0, 0.9f * static_cast<float>(store::Device::ScreenWidth()),
            static_cast<float>(store::Device::ScreenHeight())};
}

ui::Button& WebPageCloseButton(engine::Node& screen) {
    constexpr float kSize = 110;
    // The middle of the strip right of the page on the 1920-wide canvas, near the top.
    return CapsuleButton(screen, "ButtonClose", "✕", style::kGoBack, {864, 444}, {kSize, kSize}, 52);
}

ui::Text& FormTitle(engine::Node& parent, std::string text, engine::Vec2 position) {
    ui::Text& title = prefab::Text(parent, "Title", std::move(text), 56, style::kTitle);
    prefab::Place(title, position, {760, 80});
    title.SetFontStyle(ui::FontStyle::Bold);
    return title;
}

} // namespace lobby::account
