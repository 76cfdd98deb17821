/*
 * Keeps a number within two bounds and shows it by moving the anchors of a fill node and a handle
 * node. Every change of the value outside enabling goes through Set, which clamps, redraws and
 * then tells listeners. Pointer input takes the way back: a screen point becomes a fraction of the
 * track, then a value. A press stores the grip offset that the drags after it subtract.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"

#include <cmath>

namespace ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Puts the current value through the new bound. Set returns early when the value stays the
    // same, yet its place on the track has moved, so UpdateVisuals is still needed afterwards.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // The bounds may be given in descending order; std::clamp requires lo <= hi, so they are
    // sorted first.
    float lo = std::min(minValue_, maxValue_);
    float hi = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    // NaN compares unequal to everything, so it would pass the equality test below and be stored;
    // it is swapped for the current value and ends as no change.
    float clamped = std::isnan(value) ? value_ : Clamped(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    // The visuals and value_ are up to date before listeners run, so a handler that reads the
    // slider sees the new state.
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Descending bounds work: from 10 to 0, a value of 2 gives
    // (2 - 10) / (0 - 10) = 0.8.
    if (minValue_ == maxValue_) {
        return 0;
    }
    return engine::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(engine::Lerp(minValue_, maxValue_, engine::Clamp01(value)));
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(engine::Node* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(engine::Node* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

namespace {
float& On(engine::Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

// Anchors are fractions of the parent. At t = 0.3 from left to right the fill spans x 0 to 0.3 and
// the handle sits at 0.3; from right to left the fill spans 0.7 to 1 and the handle sits at 0.7.
// The other axis stays stretched from 0 to 1.
void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Axis();
    if (engine::Node* fill = fillRect_.Get()) {
        engine::Vec2 anchorMin{0, 0};
        engine::Vec2 anchorMax{1, 1};
        Image* image = fill->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its anchors stay at the full
        // parent; shrinking them too would apply t twice.
        if (image && image->Type() == ImageType::Filled) {
            image->SetFillAmount(t);
        } else if (Reversed()) {
            On(anchorMin, axis) = 1 - t;
        } else {
            On(anchorMax, axis) = t;
        }
        fill->Rect().SetAnchors(anchorMin, anchorMax);
    }
    if (engine::Node* handle = handleRect_.Get()) {
        engine::Vec2 anchorMin{0, 0};
        engine::Vec2 anchorMax{1, 1};
        float at = Reversed() ? 1 - t : t;
        On(anchorMin, axis) = at;
        On(anchorMax, axis) = at;
        handle->Rect().SetAnchors(anchorMin, anchorMax);
    }
}

engine::Node* Slider::TrackArea() const {
    if (engine::Node* handle = handleRect_.Get(); handle && handle->Parent()) {
        return handle->Parent();
    }
    if (engine::Node* fill = fillRect_.Get(); fill && fill->Parent()) {
        return fill->Parent();
    }
    return nullptr;
}

void Slider::SetFromPointer(engine::Vec2 screen) {
    engine::Node* area = TrackArea();
    engine::Vec2 local;
    if (!area || !ScreenSpace::ScreenToLocalPoint(area->Rect(), screen, local)) {
        return;
    }
    engine::Rect rect = area->Rect().LocalRect();
    local -= gripOffset_;
    int axis = Axis();
    float size = axis == 0 ? rect.width : rect.height;
    if (size <= 0) {
        return;
    }
    // Measured from the rect's near edge, as its origin need not be 0: with x = -100, width 200
    // and local.x = 50, 150 / 200 gives t = 0.75, or 0.25 when reversed.
    float from = axis == 0 ? local.x - rect.x : local.y - rect.y;
    float t = engine::Clamp01(from / size);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Cleared at each accepted press, so an offset from an earlier grip does not shift this one.
    gripOffset_ = {};
    engine::Node* handle = handleRect_.Get();
    engine::Node* area = TrackArea();
    if (handle && area && ScreenSpace::RectContainsScreenPoint(handle->Rect(), data.screenPosition)) {
        // Grabbing the handle keeps the finger where it took hold instead of jumping the value.
        engine::Vec2 inArea;
        if (ScreenSpace::ScreenToLocalPoint(area->Rect(), data.screenPosition, inArea)) {
            engine::Vec2 handleCenter =
                area->Rect().InverseTransformPoint(handle->Rect().TransformPoint(handle->Rect().LocalRect().Center()));
            // With the handle's centre at 50 and the press at 53 the offset is 3; a drag to 63
            // then puts the centre at 60.
            gripOffset_ = inArea - handleCenter;
        }
        return;
    }
    SetFromPointer(data.screenPosition);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(data.screenPosition);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without calling onValueChanged.
    value_ = Clamped(value_);
    UpdateVisuals();
}

} // namespace ui
