#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"

#include <memory>
#include <string>

namespace shell {

// Which row of a group (tab bar, line chooser) is selected: -1 for none. Rows select themselves and follow the
// selection through `changeIndex`.
class DataIndex : public engine::Component {
public:
    int Index() const { return index_; }
    // Raises `changeIndex` when the value changes, also to -1.
    void SetIndex(int value);
    int LastIndex() const { return lastIndex_; }

    // A value carried by the selected row.
    std::string valueDisplay;

    // Made on first use.
    ui::Event<>& changeIndex();

    // Switches off the toggle of every child row, allowing none on meanwhile, so the group ends with Index -1.
    void ResetDataItemChangeColorEle();

private:
    int index_ = -1;
    int lastIndex_ = -1;
    std::unique_ptr<ui::Event<>> onChangeIndex_;
};

} // namespace shell
