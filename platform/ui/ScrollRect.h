#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventHandlers.h"

namespace ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: dragging moves the content inside the viewport (the scroll rect's own node when no viewport is
// set). The normalized position is 0..1 on each axis: x 0 shows the left edge of the content, y 0 its bottom and
// y 1 its top. Content smaller than the viewport counts as exactly as large as the viewport.
class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    engine::Node* Content() const { return content_.Get(); }
    void SetContent(engine::Node* content) { content_ = content; }
    engine::Node* Viewport() const { return viewport_.Get(); }
    void SetViewport(engine::Node* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ui::MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(ui::MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; } // seconds the content takes to spring back, roughly
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return decelerationRate_; } // fraction of the speed kept after one second
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    engine::Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(engine::Vec2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    engine::Vec2 Velocity() const { return velocity_; }
    void SetVelocity(engine::Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // Raised after a frame in which the content moved, with the normalized position.
    Event<engine::Vec2> onValueChanged{this, "ScrollRect.onValueChanged"};

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, engine::Vec2 scrollDelta) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

private:
    struct Bounds {
        engine::Vec2 min;
        engine::Vec2 max;
        engine::Vec2 Size() const { return max - min; }
    };

    engine::Node& ViewNode() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const; // in the viewport's space, grown to at least the viewport's size
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // How far the content must move to be back inside the allowed range, for a content moved by `delta`.
    engine::Vec2 OffsetFor(engine::Vec2 delta) const;
    void MoveContentTo(engine::Vec2 anchoredPosition);
    bool ViewportPointFromScreen(engine::Vec2 screen, engine::Vec2& local) const;

    engine::Ref<engine::Node> content_;
    engine::Ref<engine::Node> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ui::MovementType movementType_ = ui::MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    bool dragging_ = false;
    engine::Vec2 pointerStart_;
    engine::Vec2 contentStart_;
    engine::Vec2 velocity_;
    engine::Vec2 previousContentPosition_;
    engine::Vec2 previousContentSize_;
    bool hasPrevious_ = false;
};

} // namespace ui
