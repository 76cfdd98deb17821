/*
 * Builds the rows' pieces as nodes with image, text and button components. Row makes a node that
 * the caller owns, while RoundPicture and Label add a part to a given node and return a reference
 * to it. PlayerRow combines them, and the order of its calls fixes the image and text numbers that
 * the header gives.
 */
#include "lobby/social/MailRowWidgets.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace lobby::mail::look {

namespace prefab = shell::prefab;

std::unique_ptr<engine::Node> Row(std::string name, engine::Vec2 size, bool clickable) {
    std::unique_ptr<engine::Node> row = engine::Node::Create(std::move(name));
    row->Rect().SetSizeDelta(size);
    auto& face = row->AddComponent<ui::Image>();
    face.SetColor(kRowFace);
    face.SetCornerRadius(18);
    if (clickable) {
        row->AddComponent<ui::Button>();
    }
    return row;
}

ui::Image& RoundPicture(engine::Node& row, std::string name, float x, float size) {
    ui::Image& picture = prefab::Image(row, std::move(name), engine::Color::White());
    // Half the size as radius turns the square into a circle: a size of 80 gets a radius of 40.
    picture.SetCornerRadius(size / 2);
    // Keeps the picture from catching a click meant for the row's own button.
    picture.SetRaycastTarget(false);
    picture.GetNode().Rect().SetAnchors({0, 0.5f}, {0, 0.5f}).SetAnchoredPosition({x, 0}).SetSizeDelta({size, size});
    return picture;
}

ui::Text& Label(engine::Node& parent, std::string name, int fontSize, engine::Color color, engine::Vec2 position,
                engine::Vec2 size, ui::TextAnchor anchor) {
    ui::Text& label = prefab::Text(parent, std::move(name), "", fontSize, color);
    label.SetAlignment(anchor);
    prefab::Place(label, position, size);
    return label;
}

std::unique_ptr<engine::Node> PlayerRow(std::string name, float width) {
    std::unique_ptr<engine::Node> row = Row(std::move(name), {width, 110}, true);
    RoundPicture(*row, "Avatar", 65, 80);
    // The rim is made before the dot and shares its centre at 160, so a ring of (30 - 22) / 2 = 4
    // is left around the dot.
    RoundPicture(*row, "StatusRim", 160, 30).SetColor(shell::popupstyle::kBoard);
    RoundPicture(*row, "IconStatus", 160, 22);
    // Both labels follow the width: at 1000 the name is 440 wide at -80 and the status sits at
    // 390. The name has room only in a row wider than 560.
    Label(*row, "PlayerName", 32, shell::popupstyle::kText, {-80, 0}, {width - 560, 50}, ui::TextAnchor::MiddleLeft);
    Label(*row, "Online", 28, kMuted, {width / 2 - 110, 0}, {160, 50}, ui::TextAnchor::MiddleRight);
    return row;
}

} // namespace lobby::mail::look
