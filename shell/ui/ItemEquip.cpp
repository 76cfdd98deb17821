/*
 * Keeps a row's selected state in step with its group's DataIndex. The Button methods write the
 * group's index and leave the row's own state alone; the group's event then brings every bound row
 * to CheckEquip, which compares and calls the hooks. A row must be bound through InitEquip before
 * its Button methods have an effect.
 */
#include "shell/ui/ItemEquip.h"

#include "platform/engine/Log.h"
#include "shell/ui/DataIndex.h"

namespace shell {

void ItemEquip::InitEquip(DataIndex* group, int number) {
    dataIndex_ = group;
    index_ = number;
    Bind();
}

// Keeps the group set earlier and changes just the row number.
void ItemEquip::InitEquip(int number) {
    index_ = number;
    Bind();
}

void ItemEquip::Bind() {
    isEquip_ = false;
    OnInitEquip();
    DataIndex* group = dataIndex_.Get();
    // The event reports later changes only, so a row that is already the selected one has to be
    // marked here.
    if (group && group->Index() == index_) {
        isEquip_ = true;
        OnEquip();
    }
    // One listener per row: binding again (to the same or another group) replaces the old one.
    RemoveEquip();
    if (group) {
        listener_ = group->changeIndex().Connect(*this, [this] { CheckEquip(); });
    }
}

void ItemEquip::RemoveEquip() {
    listener_.Disconnect();
}

bool ItemEquip::HasGroup(const char* action) const {
    if (dataIndex_) {
        return true;
    }
    engine::Log::Error(std::string(action) + " on " + Path() +
                       ": the row has no group; it must join its DataIndex when it is created and leave it when "
                       "it is destroyed");
    return false;
}

void ItemEquip::ButtonEquip() {
    if (!HasGroup("ButtonEquip")) {
        return;
    }
    if (dataIndex_->Index() != index_) {
        // Written before SetIndex, which raises the event, so that listeners find the new row's
        // value.
        dataIndex_->valueDisplay = valueDislay;
        dataIndex_->SetIndex(index_);
    }
}

void ItemEquip::ButtonUnEquip() {
    if (!HasGroup("ButtonUnEquip")) {
        return;
    }
    // A row may clear just its own selection: if row 2 has been selected before row 1's toggle
    // goes off, the index is 2 and stays.
    if (dataIndex_->Index() == index_) {
        dataIndex_->SetIndex(-1);
    }
}

void ItemEquip::CheckEquip() {
    DataIndex* group = dataIndex_.Get();
    if (!group) {
        return;
    }
    bool selected = group->Index() == index_;
    // Acts on a change of state alone: when the index goes from 2 to 5, row 2 gets OnUnEquip, row
    // 5 OnEquip and the other rows nothing.
    if (selected && !isEquip_) {
        isEquip_ = true;
        OnEquip();
    } else if (!selected && isEquip_) {
        isEquip_ = false;
        OnUnEquip();
    }
}

} // namespace shell
