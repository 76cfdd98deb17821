/*
 * Builds widgets as child nodes and lays them out through their rect transforms. The component
 * overloads of the placements forward to the node overloads, so each layout rule is written once.
 * A button is composed from the image and text builders here, so a change to either one's defaults
 * reaches buttons too.
 */
#include "shell/ui/PrefabBuilders.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <utility>

namespace shell::prefab {

engine::RectTransform& Stretch(engine::Node& node) {
    return node.Rect().Stretch();
}

engine::RectTransform& Stretch(engine::Component& widget) {
    return Stretch(widget.GetNode());
}

engine::RectTransform& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size) {
    // Both anchors sit on one point, so the size delta is the size itself. Position {0, -120} with
    // size {420, 120} covers y from -180 to -60 around the parent's centre.
    return node.Rect()
        .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta(size)
        .SetAnchoredPosition(position);
}

engine::RectTransform& Place(engine::Component& widget, engine::Vec2 position, engine::Vec2 size) {
    return Place(widget.GetNode(), position, size);
}

engine::RectTransform& Size(engine::Node& node, engine::Vec2 size) {
    return node.Rect().SetSize(size);
}

engine::RectTransform& Size(engine::Component& widget, engine::Vec2 size) {
    return Size(widget.GetNode(), size);
}

ui::Text& Text(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color) {
    auto& label = parent.CreateChild(std::move(name)).AddComponent<ui::Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    // Otherwise a label stretched over a button would take the press meant for the face under it.
    label.SetRaycastTarget(false);
    return label;
}

ui::Image& Image(engine::Node& parent, std::string name, engine::Color color) {
    auto& image = parent.CreateChild(std::move(name)).AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
}

ui::Image& Image(engine::Node& parent, std::string name, std::string sprite) {
    return parent.CreateChild(std::move(name)).AddComponent<ui::Image>(std::move(sprite));
}

ui::Button& Button(engine::Node& parent, std::string name, std::string label, int fontSize, engine::Color face) {
    // The face comes first because the label is parented to its node and the button component
    // joins the image there.
    engine::Node& node = Image(parent, std::move(name), face).GetNode();
    Stretch(Text(node, "Text", std::move(label), fontSize));
    return node.AddComponent<ui::Button>();
}

} // namespace shell::prefab
