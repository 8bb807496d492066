#pragma once

#include <optional>

#include "platform/interface/events/PointerEvent.h"

/// Lets the pointer reach things that are not on a canvas. A subclass that overrides the two hooks calls
/// these.
class Raycaster : public Component {
public:
    /// The nearest thing under a screen point.
    virtual std::optional<PointerHit> Raycast(Vec2 screenPoint) = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Knows what is under a point and which object is selected. The one enabled last is in charge; a game that
/// shows a canvas and has none is given one, with an `InputModule`.
class EventSystem final : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    static Ref<EventSystem> Current();
    /// Screen canvases first, from the front; then the nearest of world canvases and what raycasters find.
    static PointerHit Raycast(Vec2 screenPoint);

    /// The object that the keyboard goes to, or none.
    Ref<SceneObject> selected;

    void WhenEnabled() override;
    void WhenDisabled() override;
};
