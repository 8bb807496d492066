/*
 * Holds its object's local angles between `min` and `max` on each axis, every frame.
 */
#include "platform/cameras/TurnLimits.h"

#include "platform/content/Type.h"

void TurnLimits::Describe(Type<TurnLimits>& type) {
    type.Field("min", &TurnLimits::min).Field("max", &TurnLimits::max);
}

void TurnLimits::EachFrame() {
    Vec3 angles = Owner()->LocalEulerAngles();
    // Signed angles suit limits around 0: 350 becomes -10.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = DeltaAngle(0, angles[axis]);
    const Vec3 limited = glm::clamp(angles, min, max);
    if (limited != angles) Owner()->SetLocalEulerAngles(limited);
}
