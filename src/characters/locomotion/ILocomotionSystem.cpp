/*
 * Holds the steps that a character's movement systems share. Walk turns a direction into speed and
 * rotation, and Move then applies one source of movement, with root curves first and plain walking
 * last. Dash and RootMovement only record what is to happen: Move carries it out frame by frame,
 * and Update, which must keep running, ends it. Settings, vertical speed and the mover come from
 * the character's CharacterLocomotion.
 */
#include "characters/locomotion/ILocomotionSystem.h"

#include "characters/Character.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Camera.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Characters {

using FACE_DIRECTION = CharacterLocomotion::FACE_DIRECTION;

const ::Camera& MainCamera() {
    Ref<::Camera> camera = HookCamera::Instance() ? HookCamera::Instance()->Get<::Camera>() : nullptr;
    if (!camera) camera = ::Camera::Main();
    if (!camera) throw Error("{}", Character::ERR_NOCAM);
    return *camera;
}

Vec3 AsSeenByCamera(Vec2 input) {
    // From its right, since a camera that looks straight down has no forward on the ground.
    const Vec3 right = Normalized(MainCamera().Owner()->Right() * ILocomotionSystem::HORIZONTAL_PLANE);
    // The cross product turns right into forward on the ground: (1, 0, 0) gives (0, 0, 1), so
    // input (0, 1) leads away from the camera.
    return right * input.x + glm::cross(right, Axis::Up) * input.y;
}

LOCOMOTION_SYSTEM ILocomotionSystem::Update() {
    if (Time::Now() >= rootMoveStartTime + rootMoveDuration) isRootMoving = false;
    if (isDashing) {
        // The start speed lasts for dashDuration, and after that each update divides it: with a
        // drag of 5 and a frame of 0.02 s, by 1.1. The dash ends once it is slower than running.
        if (Time::Now() >= dashStartTime + dashDuration) dashVelocity /= 1 + dashDrag * Time::Delta();
        isDashing = glm::length(dashVelocity) >= std::max(characterLocomotion.runSpeed, STOP_THRESHOLD);
    }
    return LOCOMOTION_SYSTEM::CharacterController;
}

void ILocomotionSystem::Dash(Vec3 direction, float impulse, float duration, float drag) {
    // A dash that is asked for during a pause starts as it would in an ordinary frame.
    const float frame = Time::Delta() > 0 ? Time::Delta() : Time::UnscaledDelta();
    isDashing = true;
    dashStartTime = Time::Now();
    dashDuration = duration;
    dashDrag = std::max(drag, 0.0f);
    // The start speed depends on the frame length: impulse 10, drag 5 and a frame of 0.02 s give
    // 10 * ln(1.1) / 0.02, about 47.7.
    dashVelocity = Normalized(direction) * impulse * std::log1p(dashDrag * frame) / frame;
}

void ILocomotionSystem::RootMovement(float impulse, float duration, float gravityInfluence,
                                     const Curve& forward, const Curve& sides, const Curve& vertical) {
    isRootMoving = true;
    rootMoveImpulse = impulse;
    rootMoveStartTime = Time::Now();
    rootMoveDuration = duration;
    rootMoveGravity = gravityInfluence;
    rootMoveCurveForward = forward;
    rootMoveCurveSides = sides;
    rootMoveCurveVertical = vertical;
    rootMoveDeltaForward = rootMoveDeltaSides = rootMoveDeltaVertical = 0;
}

void ILocomotionSystem::UpdateRootMovement(Vec3 verticalMovement) {
    const float t = (Time::Now() - rootMoveStartTime) / rootMoveDuration;
    const float forward = rootMoveCurveForward.Evaluate(t) * rootMoveImpulse;
    const float sides = rootMoveCurveSides.Evaluate(t) * rootMoveImpulse;
    const float vertical = rootMoveCurveVertical.Evaluate(t) * rootMoveImpulse;
    // The curves give the distance covered so far, so each frame moves by the difference from the
    // last. With an impulse of 2, forward values of 0.25 and then 0.4 make a step of 0.3.
    const Vec3 step(sides - std::exchange(rootMoveDeltaSides, sides),
                    vertical - std::exchange(rootMoveDeltaVertical, vertical),
                    forward - std::exchange(rootMoveDeltaForward, forward));
    const Vec3 movement = Self().Rotation() * (step + verticalMovement * rootMoveGravity * Time::Delta());
    rootMoveVelocity = Time::Delta() > 0 ? movement / Time::Delta() : Vec3();
    characterLocomotion.characterController->Move(movement);
}

SceneObject& ILocomotionSystem::Self() const {
    return *characterLocomotion.character->Owner();
}

float ILocomotionSystem::CalculateSpeed(Vec3 direction) const {
    const float speed = characterLocomotion.runSpeed * (characterLocomotion.canRun ? 1 : 0.5f);
    if (characterLocomotion.FaceDirection() != FACE_DIRECTION::MovementDirection || direction == Vec3())
        return speed;
    // Sharp turns slow the character, down to half: at a speed of 4, a turn of 45 degrees leaves
    // 3, and one of 90 or more leaves 2.
    return speed * Clamp(1 - Angle(Self().Rotation(), LookRotation(direction)) / 180, 0.5f, 1.0f);
}

