/*
 * Builds the widgets the chat screens share, as nodes under the caller's parent, and mostly
 * returns the component the caller goes on with. ScrollWell is the base of the scrolling ones: an
 * edge, an inner face, a masked view and a content node whose height follows its layout; LinesView
 * adds a vertical stack to it. The node returned for a well is the inner view, so callers reach
 * the well as its parent. LinePrefab places nothing: it gives the template that lines are copied
 * from.
 */
#include "lobby/social/ChatWidgets.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/PrefabBuilders.h"

#include <memory>
#include <utility>

namespace lobby::chat {

namespace prefab = shell::prefab;

namespace {
// A left-aligned text of an input field, inset from its face.
ui::Text& EntryText(engine::Node& face, std::string name, std::string text, int fontSize, engine::Color color) {
    // The stretch and the offsets work on the rectangle, so the chain goes back through its node
    // to reach the text again.
    auto& label = prefab::Stretch(prefab::Text(face, std::move(name), std::move(text), fontSize, color))
                      .SetOffsetMin({24, 0})
                      .SetOffsetMax({-24, 0})
                      .GetNode()
                      .Get<ui::Text>();
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    return label;
}
} // namespace

const engine::Prefab& LinePrefab() {
    // Made on the first call and kept, so every caller shares the one template.
    static const engine::Prefab line("Chat/Line", [] {
        std::unique_ptr<engine::Node> node = engine::Node::Create("ChatLine");
        node->Rect().SetSizeDelta({600, 40});
        auto& text = node->AddComponent<ui::Text>();
        text.SetFontSize(kLineFontSize);
        // Lines take no pointer hits, so a drag over them lands on the view's back image.
        text.SetRaycastTarget(false);
        text.SetLineSpacing(1.05f);
        return node;
    });
    return line;
}

ui::ScrollRect& ScrollWell(engine::Node& parent, std::string name) {
    ui::Image& well = prefab::Image(parent, std::move(name), kWellEdge);
    well.SetCornerRadius(22);
    ui::Image& inner = prefab::Image(well.GetNode(), "Inner", kWell);
    // The inner face is inset by 3 on each side, so a radius of 22 - 3 = 19 keeps the edge evenly
    // wide round the corners.
    inner.SetCornerRadius(19);
    prefab::Stretch(inner).SetOffsetMin({3, 3}).SetOffsetMax({-3, -3});

    engine::Node& view = well.GetNode().CreateChild("Scroll View");
    prefab::Stretch(view).SetOffsetMin({14, 12}).SetOffsetMax({-14, -12});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetHorizontal(false);
    // The content stops at its ends instead of springing past them.
    scroll.SetMovementType(ui::MovementType::Clamped);
    view.AddComponent<ui::RectMask2D>();
    // Catches the drags between the children.
    prefab::Stretch(prefab::Image(view, "Back", engine::Color::Rgba8(0, 0, 0, 0)));

    // Created after the back image, so it draws above it and buttons in the content get their
    // clicks first.
    engine::Node& content = view.CreateChild("Content");
    // Anchored along the view's top edge with its pivot there, the content grows downwards; a
    // width delta of 0 makes it as wide as the view.
    content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    // The fitter takes the height from a layout on the same node, which the user of the well has
    // to add, as LinesView does with its stack.
    content.AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
    scroll.SetViewport(&view);
    scroll.SetContent(&content);
    return scroll;
}

ui::ScrollRect& LinesView(engine::Node& parent, std::string name, int spacing) {
    ui::ScrollRect& scroll = ScrollWell(parent, std::move(name));
    auto& stack = scroll.Content()->AddComponent<ui::VerticalLayoutGroup>();
    // The group sizes each child: the full width, and the height its wrapped text asks for. Height
    // is not forced to expand, so a few lines stay together at the top instead of spreading over
    // spare room.
    stack.SetChildControlWidth(true);
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandWidth(true);
    stack.SetChildForceExpandHeight(false);
    stack.SetSpacing(static_cast<float>(spacing));
    stack.SetPadding({6, 6, 6, 6});
    return scroll;
}

ui::InputField& InputField(engine::Node& parent, std::string name, std::string hint, int fontSize) {
    ui::Image& face = prefab::Image(parent, std::move(name), kInputFace);
    face.SetCornerRadius(20);
    auto& field = face.GetNode().AddComponent<ui::InputField>();
    ui::Text& text = EntryText(face.GetNode(), "Text", "", fontSize, kInputText);
    // Overflow keeps a long entry on one line, and with rich text off the tags a player types stay
    // visible as typed.
    text.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    text.SetSupportRichText(false);
    ui::Text& placeholder = EntryText(face.GetNode(), "Placeholder", std::move(hint), fontSize, kHint);
    placeholder.SetFontStyle(ui::FontStyle::Italic);
    // The field works on the labels it is given here; being its children does not tie them to it.
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

ui::Button& PillButton(engine::Node& parent, std::string name, std::string label, int fontSize, engine::Color face) {
    ui::Button& button = prefab::Button(parent, std::move(name), std::move(label), fontSize, face);
    // Far more than half the height of a chat button, so the ends are round whatever size the
    // caller places it at.
    button.GetNode().Get<ui::Image>().SetCornerRadius(999);
    return button;
}

void SectionLabel(engine::Node& parent, std::string name, std::string text, engine::Vec2 at, float width) {
    ui::Text& label = prefab::Text(parent, std::move(name), std::move(text), 30, kLabel);
    label.SetFontStyle(ui::FontStyle::Bold);
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    prefab::Place(label, at, {width, 44});
}

} // namespace lobby::chat
