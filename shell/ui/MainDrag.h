#pragma once

#include "shell/ui/FatherDrag.h"
#include "shell/ui/WindowDragHandle.h"

namespace shell {

// The main board window's handle. While `gojTrack` is visible only presses on a part whose name contains
// "Main Board" count, so the board's other parts stay usable.
class MainDrag : public WindowDragHandle {
public:
    static constexpr const char* kBoardName = "Main Board";

    engine::Ref<engine::Node> gojTrack;

protected:
    DragHolder* SwitchedHolder() const override { return FatherDrag::instance.Get(); }
    bool Accepts(const ui::PointerEventData& data) const override;
};

class MainDragFeast : public WindowDragHandle {
protected:
    DragHolder* SwitchedHolder() const override { return FatherDragFeast::instance.Get(); }
};

class MainDragPoker : public WindowDragHandle {
protected:
    DragHolder* SwitchedHolder() const override { return FatherDragPoker::instance.Get(); }
};

class MainDragZombie : public WindowDragHandle {
protected:
    DragHolder* SwitchedHolder() const override { return FatherDragZombie::instance.Get(); }
};

} // namespace shell