Vec3 ILocomotionSystem::FaceDirection(Vec3 movement) const {
    const Vec3 feet = Self().Position();
    switch (characterLocomotion.FaceDirection()) {
        case FACE_DIRECTION::MovementDirection: return movement;
        case FACE_DIRECTION::CameraDirection: return MainCamera().Owner()->Forward();
        case FACE_DIRECTION::Target: return characterLocomotion.FaceTarget().GetPosition(&Self()) - feet;
        case FACE_DIRECTION::GroundPlaneCursor: {
            const Ray ray = MainCamera().ScreenPointToRay(Input::MousePosition());
            const auto distance = ray.DistanceToPlane(feet, Axis::Up);
            return distance ? ray.At(*distance) - feet : Vec3();
        }
        case FACE_DIRECTION::GroundPlaneCursorDelta: {
            const Vec2 moved(Input::GetAxis(AXIS_MOUSE_X), Input::GetAxis(AXIS_MOUSE_Y));
            // The test is on the squared length, so mouse movement under about 0.22 keeps the last
            // aim, and a slight tremble does not turn the character.
            return glm::dot(moved, moved) > 0.05f ? AsSeenByCamera(moved) : aimDirection;
        }
    }
    return {};
}

Quat ILocomotionSystem::UpdateRotation(Vec3 direction) {
    movementDirection = direction;
    aimDirection = Normalized(FaceDirection(direction));
    directionData = {aimDirection, Self().Position() + aimDirection};
    const Vec3 level = Normalized(aimDirection * HORIZONTAL_PLANE);
    // An aim with no level part, such as straight up or none at all, keeps the present rotation.
    return level == Vec3() ? Self().Rotation() : TurnedTowards(LookRotation(level));
}

Quat ILocomotionSystem::TurnedTowards(Quat target) const {
    return RotateTowards(Self().Rotation(), target, characterLocomotion.angularSpeed * Time::Delta());
}

void ILocomotionSystem::UpdateAnimationConstraints(Vec3& direction, Quat& rotation) {
    using enum CharacterLocomotion::ANIM_CONSTRAINT;
    if (characterLocomotion.animatorConstraint == KEEP_MOVEMENT && direction == Vec3())
        direction = Self().Forward();
    if (characterLocomotion.animatorConstraint != KEEP_POSITION) return;
    // Only the walk and the turn stop here. Move still adds the vertical speed, so the character
    // can fall.
    direction = {};
    rotation = Self().Rotation();
}

void ILocomotionSystem::UpdateSliding() {
    const CapsuleMover& mover = *characterLocomotion.characterController;
    const Vec3 normal = characterLocomotion.terrainNormal;
    const bool tooSteep = mover.IsGrounded() && Angle(Axis::Up, normal) > mover.slopeLimit;
    // The smoothed value must pass one half, so a brief touch of a steep slope starts no slide.
    slidingValue =
        SmoothDamp(slidingValue, tooSteep ? 1.0f : 0.0f, slidingSpeed, SLIDING_SMOOTH, Time::Delta());
    isSliding = slidingValue > 0.5f;
    slideDirection = isSliding ? glm::reflect(-Axis::Up, normal) * characterLocomotion.runSpeed : Vec3();
}

void ILocomotionSystem::Move(Vec3 velocity) {
    UpdateSliding();
    const Vec3 vertical = Axis::Up * characterLocomotion.verticalSpeed;
    if (isRootMoving) return UpdateRootMovement(vertical);
    // A dash replaces the vertical speed too, so gravity does not bend it, while a slide replaces
    // only the walk.
    const Vec3 total = isDashing ? dashVelocity : (isSliding ? slideDirection : velocity) + vertical;
    characterLocomotion.characterController->Move(total * Time::Delta());
}

void ILocomotionSystem::Walk(Vec3 direction) {
    const float speed = CalculateSpeed(direction);
    Quat rotation = UpdateRotation(direction);
    UpdateAnimationConstraints(direction, rotation);
    const Vec3 level = direction * HORIZONTAL_PLANE;
    // Only directions longer than 1 are shortened: a length of 0.5 keeps half the speed, while (3,
    // 0, 4) becomes (0.6, 0, 0.8).
    Move(level / std::max(glm::length(level), 1.0f) * speed);
    // Turning comes after the move, whose root steps use the rotation from before it, and is held
    // back during a dash.
    if (!isDashing && rotation != Self().Rotation()) Self().SetRotation(rotation);
}

void ILocomotionSystem::Stand() {
    characterLocomotion.characterController->Move(Axis::Up * characterLocomotion.verticalSpeed *
                                                  Time::Delta());
}

void ILocomotionSystem::ReleaseAgent() {
    // Reads the field directly, since Agent could add an agent just to have it switched off.
    if (const Ref<NavigationAgent> agent = characterLocomotion.navmeshAgent; agent && agent->IsEnabled())
        agent->SetEnabled(false);
}

}  // namespace Tessarin::Characters
