#include "games/cards/CardNodes.h"

#include "games/cards/CardSprites.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

namespace cards {

engine::Node& MakeCardLike(const engine::Node& model, engine::Node& parent, std::string name) {
    engine::Node& card = parent.CreateChild(std::move(name));
    const engine::RectTransform& from = model.Rect();
    card.Rect()
        .SetAnchors(from.AnchorMin(), from.AnchorMax())
        .SetPivot(from.Pivot())
        .SetSizeDelta(from.SizeDelta())
        .SetAnchoredPosition(from.AnchoredPosition())
        .SetLocalScale(from.LocalScale())
        .SetRotationZ(from.RotationZ());
    auto& image = card.AddComponent<ui::Image>();
    if (const ui::Image* look = model.GetComponent<ui::Image>()) {
        image.SetColor(look->Color());
        image.SetSprite(look->SpriteName());
        image.SetCornerRadius(look->CornerRadius());
    }
    return card;
}

void SetCardFace(ui::Image& image, int id) {
    image.SetColor(engine::Color::White());
    image.SetSprite(CardSpriteName(id));
}

void MoveKeepingPlace(engine::Node& node, engine::Node& parent) {
    node.SetParent(&parent, true);
    node.SetAsLastSibling();
}

} // namespace cards
