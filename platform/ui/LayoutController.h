#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInputs.h"

namespace ui {

// A component that sets sizes and places: a layout group (its children) or a content size fitter (its own
// node). The layout pass runs it again whenever what it reads has changed since it last ran (see LayoutSystem).
class LayoutController : public engine::Component {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for groups, which place their children; false for controllers of their own node.
    virtual bool ControlsChildren() const = 0;
    // Everything the result depends on, as it stands now.
    virtual void AppendInputs(LayoutInputs& inputs) const = 0;

    // Runs this controller in the next layout pass whatever its inputs.
    void SetDirty();

protected:
    LayoutController() = default;
    template <class T> void SetInput(T& field, T value) {
        field = value;
        SetDirty();
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;
    LayoutInputs lastInputs_;
    bool dirty_ = true;
    bool queued_ = false; // waiting in the pass's queue
};

} // namespace ui
