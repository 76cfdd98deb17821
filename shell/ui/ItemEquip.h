#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

#include <string>

namespace shell {

class DataIndex;

// A selectable row of a DataIndex group. A row binds to its group and number, selects itself on a press and
// shows itself selected or not as the group's selection moves. Its listener on the group ends with the row.
class ItemEquip : public engine::Component {
public:
    // The value this row hands to the group when selected (the name is kept as the layouts spell it).
    std::string valueDislay;

    // Binds to the group (or keeps the current one) as row `number`, shows the current state and follows the
    // group from then on.
    void InitEquip(DataIndex* group, int number);
    void InitEquip(int number);

    // Selects this row; logs an error and does nothing when the row has no group.
    void ButtonEquip();
    // Clears the selection when it is this row; logs an error and does nothing without a group.
    void ButtonUnEquip();
    // Follows the group's selection.
    void CheckEquip();
    // Stops following the group.
    void RemoveEquip();

    DataIndex* Group() const { return dataIndex_.Get(); }
    int index() const { return index_; }
    void SetIndexValue(int number) { index_ = number; }
    bool isEquip() const { return isEquip_; }
    void SetEquip(bool equipped) { isEquip_ = equipped; }

protected:
    virtual void OnInitEquip() = 0;
    virtual void OnEquip() = 0;
    virtual void OnUnEquip() = 0;

private:
    // The bind routine: starts unselected, shows the group's state and follows its changes.
    void Bind();
    bool HasGroup(const char* action) const;

    engine::Ref<DataIndex> dataIndex_;
    int index_ = 0;
    bool isEquip_ = false;
    engine::Connection listener_;
};

} // namespace shell
