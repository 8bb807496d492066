/*
 * Places a hidden stick where a press lands, turns drags into a direction, and resets both on
 * release. A press alone gives no direction; the first drag does.
 */
#include "platform/interface/controls/FloatingStick.h"

#include "platform/content/Type.h"

void FloatingStick::Describe(Type<FloatingStick>& type) {
    type.Field("background", &FloatingStick::background).Field("handle", &FloatingStick::handle);
    type.Field("deadZone", &FloatingStick::deadZone).Property("direction", &FloatingStick::Direction);
}

void FloatingStick::WhenPointerDown(PointerEvent& pointer) {
    background->Owner()->SetActive(true);
    background->Owner()->SetPosition(pointer.hit.worldPosition);
}

void FloatingStick::WhenDragged(PointerEvent& pointer) {
    const auto point = background->ScreenToLocal(pointer.position, pointer.pressHit.camera);
    if (!point) return;
    // The floor of 1 keeps the division below from dividing by zero.
    const float reach = std::max(background->Size().x / 2, 1.0f);
    const float push = glm::length(*point) / reach;
    // With a reach of 50, a drag of 25 gives length 0.5 and one of 80 gives 1. Past the dead zone
    // the length is not rescaled.
    direction = push > deadZone ? Normalized(*point) * std::min(push, 1.0f) : Vec2(0);
    if (handle) handle->SetAnchoredPosition(direction * reach);
}

void FloatingStick::LetGo() {
    direction = {};
    if (handle) handle->SetAnchoredPosition({});
    if (background) background->Owner()->SetActive(false);
}
