/*
 * Moves a character frame by frame under five kinds of command: a free direction, tank steering,
 * turning on the spot, walking to a point and following an object. After the base update, an
 * Update moves or turns the character and returns whether the character controller or the
 * navigation agent did it. The last two commands try Navigate, and walk straight when it fails.
 */
#include "characters/locomotion/LocomotionSystems.h"

#include "characters/Character.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationAgent.h"

namespace Tessarin::Characters {

using enum LOCOMOTION_SYSTEM;

LOCOMOTION_SYSTEM LocomotionSystemDirectional::Update() {
    if (!characterLocomotion.characterController->IsRunning()) return CharacterController;
    ILocomotionSystem::Update();
    Walk(desiredDirection);
    // The end rotation counts only while the direction is exactly zero. Once the character is
    // within 0.01 of it, it is dropped and no longer holds the character.
    if (targetRotation && desiredDirection == Vec3()) {
        Self().SetRotation(TurnedTowards(*targetRotation));
        if (Angle(Self().Rotation(), *targetRotation) < 0.01f) targetRotation.reset();
    }
    return CharacterController;
}

LOCOMOTION_SYSTEM LocomotionSystemTank::Update() {
    if (!characterLocomotion.characterController->IsRunning()) return CharacterController;
    ILocomotionSystem::Update();
    Vec3 direction = movementDirection = desiredDirection;
    const float speed = CalculateSpeed(direction);
    // The turn of this one frame: a rotationY of 0.5 at an angularSpeed of 180 over 0.02 seconds
    // gives 1.8.
    pivotSpeed = rotationY * characterLocomotion.angularSpeed * Time::Delta();
    Quat rotation = AngleAxis(pivotSpeed, Axis::Up) * Self().Rotation();
    UpdateAnimationConstraints(direction, rotation);
    Move(direction * speed);
    if (!isDashing) Self().SetRotation(rotation);
    return CharacterController;
}

LOCOMOTION_SYSTEM LocomotionSystemRotation::Update() {
    ILocomotionSystem::Update();
    Self().SetRotation(UpdateRotation(desiredDirection));
    const float ahead = glm::dot(Self().Forward(), desiredDirection);
    const float aside = glm::dot(Self().Right(), desiredDirection);
    // Measured after the turn, so it tells what is left. Ahead 0.8 and aside 0.6 gives 0.6, while
    // a direction behind, at -0.5 and 0.3, gives the full 1. No direction gives 0.
    pivotSpeed = std::abs(ahead) < ERROR_MARGIN ? 0 : ahead >= 0 ? aside : aside >= 0 ? 1 : -1;
    Stand();
    return CharacterController;
}

bool NavigatingSystem::Navigate(Vec3 destination) {
    const Ref<NavigationAgent> agent = characterLocomotion.Agent();
    if (agent && agent->SetDestination(destination)) {
        agent->SetEnabled(true);
        agent->isStopped = false;
        PaceAgent();
        return true;
    }
    ReleaseAgent();
    return false;
}

// Needs an agent, so it runs only after Navigate has found one. The direction comes from the
// agent's current velocity and goes stale unless this is repeated.
void NavigatingSystem::PaceAgent() {
    NavigationAgent& agent = *characterLocomotion.navmeshAgent;
    movementDirection = aimDirection = Normalized(agent.Velocity());
    agent.speed = CalculateSpeed(movementDirection);
    agent.angularSpeed = characterLocomotion.angularSpeed;
}

void LocomotionSystemTarget::SetTarget(Vec3 position, TargetRotation rotation, float threshold,
                                       Callback<> callback) {
    move = true;
    stopThreshold = std::max(threshold, STOP_THRESHOLD);
    onFinishCallback = std::move(callback);
    targetRotation = rotation;
    targetPosition =
        characterLocomotion.Agent() ? Navigation::NearestPoint(position, 1).value_or(position) : position;
    usingNavmesh = Navigate(targetPosition);
}

// Drops the stored callback uncalled and runs only the one passed in. That one is a copy, so
// Update can hand over onFinishCallback although the member is cleared here.
void LocomotionSystemTarget::Stop(TargetRotation rotation, Callback<> callback) {
    ReleaseAgent();
    move = false;
    movementDirection = aimDirection = {};
    onFinishCallback = nullptr;
    if (rotation) Self().SetRotation(*rotation);
    // Last, as it may well give the next command.
    callback();
}

LOCOMOTION_SYSTEM LocomotionSystemTarget::Update() {
    ILocomotionSystem::Update();
    if (!move) {
        Stand();
        return CharacterController;
    }
    // Taken before the step, as a finishing callback may set a new target and change usingNavmesh.
    const LOCOMOTION_SYSTEM mover = usingNavmesh ? NavigationMeshAgent : CharacterController;
    const float remaining = usingNavmesh ? FollowPath() : WalkStraight();
    if (remaining <= stopThreshold) {
        Stop(targetRotation, onFinishCallback);
    } else if (targetRotation && remaining < stopThreshold + SLOW_THRESHOLD) {
        // Blends from the walking direction to the end rotation: with a threshold of 0.05 and 0.55
        // remaining, covered is 0.5.
        const float covered = 1 - (remaining - stopThreshold) / SLOW_THRESHOLD;
        const Vec3 heading = Normalized(movementDirection * HORIZONTAL_PLANE);
        const Quat travelling = heading == Vec3() ? Self().Rotation() : LookRotation(heading);
        Self().SetRotation(Slerp(travelling, *targetRotation, covered));
    }
    return mover;
}

float LocomotionSystemTarget::WalkStraight() {
    const auto way = [&] { return (targetPosition - Self().Position()) * HORIZONTAL_PLANE; };
    const Vec3 direction = Normalized(way());
    const float speed = CalculateSpeed(direction);
    const Quat rotation = UpdateRotation(direction);
    // The last stride ends on the point, not beyond it.
    const float stride = speed * Time::Delta();
    // At speed 4 over 0.02 seconds a stride is 0.08, so with 0.04 left the share is 0.5. A stride
    // of 0 must not be divided by.
    const float share = stride > 0 ? Clamp01(glm::length(way()) / stride) : 0;
    const Vec3 vertical = Axis::Up * characterLocomotion.verticalSpeed;
    characterLocomotion.characterController->Move((direction * speed * share + vertical) * Time::Delta());
    if (rotation != Self().Rotation()) Self().SetRotation(rotation);
    return glm::length(way());
}

// Returns 0 when a lost path cannot be found again. Update takes that as arrival, so the command
// ends and its callback runs.
float LocomotionSystemTarget::FollowPath() {
    const NavigationAgent& agent = *characterLocomotion.navmeshAgent;
    // A teleport leaves the agent without its path.
    if (!agent.HasPath() && !Navigate(targetPosition)) return 0;
    PaceAgent();
    return agent.RemainingDistance();
}

void LocomotionSystemFollow::SetFollow(Ref<SceneObject> transform, float min, float max) {
    targetTransform = transform;
    minRadius = min;
    maxRadius = max;
}

LOCOMOTION_SYSTEM LocomotionSystemFollow::Update() {
    ILocomotionSystem::Update();
    const Vec3 way = targetTransform ? targetTransform->Position() - Self().Position() : Vec3();
    const float distance = glm::length(way);
    // Two radii prevent stopping and starting at one border: with 2 and 5 it sets off beyond 5 and
    // goes on until nearer than 2.
    isFollowing = targetTransform && (isFollowing ? distance >= minRadius : distance > maxRadius);
    if (!isFollowing) {
        ReleaseAgent();
        movementDirection = aimDirection = {};
        Stand();
    } else if (Navigate(targetTransform->Position())) {
        return NavigationMeshAgent;
    } else {
        Walk(Normalized(way * HORIZONTAL_PLANE));
    }
    return CharacterController;
}

}  // namespace Tessarin::Characters
