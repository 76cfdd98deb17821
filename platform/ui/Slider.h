#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max, shown by a fill rect (stretched from the start to the value, or a filled image's
// fill amount) and a handle rect (placed at the value). Pressing or dragging inside the slider's area sets the
// value under the pointer; a press on the handle keeps the grip offset.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    engine::Node* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(engine::Node* fill);
    engine::Node* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(engine::Node* handle);

    Event<float> onValueChanged{this, "Slider.onValueChanged"};

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    int Axis() const;
    bool Reversed() const;
    void UpdateVisuals();
    // The rect the pointer is measured in: the handle's parent, else the fill's parent.
    engine::Node* TrackArea() const;
    void SetFromPointer(engine::Vec2 screen);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    engine::Ref<engine::Node> fillRect_;
    engine::Ref<engine::Node> handleRect_;
    engine::Vec2 gripOffset_;
};

} // namespace ui
