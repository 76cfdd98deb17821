#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace ui {

class ToggleGroup;

// An on/off switch. A click flips it (when interactable); its graphic (the check mark) shows only while it is
// on. In a group, switching one on switches the others off, and the last one on cannot be switched off unless
// the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    // Raised with the new state whenever it is set with notification, also when a group keeps it on.
    Event<bool> onValueChanged{this, "Toggle.onValueChanged"};

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic();
    void JoinGroup(ToggleGroup* group);

    bool isOn_ = false;
    engine::Ref<Graphic> graphic_;
    engine::Ref<ToggleGroup> group_;
    engine::Ref<ToggleGroup> joined_; // the group this toggle is registered with while enabled
};

} // namespace ui
