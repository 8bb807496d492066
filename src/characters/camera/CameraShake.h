#pragma once

#include "platform/core/SceneObject.h"
#include "platform/tween/Curve.h"

namespace Tessarin::Camera {

/// Smooth noise that fades out over `duration`, or goes on for ever if that is 0.
class CameraShake {
public:
    static constexpr float COEF_SHAKE_POSITION = 1;
    static constexpr float COEF_SHAKE_ROTATION = 25;
    static constexpr float SEED_MIN = 0;
    static constexpr float SEED_MAX = 1000;
    /// The strength over the progress: full at the start, none at the end.
    static inline const Curve EASING{{{0, 1}, {1, 0}}};

    /// With an `origin`, it weakens to nothing at `radius` from there.
    CameraShake(float duration, float roughness, float magnitude, bool shakePosition = true,
                bool shakeRotation = true, Ref<SceneObject> origin = {}, float radius = 10);
    /// Goes on from where `shake` is, for `duration` from now.
    CameraShake(float duration, const CameraShake& shake);

    /// Moves on by a frame, and adds its influence on a camera at that place.
    void Update(Vec3 camera, Vec3& position, Vec3& angles);
    /// From 0 to 1; always 0 for a sustained one.
    float Progress() const;
    bool IsSustained() const { return duration <= 0; }

private:
    float duration;
    float roughness;
    float magnitude;
    bool shakePosition;
    bool shakeRotation;
    Ref<SceneObject> origin;
    float radius;
    Vec3 seed;
    float perlinSpeed = 0;
    float startTime;
};

}  // namespace Tessarin::Camera
