/*
 * Turns pointer input into yaw and pitch for two motors, one that orbits a target and one that
 * sees from the player's position. EnableMotor calls Begin, which sets the starting view and lets
 * Steer act; DisableMotor stops it again. Each frame UpdateMotor steers first, and the controller
 * then asks for a position and a direction built from the same angles. The orbit also shortens its
 * distance at walls, while the first-person motor adds a bob and changes the player's model for as
 * long as it is in use.
 */
#include "characters/camera/SteeredMotors.h"

#include "characters/animation/CharacterAnimator.h"
#include "platform/input/Input.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Camera {

namespace {

Ref<Characters::Character> Player() {
    return HookPlayer::Instance() ? HookPlayer::Instance()->Get<Characters::Character>() : nullptr;
}

}  // namespace

void SteeredMotor::Describe(Type<SteeredMotor>& type) {
    type.Base<ICameraMotorType>().Field("sensitivity", &SteeredMotor::sensitivity);
    type.Field("minPitch", &SteeredMotor::minPitch).Field("maxPitch", &SteeredMotor::maxPitch);
    type.Operation("AddRotation", &SteeredMotor::AddRotation);
}

void SteeredMotor::AddRotation(float yawBy, float pitchBy) {
    // Yaw wraps, so 350 and 20 more make 10, while pitch stops at its limits: 60 and 30 more make
    // 70 by default.
    yaw = Repeat(yaw + yawBy, 360);
    pitch = Clamp(pitch + pitchBy, minPitch, maxPitch);
}

void SteeredMotor::Begin(Vec3 direction) {
    inUse = true;
    // AddRotation adds to the angles, so they have to be 0 for it to set them outright.
    yaw = pitch = 0;
    const Vec3 angles = ToEuler(LookRotation(direction));
    // A view 10 degrees upwards may come back as 350. DeltaAngle makes that -10, where clamping
    // 350 would leave the camera looking down at the limit.
    AddRotation(angles.y, DeltaAngle(0, angles.x));
}

void SteeredMotor::Steer(OrbitInput input) {
    if (!inUse || Time::Delta() <= 0) return;
    // A finger that comes down has not moved there.
    if (Input::WentDown(KeyCode::Mouse0)) return;
    // This relies on the order of OrbitInput: past MouseMove, each value less 1 is the number of
    // its mouse button, so HoldRightMouse, 2, checks button 1.
    if (input != OrbitInput::MouseMove && !Input::IsHeld(MouseButton(static_cast<int>(input) - 1))) return;
    AddRotation(Input::GetAxis("Mouse X") * sensitivity.x, -Input::GetAxis("Mouse Y") * sensitivity.y);
}

void CameraMotorTypeAdventure::Describe(Type<CameraMotorTypeAdventure>& type) {
    using M = CameraMotorTypeAdventure;
    type.Field("target", &M::target)
        .Field("targetOffset", &M::targetOffset)
        .Field("pivotOffset", &M::pivotOffset);
    type.Field("initDirection", &M::initDirection).Field("allowOrbitInput", &M::allowOrbitInput);
    type.Field("orbitInput", &M::orbitInput).Field("allowZoom", &M::allowZoom).Field("zoom", &M::zoom);
    type.Field("zoomLimits", &M::zoomLimits).Field("zoomSensitivity", &M::zoomSensitivity);
    type.Field("avoidWallClip", &M::avoidWallClip).Field("wallClipRadius", &M::wallClipRadius);
    type.Field("wallClipLayerMask", &M::wallClipLayerMask);
}

void CameraMotorTypeAdventure::EnableMotor() {
    Ref<SceneObject> guide;
    if (initDirection == InitDirection::TargetDirection) guide = target.GetSceneObject(Owner());
    if (initDirection == InitDirection::CameraDirection) guide = HookCamera::Marked();
    // The motor's own direction serves for MotorDirection and also when the wanted guide is not
    // there.
    Begin((guide ? guide : Owner())->Forward());
}

void CameraMotorTypeAdventure::UpdateMotor() {
    if (allowOrbitInput) Steer(orbitInput);
    if (allowZoom && inUse)
        zoom =
            Clamp(zoom - Input::GetAxis("Mouse ScrollWheel") * zoomSensitivity, zoomLimits.x, zoomLimits.y);
}

