#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace ui {

class Toggle;

// Keeps at most one of its enabled toggles on; without `allowSwitchOff`, exactly one once any toggle is present.
class ToggleGroup : public engine::Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const; // the toggles that are on
    void SetAllTogglesOff(bool notify = true);

    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void EnsureValidState();
    std::vector<Toggle*> Toggles() const;

    bool allowSwitchOff_ = false;
    std::vector<engine::Ref<Toggle>> toggles_;
};

} // namespace ui
