/*
 * Builds, moves and turns the card pictures on a table, with the face sprite taken from
 * CardSpriteName. MakeCardLike copies a template's placement and look, MoveKeepingPlace and
 * AdoptFrame change what a node is placed against without a visible jump, and TurnFaceUp chains
 * two tweens with the change of face between them.
 */
#include "games/cards/CardNodes.h"

#include "games/cards/CardSprites.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"

#include <utility>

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
    // A model without an image still yields a card, whose new image component keeps its default
    // look.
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

void AdoptFrame(engine::Node& node, const engine::Node& model) {
    // The world position is read before the anchors and pivot change, since the same anchored
    // position means another place under new ones, and it is written back afterwards.
    const engine::Vec3 at = node.Rect().WorldPosition();
    node.Rect().SetAnchors(model.Rect().AnchorMin(), model.Rect().AnchorMax()).SetPivot(model.Rect().Pivot());
    node.Rect().SetWorldPosition(at);
}

void TurnFaceUp(engine::Node& card, int id, float first, float second, std::function<void()> atHalf,
                std::function<void()> atEnd) {
    // The tween ends later than this call, so the callback holds a Ref and asks it again instead
    // of keeping the reference `card`, which may be gone by then.
    engine::Ref<engine::Node> ref(card);
    tween::DORotateY(card, 90, first)
        .SetEase(tween::Ease::Linear)
        .OnComplete([ref, id, second, atHalf = std::move(atHalf), atEnd = std::move(atEnd)] {
            engine::Node* live = ref.Get();
            if (!live) {
                return;
            }
            if (ui::Image* image = live->GetComponent<ui::Image>()) {
                SetCardFace(*image, id);
            }
            if (atHalf) {
                atHalf();
            }
            // The second turn starts from the first one's completion, so the face changes while
            // the card stands edge-on at 90 degrees. atHalf runs before this tween is created.
            tween::DORotateY(*live, 0, second).SetEase(tween::Ease::Linear).OnComplete([atEnd] {
                if (atEnd) {
                    atEnd();
                }
            });
        });
}

} // namespace cards
