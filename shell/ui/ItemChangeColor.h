#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "shell/ui/ItemEquip.h"

#include <string>

namespace ui {
class Text;
class Toggle;
} // namespace ui

namespace shell {

// A row whose label turns `toColor` while selected and `startColor` otherwise; its toggle selects it.
class ItemChangeColor : public ItemEquip {
public:
    engine::Ref<ui::Text> textLabel;
    engine::Color toColor = engine::Color::White();
    engine::Color startColor = engine::Color::White();
    engine::Ref<ui::Toggle> myToggle;

    // Joins the DataIndex of the parent object as row `number`; the toggle's listeners are replaced by one that
    // selects this row when switched on and clears the selection when switched off.
    void SetIndex(int number);

    void SetTextValue(std::string text);
    std::string GetTextValue() const;

protected:
    void OnInitEquip() override {}
    void OnEquip() override;
    void OnUnEquip() override;
};

} // namespace shell
