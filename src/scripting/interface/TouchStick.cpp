/*
 * Turns a touch on the stick's area into a direction no longer than 1, and moves the knob to
 * match. Pointer down and drag share WhenDragged; release, enabling and disabling push zero.
 */
#include "scripting/interface/TouchStick.h"

#include "scripting/interface/EventSystemManager.h"

namespace Tessarin::Core {

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Field("jsContainer", &TouchStick::jsContainer).Field("joystick", &TouchStick::joystick);
    type.Field("direction", &TouchStick::direction).Operation("GetDirection", &TouchStick::GetDirection);
}

void TouchStick::WhenStarted() {
    EventSystemManager::Wakeup();
}

void TouchStick::WhenDragged(PointerEvent& pointer) {
    const RectTransform& area = jsContainer->GetRect();
    const auto point = area.ScreenToLocal(pointer.position, pointer.pressHit.camera);
    if (!point) return;
    // The middle of an edge gives 1: in an area 200 wide, a touch 50 right of the centre gives 2 *
    // 50 / 200 = 0.5. A corner, (1, 1), is then shortened to about (0.71, 0.71).
    const Vec2 push = 2.0f * (*point - area.LocalRect().Center()) / glm::max(area.Size(), Vec2(1e-3f));
    Push(glm::length(push) > 1 ? Normalized(push) : push);
}

void TouchStick::Push(Vec2 towards) {
    direction = {towards, 0};
    if (joystick && jsContainer)
        joystick->GetRect().SetAnchoredPosition(towards * jsContainer->GetRect().Size() / 3.0f);
}

}  // namespace Tessarin::Core
