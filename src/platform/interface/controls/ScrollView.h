#pragma once

#include "platform/interface/Widget.h"
#include "platform/interface/events/PointerEvent.h"

/// Lets the player drag, fling and wheel `content` about within its parent, which usually has a `RectMask`.
class ScrollView final : public Widget,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void WhenDisabled() override;
    void Animate() override;
    void WhenDragBegins(PointerEvent& pointer) override;
    void WhenDragged(PointerEvent& pointer) override;
    void WhenDragEnds(PointerEvent& pointer) override;
    void WhenScrolled(PointerEvent& pointer) override;

private:
    /// Moves the content as far as it may go.
    void MoveBy(Vec2 step);

    bool dragging = false;
    /// Units a frame.
    Vec2 velocity;
    Vec2 draggedThisFrame;
};
