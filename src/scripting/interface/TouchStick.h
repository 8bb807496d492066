#pragma once

#include "platform/interface/events/PointerEvent.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// The fixed on-screen stick that steers the player's character.
class TouchStick final : public Component,
                         public PointerDownHandler,
                         public DragHandler,
                         public PointerUpHandler {
public:
    static void Describe(Type<TouchStick>& type);

    /// The stick's area, and the knob at its centre.
    Ref<Image> jsContainer;
    Ref<Image> joystick;
    Vec3 direction;

    Vec2 GetDirection() const { return direction; }

    void WhenStarted() override;
    void WhenEnabled() override { Push({}); }
    void WhenDisabled() override { Push({}); }
    void WhenPointerDown(PointerEvent& pointer) override { WhenDragged(pointer); }
    void WhenDragged(PointerEvent& pointer) override;
    void WhenPointerUp(PointerEvent&) override { Push({}); }

private:
    void Push(Vec2 towards);
};

}  // namespace Tessarin::Core
