#pragma once

#include "characters/locomotion/ILocomotionSystem.h"
#include "platform/core/Geometry.h"
#include "platform/core/Layers.h"
#include "scripting/targets/TargetPosition.h"

class CapsuleMover;
class NavigationAgent;

namespace Tessarin::Characters {

class Character;

/// A character's movement settings, and the driver of the one system that its last command chose.
class CharacterLocomotion {
public:
    using LOCOMOTION_SYSTEM = Characters::LOCOMOTION_SYSTEM;
    using TargetRotation = ILocomotionSystem::TargetRotation;
    NESTED_ENUM(FACE_DIRECTION, MovementDirection, CameraDirection, Target, GroundPlaneCursor,
                GroundPlaneCursorDelta);
    NESTED_ENUM(OVERRIDE_FACE_DIRECTION, None = -1, MovementDirection, CameraDirection, Target,
                GroundPlaneCursor, GroundPlaneCursorDelta);
    NESTED_ENUM(STEP, Any, Left, Right);
    NESTED_ENUM(ANIM_CONSTRAINT, NONE, KEEP_MOVEMENT, KEEP_POSITION);

    static constexpr float JUMP_COYOTE_TIME = 0.3f;
    static constexpr float MAX_GROUND_VSPEED = -9.8f;
    static constexpr float GROUND_TIME_OFFSET = 0.1f;
    static constexpr float ACCELERATION = 25;

    bool isControllable = true;
    /// A scripted move is in progress.
    bool isBusy = false;
    float runSpeed = 4;
    /// Degrees a second.
    float angularSpeed = 540;
    float gravity = -9.81f;
    float maxFallSpeed = -100;
    /// Without it, the speed is half of `runSpeed`.
    bool canRun = true;
    bool canJump = true;
    float jumpForce = 6;
    int jumpTimes = 1;
    float timeBetweenJumps = 0.5f;
    float pushForce = 1;
    Vec3 terrainNormal{0, 1, 0};
    float verticalSpeed = 0;
    OVERRIDE_FACE_DIRECTION overrideFaceDirection = OVERRIDE_FACE_DIRECTION::None;
    TargetPosition overrideFaceDirectionTarget;
    FACE_DIRECTION faceDirection = FACE_DIRECTION::MovementDirection;
    TargetPosition faceDirectionTarget;
    bool canUseNavigationMesh = false;
    bool useGravity = true;

    Ref<Character> character;
    ANIM_CONSTRAINT animatorConstraint = ANIM_CONSTRAINT::NONE;
    Ref<CapsuleMover> characterController;
    Ref<NavigationAgent> navmeshAgent;

    static void Describe(Type<CharacterLocomotion>& type);

    void Setup(Ref<Character> owner);
    /// A frame of zero length changes nothing.
    void Update();

    // Commands. They raise an error for a character that has never been active.

    void SetDirectionalDirection(Vec3 direction, TargetRotation rotation = {});
    void SetTankDirection(Vec3 direction, float rotationY);
    void SetRotation(Vec3 direction);
    /// `callback` runs once on arrival, and not at all if another command comes first.
    void SetTarget(Vec3 position, TargetRotation rotation = {}, float stopThreshold = 0,
                   Callback<> callback = {});
    /// To where the ray hits; nothing happens if it misses.
    void SetTarget(const Ray& ray, LayerMask layers, TargetRotation rotation = {}, float stopThreshold = 0,
                   Callback<> callback = {});
    void FollowTarget(Ref<SceneObject> transform, float minRadius, float maxRadius);
    void Stop(TargetRotation rotation = {}, Callback<> callback = {});
    void Dash(Vec3 direction, float impulse, float duration, float drag);
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& forward,
                      const Curve& sides, const Curve& vertical);
    /// The number of jumps in the chain so far, or -1 if it is refused.
    int Jump() { return Jump(jumpForce); }
    int Jump(float force);
    void Teleport(Vec3 position);
    void Teleport(Vec3 position, Quat rotation);

    void SetAnimatorConstraint(ANIM_CONSTRAINT constraint) { animatorConstraint = constraint; }
    void ChangeHeight(float height);
    void SetIsControllable(bool value);
    void UseGravity(bool value) { useGravity = value; }
    void SetVerticalSpeed(float speed) { verticalSpeed = speed; }

    Vec3 GetAimDirection() const { return System().aimDirection; }
    Vec3 GetMovementDirection() const { return System().movementDirection; }
    const ILocomotionSystem& System() const;
    /// The override, where there is one.
    FACE_DIRECTION FaceDirection() const;
    const TargetPosition& FaceTarget() const;
    /// Added on first use. None unless it `canUseNavigationMesh`.
    Ref<NavigationAgent> Agent();

private:
    template <class T>
    std::shared_ptr<T> SwitchTo();
    void UpdateVerticalSpeed(bool grounded);
    void UpdateCharacterState(bool grounded);

    float lastGroundTime = 0;
    float lastJumpTime = 0;
    int jumpChain = 0;
    LOCOMOTION_SYSTEM currentLocomotionType = LOCOMOTION_SYSTEM::CharacterController;
    /// Shared with a running update, from within which a callback may replace it.
    std::shared_ptr<ILocomotionSystem> currentLocomotionSystem;
};

}  // namespace Tessarin::Characters
