/*
 * Holds a group's selection and tells its rows about changes through one event, which rows use
 * both to mark and to unmark themselves.
 */
#include "shell/ui/DataIndex.h"

#include "platform/engine/Node.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/ui/ItemChangeColor.h"

namespace shell {

void DataIndex::SetIndex(int value) {
    if (value == index_) {
        return;
    }
    // Both indices are stored before the event is raised, so listeners already read the new
    // selection: going from 1 to 3 they see LastIndex 1 and Index 3.
    lastIndex_ = index_;
    index_ = value;
    changeIndex().Invoke();
}

ui::Event<>& DataIndex::changeIndex() {
    if (!onChangeIndex_) {
        onChangeIndex_ = std::make_unique<ui::Event<>>(this, "DataIndex.changeIndex");
    }
    return *onChangeIndex_;
}

void DataIndex::ResetDataItemChangeColorEle() {
    ui::ToggleGroup* group = GetComponent<ui::ToggleGroup>();
    if (group) {
        group->SetAllowSwitchOff(true);
    }
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        ItemChangeColor* row = GetNode().Child(i)->GetComponent<ItemChangeColor>();
        if (row && row->myToggle) {
            // Index is not written here: a row's toggle listener answers the switch-off with
            // ButtonUnEquip, which sets -1 if that row was selected.
            row->myToggle->SetIsOn(false);
        }
    }
    if (group) {
        group->SetAllowSwitchOff(false);
    }
}

} // namespace shell
