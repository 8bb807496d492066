/*
 * Adds up noise for three axes, scaled by progress and by distance, into offsets that the caller
 * applies to its camera.
 */
#include "characters/camera/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Tessarin::Camera {

CameraShake::CameraShake(float duration, float roughness, float magnitude, bool shakePosition,
                         bool shakeRotation, Ref<SceneObject> origin, float radius)
    : duration(duration),
      roughness(roughness),
      magnitude(magnitude),
      shakePosition(shakePosition),
      shakeRotation(shakeRotation),
      origin(origin),
      radius(radius),
      startTime(Time::Now()) {
    // Separate seeds keep the axes from moving in step.
    for (int axis = 0; axis < 3; ++axis) seed[axis] = Random().Range(SEED_MIN, SEED_MAX);
}

CameraShake::CameraShake(float duration, const CameraShake& shake) : CameraShake(shake) {
    // Only the timing changes; the seeds and the place in the noise come from the copy, so the
    // motion carries on unbroken.
    this->duration = duration;
    startTime = Time::Now();
}

float CameraShake::Progress() const {
    return IsSustained() ? 0 : Clamp01((Time::Now() - startTime) / duration);
}

void CameraShake::Update(Vec3 camera, Vec3& position, Vec3& angles) {
    perlinSpeed += Time::Delta() * roughness;
    Vec3 amount;
    for (int axis = 0; axis < 3; ++axis) amount[axis] = Noise(seed[axis], perlinSpeed) - 0.5f;
    amount *= magnitude * EASING.Evaluate(Progress());
    // With a radius of 10, a camera 4 away from the origin gets 0.6 of the shake.
    if (origin) amount *= InverseLerp(radius, 0, glm::distance(origin->Position(), camera));
    if (shakePosition) position += amount * COEF_SHAKE_POSITION;
    if (shakeRotation) angles += amount * COEF_SHAKE_ROTATION;
}

}  // namespace Tessarin::Camera
