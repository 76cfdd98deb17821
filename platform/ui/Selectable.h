#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace ui {

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The tints of a colour-tint transition, multiplied by `colorMultiplier`.
struct ColorBlock {
    engine::Color normalColor = engine::Color::White();
    engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// The faces of a sprite-swap transition; an empty name shows the image's own sprite.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;
};

// Base of the widgets a player acts on. It follows the pointer (over, pressed) and its interactable flag and
// shows the state on its target graphic (the graphic on its own node unless set). A selectable that is not
// interactable, or sits under a canvas group that is not, still catches rays but does not act.
class Selectable : public engine::Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;

    ui::Transition GetTransition() const { return transition_; }
    void SetTransition(ui::Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const ui::SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(ui::SpriteState state);

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentState() const { return state_; }
    // Looks at the interactable flags and the pointer again and shows the result.
    void RefreshState();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    Selectable() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    SelectionState StateNow() const;
    void Show(SelectionState state);

    bool interactable_ = true;
    ui::Transition transition_ = ui::Transition::ColorTint;
    ColorBlock colors_;
    ui::SpriteState spriteState_;
    engine::Ref<Graphic> targetGraphic_;
    bool targetSet_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
};

} // namespace ui
