/*
 * Switches a two-state control and lets its group have a say. group_ is the group asked for,
 * joined_ the one registered with; they differ while the toggle is disabled, as OnDisable leaves
 * the group and OnEnable joins it again.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    // While inactive only the wish is stored; OnEnable does the joining.
    if (IsActiveAndEnabled()) {
        JoinGroup(group);
    }
}

void Toggle::JoinGroup(ToggleGroup* group) {
    if (ToggleGroup* old = joined_.Get(); old && old != group) {
        old->UnregisterToggle(*this);
    }
    joined_ = group;
    if (group) {
        group->RegisterToggle(*this);
        // A toggle that arrives already on is announced to its new group.
        if (isOn_ && group->IsActiveAndEnabled()) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ToggleGroup* group = joined_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on stays on unless the group allows none.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) {
        engine::Color tint = graphic->TintColor();
        // Only the alpha is replaced, so the tint keeps its colour while hidden.
        graphic->SetTintColor(tint.WithAlpha(isOn_ ? 1.0f : 0.0f));
    }
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.Get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    JoinGroup(nullptr);
    Selectable::OnDisable();
}

} // namespace ui
