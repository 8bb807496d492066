/*
 * Drives the camera's object from one motor at a time. After each frame it takes off the last
 * shake, asks the motor for a position and a direction, blends or smooths towards them, and lays a
 * new shake on top. A change of motor disables the old one, enables the new one and starts a
 * transition from where the camera then stands. The shake has to come off before the placement is
 * read, or it would build up from frame to frame.
 */
#include "characters/camera/CameraController.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Camera {

namespace {

/// The direction that lies `share` of the way round from one to the other.
Vec3 TurnBetween(Vec3 from, Vec3 to, float share) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Parallel directions have no cross product to turn about, so up stands in. For level,
    // opposite directions a share of 0.5 then turns 90 degrees about up; for equal ones the angle
    // is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to) * share, axis == Vec3() ? Axis::Up : axis) * from;
}

}  // namespace

void CameraController::CameraSmoothTime::Describe(Type<CameraSmoothTime>& type) {
    type.Field("positionDuration", &CameraSmoothTime::positionDuration);
    type.Field("rotationDuration", &CameraSmoothTime::rotationDuration);
}

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("currentCameraMotor", &CameraController::currentCameraMotor);
    type.Field("cameraSmoothTime", &CameraController::cameraSmoothTime);
    type.Operation("ChangeCameraMotor", &CameraController::ChangeCameraMotor);
    type.Operation("StopSustainShake", &CameraController::StopSustainShake);
}

Ref<CameraController> CameraController::Hooked() {
    return HookCamera::Instance() ? HookCamera::Instance()->Get<CameraController>() : nullptr;
}

Ref<ICameraMotorType> CameraController::MotorType() const {
    return currentCameraMotor ? currentCameraMotor->cameraMotorType : nullptr;
}

void CameraController::WhenCreated() {
    if (!HookCamera::Instance()) Owner()->GetOrAdd<HookCamera>();
}

void CameraController::WhenStarted() {
    // A script may have changed the motor already.
    if (enabledMotor || !MotorType()) return;
    (enabledMotor = MotorType())->EnableMotor();
    CutToMotor();
    // With a duration of 0, Follow takes the transition as finished, so this just clears the
    // smoothing speeds and records the placement.
    BeginTransition(0);
}

void CameraController::ChangeCameraMotor(Ref<CameraMotor> motor, float duration) {
    if (!motor || motor == currentCameraMotor) return;
    Unshake();
    // The call goes to the motor that was enabled, not to whatever the public field now holds, so
    // enabling and disabling stay paired even if that field was set directly.
    if (enabledMotor) enabledMotor->DisableMotor();
    currentCameraMotor = motor;
    (enabledMotor = MotorType())->EnableMotor();
    // A cut moves the camera before the transition is recorded, so the recorded start is already
    // the new motor's placement.
    if (Approximately(duration, 0)) CutToMotor();
    BeginTransition(duration);
}

void CameraController::CutToMotor() {
    Owner()->SetPosition(enabledMotor->GetPosition(*this, true));
    Look(enabledMotor->GetDirection(*this, true));
}

void CameraController::BeginTransition(float duration) {
    transitionTime = Time::Now();
    transitionDuration = duration;
    transitionInitPosition = Owner()->Position();
    transitionInitDirection = Owner()->Forward();
    cameraSmoothTime.positionVelocity = cameraSmoothTime.rotationVelocity = {};
}

void CameraController::AddShake(const CameraShake& shake) {
    // One of no length is over already; here it would never end.
    if (!shake.IsSustained()) shakes.push_back(shake);
}

void CameraController::StopSustainShake(float fadeTime) {
    // The copy keeps the noise where it is and starts at full strength, so the fade begins without
    // a jump. A fade time of 0 makes a copy that AddShake turns away, which ends the shake at
    // once.
    if (sustainShake) AddShake(CameraShake(fadeTime, *sustainShake));
    sustainShake.reset();
}

void CameraController::AfterFrame() {
    // This comes before the check for a motor, so that a camera that has lost its motor does not
    // stay displaced.
    Unshake();
    const Ref<ICameraMotorType> motor = MotorType();
    if (!motor) return;
    Follow(*motor);
    Shake();
}

void CameraController::Follow(ICameraMotorType& motor) {
    SceneObject& self = *Owner();
    // Half a second into a transition of 2 seconds gives 0.25. At 1 the blend is over and the
    // motor's own choice of smoothing takes effect.
    const float t = transitionDuration > 0 ? Clamp01((Time::Now() - transitionTime) / transitionDuration) : 1;
    CameraSmoothTime& smooth = cameraSmoothTime;

    Vec3 position = motor.GetPosition(*this, false);
    if (t < 1) {
        // The start is fixed but the goal is asked for anew each frame, so the blend also ends on
        // a motor that moves.
        position = Lerp(transitionInitPosition, position, t);
    } else if (motor.UseSmoothPosition()) {
        position = SmoothDamp(self.Position(), position, smooth.positionVelocity, smooth.positionDuration,
                              Time::Delta());
    }
    self.SetPosition(position);

    Vec3 direction = Normalized(motor.GetDirection(*this, false));
    if (t < 1) {
        direction = TurnBetween(transitionInitDirection, direction, t);
    } else if (motor.UseSmoothRotation() && direction != Vec3()) {
        // Straight behind, smoothing would only shorten the direction and never turn it.
        if (Angle(self.Forward(), direction) > 179) direction += self.Right() * 0.1f;
        direction = SmoothDamp(self.Forward(), direction, smooth.rotationVelocity, smooth.rotationDuration,
                               Time::Delta());
    }
    Look(direction);

    const Ref<::Camera> camera = motor.setCameraProperties ? self.Get<::Camera>() : nullptr;
    if (!camera) return;
    float& lens = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    lens = Lerp(lens, camera->orthographic ? motor.cameraSize : motor.fieldOfView, t);
}

void CameraController::Look(Vec3 direction) {
    if (Normalized(direction) != Vec3()) Owner()->SetRotation(LookRotation(direction));
}

void CameraController::Shake() {
    if (!sustainShake && shakes.empty()) return;
    SceneObject& self = *Owner();
    Vec3 offset;
    Vec3 angles;
    if (sustainShake) sustainShake->Update(self.Position(), offset, angles);
    // The shakes add to common sums and the object moves only afterwards, so they all measure
    // their distance from the unshaken position.
    for (CameraShake& shake : shakes) shake.Update(self.Position(), offset, angles);
    std::erase_if(shakes, [](const CameraShake& shake) { return shake.Progress() >= 1; });

    steady = {self.LocalPosition(), self.LocalRotation()};
    self.SetLocalPosition(self.LocalPosition() + offset);
    self.SetLocalEulerAngles(self.LocalEulerAngles() + angles);
}

void CameraController::Unshake() {
    if (!steady) return;
    Owner()->SetLocalPosition(steady->first);
    Owner()->SetLocalRotation(steady->second);
    // Forgetting the placement makes a second call harmless. Otherwise the call in AfterFrame
    // would undo a cut made by ChangeCameraMotor in the same frame.
    steady.reset();
}

}  // namespace Tessarin::Camera
