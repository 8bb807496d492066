#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Tessarin::Characters {

/// Eases a model's pitch, yaw and roll within its character, in degrees.
struct CharacterAnimatorRotation {
    static constexpr float SMOOTH_TIME = 0.1f;

    /// Once there, it leaves the model's rotation to others.
    void Update(SceneObject& model) {
        const Vec3 turn(DeltaAngle(current.x, target.x), DeltaAngle(current.y, target.y),
                        DeltaAngle(current.z, target.z));
        if (glm::length(turn) < 0.001f) return;
        current = SmoothDamp(current, current + turn, velocity, SMOOTH_TIME, Time::Delta());
        model.SetLocalEulerAngles(current);
    }

    Vec3 current;
    Vec3 target;
    Vec3 velocity;
};

}  // namespace Tessarin::Characters
