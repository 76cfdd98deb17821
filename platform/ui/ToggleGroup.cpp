/*
 * Holds the group's toggles as references and corrects which of them are on. Loops that switch
 * toggles walk a fresh list of pointers from Toggles(), so a change callback that registers or
 * unregisters a toggle does not alter the list being walked. The rule is checked again at start
 * and on each enable.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace ui {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) {
            live.push_back(toggle);
        }
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // The flag is raised for the loop because a group that forbids switching off would keep its
    // last toggle on; the caller's setting is put back afterwards.
    bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles()) {
        toggle->Set(false, notify);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other != &toggle) {
            other->Set(false, notify);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& ref : toggles_) {
        if (ref.Get() == &toggle) {
            return;
        }
    }
    // References whose toggle is gone are dropped here, so the list does not grow with dead
    // entries.
    std::erase_if(toggles_, [](const engine::Ref<Toggle>& ref) { return !ref; });
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const engine::Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(*toggles.front());
    }
    // With several on, the earliest registered stays on: of B and C, registered in that order, C
    // goes off.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* toggle : on) {
            if (toggle != first) {
                toggle->SetIsOn(false);
            }
        }
    }
}

} // namespace ui
