#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace shell {

// The small object a floating window is carried by while it is dragged: while `canDrag` it follows the pointer,
// kept inside the screen by its own width on every side.
class DragHolder : public engine::Component {
public:
    bool canDrag = false;

    // A window whose handle went away during its drag (disabled or destroyed): it is put back under this
    // holder's parent at the next frame, when it still exists, and the holder is hidden.
    void PutBackLater(engine::Ref<engine::Node> window);

protected:
    void Update(float deltaTime) override;

private:
    void Follow();
    void PutBack();

    engine::Ref<engine::Node> orphan_;
    bool putBackPending_ = false;
};

// A holder that the handles of its kind reach through `instance`, the holder of that class created last.
template <class Self> class InstanceDragHolder : public DragHolder {
public:
    static inline engine::Ref<Self> instance;

protected:
    void Awake() override { instance = static_cast<Self*>(this); }
};

} // namespace shell
