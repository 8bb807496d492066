/*
 * Works out camera placements from objects and points in the scene, without input from the player.
 * The headed motors share one path: each supplies a head position, and the base moves a child
 * object there before reading a position or a direction from it. The target motor has no head and
 * computes its placement directly. Where a followed object cannot be found, the motor's own
 * position takes its place.
 */
#include "characters/camera/PlacedMotors.h"

#include "platform/core/Time.h"

namespace Tessarin::Camera {

void CameraMotorTypeFixed::Describe(Type<CameraMotorTypeFixed>& type) {
    type.Field("lookAt", &CameraMotorTypeFixed::lookAt);
}

void HeadedMotor::Describe(Type<HeadedMotor>& type) {
    type.Base<ICameraMotorType>().Field("lookAt", &HeadedMotor::lookAt);
}

Ref<SceneObject> HeadedMotor::Head() {
    if (!motorHead) motorHead = SceneObject::Make("Motor Head", Owner());
    // Set on each call, so position and direction come from the same fresh place, whichever is
    // asked for first.
    motorHead->SetPosition(HeadPosition());
    return motorHead;
}

void CameraMotorTypeRailway::Describe(Type<CameraMotorTypeRailway>& type) {
    using M = CameraMotorTypeRailway;
    type.Field("target", &M::target)
        .Field("cameraEndPoint", &M::cameraEndPoint)
        .Field("targetPoints", &M::targetPoints);
}

Vec3 CameraMotorTypeRailway::HeadPosition() const {
    const Ref<SceneObject> followed = target.GetSceneObject(Owner());
    const Vec3 rail = targetPoints[1] - targetPoints[0];
    const float along = followed ? glm::dot(followed->Position() - targetPoints[0], rail) : 0;
    // Dividing the dot product by the rail's squared length gives the share travelled. With the
    // default points, a target at x = 2 gives 10 out of 25, so the camera is 0.4 of the way; its
    // distance sideways from the rail does not count.
    return Lerp(Owner()->Position(), cameraEndPoint, InverseLerp(0, glm::dot(rail, rail), along));
}

void CameraMotorTypeFollow::Describe(Type<CameraMotorTypeFollow>& type) {
    type.Field("anchor", &CameraMotorTypeFollow::anchor)
        .Field("anchorOffset", &CameraMotorTypeFollow::anchorOffset);
}

Vec3 CameraMotorTypeFollow::HeadPosition() const {
    const Ref<SceneObject> followed = anchor.GetSceneObject(Owner());
    return followed ? followed->Position() + anchorOffset : Owner()->Position();
}

void CameraMotorTypeTween::Describe(Type<CameraMotorTypeTween>& type) {
    using M = CameraMotorTypeTween;
    type.Field("cameraEndPoint", &M::cameraEndPoint)
        .Field("duration", &M::duration)
        .Field("easing", &M::easing);
}

void CameraMotorTypeTween::EnableMotor() {
    startTime = Time::Now();
}

Vec3 CameraMotorTypeTween::HeadPosition() const {
    // Until its first use the head waits at the start of the path.
    if (!startTime) return Owner()->Position();
    const float t = duration > 0 ? Clamp01((Time::Now() - *startTime) / duration) : 1;
    // Unclamped, so that an easing that overshoots can carry the head past its end point.
    return LerpUnclamped(Owner()->Position(), cameraEndPoint, Eased(easing, t));
}

void CameraMotorTypeTarget::Describe(Type<CameraMotorTypeTarget>& type) {
    using M = CameraMotorTypeTarget;
    type.Field("anchor", &M::anchor).Field("anchorOffset", &M::anchorOffset).Field("target", &M::target);
    type.Field("anchorDistance", &M::anchorDistance).Field("horizontalOffset", &M::horizontalOffset);
}

Vec3 CameraMotorTypeTarget::GetPosition(const CameraController&, bool) {
    const Ref<SceneObject> followed = anchor.GetSceneObject(Owner());
    if (!followed) return Owner()->Position();
    const Vec3 shoulder = followed->Position() + anchorOffset;
    // The offset is turned to face the target, which keeps the camera behind the shoulder and to
    // one side. With the defaults, a shoulder at (0, 1.5, 0) and a target level with it along z
    // put the camera at (0.5, 1.5, -3).
    return shoulder +
           LookRotation(target.GetPosition(Owner()) - shoulder) * Vec3(horizontalOffset, 0, -anchorDistance);
}

Vec3 CameraMotorTypeTarget::GetDirection(const CameraController& camera, bool withoutSmoothing) {
    // Aimed from the camera and not from the shoulder, so the sideways offset does not push the
    // target off centre.
    return target.GetPosition(Owner()) - GetPosition(camera, withoutSmoothing);
}

}  // namespace Tessarin::Camera
