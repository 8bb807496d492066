#pragma once

#include "platform/interface/Widget.h"
#include "platform/interface/events/PointerEvent.h"

/// A stick that appears wherever the graphic beside it is pressed.
class FloatingStick : public Widget, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Type<FloatingStick>& type);

    /// A child, active only during a press; its half width is the stick's reach.
    Ref<RectTransform> background;
    /// A child of `background`.
    Ref<RectTransform> handle;
    float deadZone = 0;

    /// No longer than 1.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }

    void WhenEnabled() override { LetGo(); }
    void WhenDisabled() override { direction = {}; }
    void WhenPointerDown(PointerEvent& pointer) override;
    void WhenDragged(PointerEvent& pointer) override;
    void WhenPointerUp(PointerEvent&) override { LetGo(); }

private:
    void LetGo();

    Vec2 direction;
};
