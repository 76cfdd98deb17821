/*
 * Connects a row's toggle to the selection logic of its base class and recolours the label when
 * that logic reports a change. A click goes from the toggle to ButtonEquip or ButtonUnEquip, on to
 * the group's DataIndex, and comes back through its event as OnEquip or OnUnEquip.
 */
#include "shell/ui/ItemChangeColor.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/DataIndex.h"

namespace shell {

void ItemChangeColor::SetIndex(int number) {
    engine::Node* parent = GetNode().Parent();
    // Joining comes before the toggle check, so a row without a toggle still follows the group's
    // selection.
    InitEquip(parent ? parent->GetComponent<DataIndex>() : nullptr, number);
    ui::Toggle* toggle = myToggle.Get();
    if (!toggle) {
        engine::Log::Error("ItemChangeColor.SetIndex on " + Path() + ": the row has no toggle");
        return;
    }
    // Without this, calling SetIndex again would leave a second listener on the toggle.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.Connect(*this, [this](bool on) { on ? ButtonEquip() : ButtonUnEquip(); });
}

void ItemChangeColor::SetTextValue(std::string text) {
    if (ui::Text* label = textLabel.Get()) {
        label->SetText(std::move(text));
    }
}

std::string ItemChangeColor::GetTextValue() const {
    ui::Text* label = textLabel.Get();
    return label ? label->GetText() : std::string();
}

void ItemChangeColor::OnEquip() {
    if (ui::Text* label = textLabel.Get()) {
        label->SetColor(toColor);
    }
}

void ItemChangeColor::OnUnEquip() {
    if (ui::Text* label = textLabel.Get()) {
        label->SetColor(startColor);
    }
}

} // namespace shell
