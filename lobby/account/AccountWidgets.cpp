#include "lobby/account/AccountWidgets.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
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

ui::Toggle& CheckBox(engine::Node& parent, std::string name, std::string label, engine::Vec2 position) {
    constexpr float kBoxSize = 48;
    engine::Node& node = parent.CreateChild(std::move(name));
    prefab::Place(node, position, {340, 64});
    // The whole row catches the press, so the label can be tapped as well as the box.
    ui::Image& row = node.AddComponent<ui::Image>();
    row.SetColor(engine::Color::Clear());

    ui::Image& box = prefab::Image(node, "Background", kBox);
    prefab::Place(box, {-170 + kBoxSize / 2, 0}, {kBoxSize, kBoxSize});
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

ui::Text& FormTitle(engine::Node& parent, std::string text, engine::Vec2 position) {
    ui::Text& title = prefab::Text(parent, "Title", std::move(text), 56, style::kTitle);
    prefab::Place(title, position, {760, 80});
    title.SetFontStyle(ui::FontStyle::Bold);
    return title;
}

} // namespace lobby::account