Vec3 CameraMotorTypeAdventure::GetPosition(const CameraController&, bool withoutSmoothing) {
    constexpr float ReturnTime = 0.2f;
    const Ref<SceneObject> followed = target.GetSceneObject(Owner());
    const Vec3 center = (followed ? followed : Owner())->Position() + targetOffset;
    // The pivot offset and the zoom both turn with the view, so the camera backs away from the
    // centre against its line of sight.
    const Vec3 way = View() * (pivotOffset - Axis::Forward * zoom);
    // It ducks in front of a wall at once, and eases back out.
    const float clear = avoidWallClip ? ClearShare(center, way, followed) : 1;
    // Each call moves this share on by a frame's time, so the position should be asked for once a
    // frame. A cut skips the easing.
    reach = withoutSmoothing || clear < reach
                ? clear
                : SmoothDamp(reach, clear, reachSpeed, ReturnTime, Time::Delta());
    return center + way * reach;
}

float CameraMotorTypeAdventure::ClearShare(Vec3 center, Vec3 way, Ref<SceneObject> followed) const {
    const float length = glm::length(way);
    // Without any distance there is no direction to cast in, and the division below would fail.
    if (length == 0) return 1;
    const Ray out{center, way / length};
    for (const RayHit& hit :
         Physics::RaycastAll(out, length + wallClipRadius, wallClipLayerMask, Triggers::Ignore)) {
        // Movers and the target's own colliders do not block the view. The camera stops a radius
        // short of what does: with a length of 5 and a radius of 0.3, a hit at 3.3 leaves 0.6 of
        // the way.
        if (!hit.collider.As<CapsuleMover>() && !(followed && hit.collider->Owner()->IsWithin(followed)))
            return Clamp01((hit.distance - wallClipRadius) / length);
    }
    return 1;
}

void CameraMotorTypeFirstPerson::Describe(Type<CameraMotorTypeFirstPerson>& type) {
    using M = CameraMotorTypeFirstPerson;
    type.Field("positionOffset", &M::positionOffset).Field("rotateInput", &M::rotateInput);
    type.Field("period", &M::period)
        .Field("amount", &M::amount)
        .Field("modelManipulator", &M::modelManipulator);
}

void CameraMotorTypeFirstPerson::EnableMotor() {
    Begin((HookPlayer::Marked() ? HookPlayer::Marked() : Owner())->Forward());
    Manipulate(modelManipulator);
}

void CameraMotorTypeFirstPerson::DisableMotor() {
    // This clears inUse first, so a later UpdateMotor returns early and cannot apply the model
    // change again.
    SteeredMotor::DisableMotor();
    Manipulate(ModelManipulator::None);
}

void CameraMotorTypeFirstPerson::Manipulate(ModelManipulator wanted) {
    const auto animator = Player() ? Player()->GetCharacterAnimator() : nullptr;
    // Without an animator nothing is recorded as applied, so the call from UpdateMotor tries again
    // each frame until there is one.
    if (!animator || wanted == applied) return;
    for (const auto& [which, on] : {std::pair{applied, false}, {wanted, true}}) {
        if (which == ModelManipulator::Hide3DModel) animator->SetVisibility(!on);
        if (which == ModelManipulator::StiffSpineAnimation) animator->SetStiffBody(on);
    }
    applied = wanted;
}

void CameraMotorTypeFirstPerson::UpdateMotor() {
    if (!inUse) return;
    Steer(rotateInput);
    Manipulate(modelManipulator);
    const auto player = Player();
    const float pace =
        player && player->IsGrounded() ? static_cast<float>(player->GetCharacterMotion()) / 2 : 0;
    // At 4 a second, a full bob takes a quarter of a second to die down when the player stops or
    // leaves the ground.
    bobShare = MoveTowards(bobShare, pace, 4 * Time::Delta());
    // It sways once in two steps.
    if (period > 0) bobPhase = Repeat(bobPhase + Pi * Time::Delta() / period, 2 * Pi);
}

Vec3 CameraMotorTypeFirstPerson::GetPosition(const CameraController&, bool) {
    const Ref<SceneObject> player = HookPlayer::Marked();
    if (!player) return Owner()->Position();
    // The doubled phase makes the head rise and fall twice for each sway to the side. At rest
    // bobShare is 0, which also removes the cosine's offset.
    const Vec3 bob =
        amount * bobShare * Vec3(std::sin(bobPhase), std::sin(2 * bobPhase), std::cos(2 * bobPhase));
    // The offset turns with the player's object and not with the view, so looking up or down does
    // not move the eyes.
    return player->Position() + player->Rotation() * (positionOffset + bob);
}

}  // namespace Tessarin::Camera
