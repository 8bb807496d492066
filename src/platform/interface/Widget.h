#pragma once

#include "platform/interface/RectTransform.h"

class Canvas;

/// The base of the components that live on a canvas. Its object gets a `RectTransform` if it has none.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *Owner()->GetOrAdd<RectTransform>(); }
    /// The nearest at or above it, or none.
    Ref<Canvas> GetCanvas() const;
    /// Where a screen point falls in its object's space, whatever kind of canvas it is on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    void WhenLoaded() override { GetRect(); }

    // Once a frame, after `AfterFrame`, from the top of each canvas down. Neither may change the hierarchy.

    /// Sizes and places what it is in charge of along x (0) and then y (1).
    virtual void Arrange(int /*axis*/) {}
    /// Moves its looks on by one frame of unscaled time.
    virtual void Animate() {}
};
