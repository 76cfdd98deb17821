/*
 * Derives one state from the interactable flag, the canvas groups and two pointer flags, and shows
 * it on the target graphic as a tint or a replacement sprite. Setters and pointer handlers change
 * their field and then call RefreshState, which recomputes the state through StateNow and passes
 * it to Show.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ui {

void Selectable::SetInteractable(bool on) {
    if (on != interactable_) {
        interactable_ = on;
        RefreshState();
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(GetNode());
}

void Selectable::SetTransition(ui::Transition transition) {
    // The old transition's look goes first, so that a tint does not stay behind a sprite swap.
    Show(SelectionState::Normal);
    transition_ = transition;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshState();
}

void Selectable::SetSpriteState(ui::SpriteState state) {
    spriteState_ = std::move(state);
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    // Once set, even a null target counts, and the node's own graphic is no longer used.
    if (targetSet_) {
        return targetGraphic_.Get();
    }
    return GetNode().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Gives the old target its normal look before it is let go.
    Show(SelectionState::Normal);
    targetGraphic_ = graphic;
    targetSet_ = true;
    RefreshState();
}

// The order is the priority: disabled hides a press, and a press hides the hover, even after the
// pointer has left.
SelectionState Selectable::StateNow() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    // The state is kept current while inactive too, but shown only when active. A change in a
    // canvas group has to come through here to become visible.
    state_ = StateNow();
    if (IsActiveAndEnabled()) {
        Show(state_);
    }
}

void Selectable::Show(SelectionState state) {
    Graphic* target = TargetGraphic();
    if (!target) {
        return;
    }
    if (transition_ == ui::Transition::ColorTint) {
        engine::Color tint = colors_.normalColor;
        switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
        }
        float m = colors_.colorMultiplier;
        // The multiplier scales alpha as well: at 0.5 the default pressed tint becomes 0.39 grey
        // with half its opacity.
        target->SetTintColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
    } else if (transition_ == ui::Transition::SpriteSwap) {
        // A target that is not an Image has no sprite to swap and stays as it is.
        if (auto* image = dynamic_cast<Image*>(target)) {
            switch (state) {
            case SelectionState::Normal:
                image->SetOverrideSprite("");
                break;
            case SelectionState::Highlighted:
                image->SetOverrideSprite(spriteState_.highlightedSprite);
                break;
            case SelectionState::Pressed:
                image->SetOverrideSprite(spriteState_.pressedSprite);
                break;
            case SelectionState::Disabled:
                image->SetOverrideSprite(spriteState_.disabledSprite);
                break;
            }
        }
    }
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // Cleared so that a hover or press from before does not reappear on enabling. The graphic goes
    // back to normal even if state_ is Disabled.
    pointerInside_ = false;
    pointerDown_ = false;
    state_ = StateNow();
    Show(SelectionState::Normal);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pointerDown_ = false;
    RefreshState();
}

} // namespace ui
