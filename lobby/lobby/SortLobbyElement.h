#pragma once

#include "shell/ui/ItemEquip.h"

#include <string>

namespace shell {
class DataIndex;
}

namespace lobby {

// One row of a lobby tab or sort group. Its value is the row's `valueDislay`, its label the first text below it.
// It never changes its own look: the layout shows the selection (a toggle's highlight, say).
class SortLobbyElement : public shell::ItemEquip {
public:
    // A parent group whose index holds this value fills its rows itself, through SetValueWhenCreate.
    static constexpr int kFilledByCode = -2;

    void SetValueWhenCreate(shell::DataIndex* dataIndex, const std::string& value, int index, const std::string& label);

protected:
    // Joins the parent's group at the row's own sibling position, unless the group fills itself.
    void Awake() override;
    void OnInitEquip() override {}
    void OnEquip() override {}
    void OnUnEquip() override {}
};

} // namespace lobby
