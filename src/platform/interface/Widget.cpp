/*
 * Finds a widget's canvas and converts screen points through its event camera; without a canvas it
 * passes no camera, as for an overlay.
 */
#include "platform/interface/Widget.h"

#include "platform/interface/Canvas.h"

Ref<Canvas> Widget::GetCanvas() const {
    return Owner()->GetInParents<Canvas>();
}

std::optional<Vec2> Widget::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    return GetRect().ScreenToLocal(screenPoint, canvas ? canvas->EventCamera() : nullptr);
}
