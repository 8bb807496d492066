/*
 * Turns commands into a choice of one movement system and drives that system. Update first lets
 * the system move the character, then works out the vertical speed for the next move, and last
 * publishes the result in the character's state. Setup has to come before any command, since it
 * supplies the character and the mover. Jump merely sets the vertical speed, which takes effect
 * when the system next moves.
 */
#include "characters/locomotion/CharacterLocomotion.h"

#include "characters/animation/CharacterAnimator.h"
#include "characters/locomotion/LocomotionSystems.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationAgent.h"

namespace Tessarin::Characters {

void CharacterLocomotion::Describe(Type<CharacterLocomotion>& type) {
    using L = CharacterLocomotion;
    type.Field("isControllable", &L::isControllable)
        .Field("isBusy", &L::isBusy)
        .Field("runSpeed", &L::runSpeed);
    type.Field("angularSpeed", &L::angularSpeed).Field("gravity", &L::gravity);
    type.Field("maxFallSpeed", &L::maxFallSpeed).Field("canRun", &L::canRun).Field("canJump", &L::canJump);
    type.Field("jumpForce", &L::jumpForce).Field("jumpTimes", &L::jumpTimes);
    type.Field("timeBetweenJumps", &L::timeBetweenJumps).Field("pushForce", &L::pushForce);
    type.Field("terrainNormal", &L::terrainNormal).Field("verticalSpeed", &L::verticalSpeed);
    type.Field("overrideFaceDirection", &L::overrideFaceDirection);
    type.Field("overrideFaceDirectionTarget", &L::overrideFaceDirectionTarget);
    type.Field("faceDirection", &L::faceDirection).Field("faceDirectionTarget", &L::faceDirectionTarget);
    type.Field("canUseNavigationMesh", &L::canUseNavigationMesh).Field("useGravity", &L::useGravity);
}

template <class T>
std::shared_ptr<T> CharacterLocomotion::SwitchTo() {
    if (!character) throw Error("The character has not been active yet");
    // A repeated command of the same kind keeps its system, and with it a dash or root movement in
    // progress. A different kind disposes of the old system and starts with fresh state.
    if (auto same = std::dynamic_pointer_cast<T>(currentLocomotionSystem)) return same;
    if (currentLocomotionSystem) currentLocomotionSystem->OnDispose();
    auto system = std::make_shared<T>(*this);
    currentLocomotionSystem = system;
    return system;
}

const ILocomotionSystem& CharacterLocomotion::System() const {
    if (!currentLocomotionSystem) throw Error("The character has not been active yet");
    return *currentLocomotionSystem;
}

void CharacterLocomotion::Setup(Ref<Character> owner) {
    // Starting from now keeps a character that begins on the ground from seeming to land, and also
    // holds back the first jump for timeBetweenJumps.
    lastGroundTime = lastJumpTime = Time::Now();
    character = owner;
    characterController = owner->Owner()->Get<CapsuleMover>();
    if (!characterController) {
        Log::Write(Log::Level::Warning, "A character needs a CapsuleMover: one was added", owner.Get());
        characterController = owner->Owner()->Add<CapsuleMover>();
        ChangeHeight(characterController->height);
    }
    // Agent copies its size from the mover, so the mover must be in place by now. The empty
    // direction then installs the first system, which Update needs.
    Agent();
    SetDirectionalDirection({});
}

Ref<NavigationAgent> CharacterLocomotion::Agent() {
    if (!canUseNavigationMesh) return {};
    if (!navmeshAgent) {
        navmeshAgent = character->Owner()->GetOrAdd<NavigationAgent>();
        navmeshAgent->radius = characterController->radius;
        navmeshAgent->height = characterController->height;
        navmeshAgent->acceleration = ACCELERATION;
        navmeshAgent->SetEnabled(false);
    }
    return navmeshAgent;
}

void CharacterLocomotion::Update() {
    if (Time::Delta() <= 0) return;
    const std::shared_ptr<ILocomotionSystem> system = currentLocomotionSystem;
    currentLocomotionType = system->Update();
    // A walk on the navigation mesh counts as grounded whatever the mover reports.
    const bool grounded =
        currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent || characterController->IsGrounded();
    UpdateVerticalSpeed(grounded);
    UpdateCharacterState(grounded);
}

void CharacterLocomotion::UpdateVerticalSpeed(bool grounded) {
    if (useGravity) verticalSpeed += gravity * Time::Delta();
    if (grounded) {
        // Each grounded frame renews lastGroundTime, so the gap measures time in the air. With
        // frames of 0.02 s, only more than 0.32 s counts as a landing, and shorter hops stay
        // silent. Listeners get the speed before it is limited below.
        if (Time::Now() - lastGroundTime > Time::Delta() + JUMP_COYOTE_TIME) {
            if (const Ref<CharacterAnimator> animator = character->GetCharacterAnimator())
                animator->OnLand(verticalSpeed);
            character->onLand.Raise(float{verticalSpeed});
        }
        jumpChain = 0;
        lastGroundTime = Time::Now();
        // Keeps gravity from piling up while the character stands: -12 becomes -9.8, but the 6 of
        // a new jump passes unchanged.
        verticalSpeed = std::max(verticalSpeed, MAX_GROUND_VSPEED);
    }
    // The sign of maxFallSpeed does not matter, and the limit works only in the direction of
    // gravity. With gravity at -9.81 and a limit of 100, -120 becomes -100, while a rise of 120 is
    // left alone.
    const float limit = std::abs(maxFallSpeed);
    verticalSpeed = gravity > 0 ? std::min(verticalSpeed, limit) : std::max(verticalSpeed, -limit);
}

void CharacterLocomotion::UpdateCharacterState(bool grounded) {
    Vec3 velocity = characterController->IsRunning() ? characterController->Velocity() : Vec3();
    if (currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent && navmeshAgent->Velocity() != Vec3())
        velocity = navmeshAgent->Velocity();

    Character::State& state = character->characterState;
    // The conjugate of a unit rotation is its inverse, so this is the velocity as the character
    // sees it. One who faces world +X and moves at (4, 0, 0) gets (0, 0, 4), and thus a side angle
    // of 0.
    state.forwardSpeed = glm::conjugate(character->Owner()->Rotation()) * velocity;
    state.sidesSpeed = std::atan2(state.forwardSpeed.x, state.forwardSpeed.z);
    state.verticalSpeed = velocity.y;
    state.pivotSpeed = System().pivotSpeed;
    // A step off a kerb is not yet a fall.
    state.isGrounded = grounded || Time::Now() - lastGroundTime < GROUND_TIME_OFFSET ? 1 : 0;
    state.isSliding = System().isSliding ? 1 : 0;
    state.isDashing = System().isDashing ? 1 : 0;
    state.normal = terrainNormal;
}

void CharacterLocomotion::SetDirectionalDirection(Vec3 direction, TargetRotation rotation) {
    const auto system = SwitchTo<LocomotionSystemDirectional>();
    system->desiredDirection = direction;
    system->targetRotation = rotation;
}

void CharacterLocomotion::SetTankDirection(Vec3 direction, float rotationY) {
    const auto system = SwitchTo<LocomotionSystemTank>();
    system->desiredDirection = direction;
    system->rotationY = rotationY;
}

void CharacterLocomotion::SetRotation(Vec3 direction) {
    SwitchTo<LocomotionSystemRotation>()->desiredDirection = direction;
}

void CharacterLocomotion::SetTarget(Vec3 position, TargetRotation rotation, float stopThreshold,
                                    Callback<> callback) {
    SwitchTo<LocomotionSystemTarget>()->SetTarget(position, rotation, stopThreshold, std::move(callback));
}

void CharacterLocomotion::SetTarget(const Ray& ray, LayerMask layers, TargetRotation rotation,
                                    float stopThreshold, Callback<> callback) {
    if (const auto hit = Physics::Raycast(ray, Physics::Unlimited, layers, Triggers::Ignore))
        SetTarget(hit->point, rotation, stopThreshold, std::move(callback));
}

void CharacterLocomotion::FollowTarget(Ref<SceneObject> transform, float minRadius, float maxRadius) {
    SwitchTo<LocomotionSystemFollow>()->SetFollow(transform, minRadius, maxRadius);
}

void CharacterLocomotion::Stop(TargetRotation rotation, Callback<> callback) {
    SwitchTo<LocomotionSystemTarget>()->Stop(rotation, std::move(callback));
}

void CharacterLocomotion::Dash(Vec3 direction, float impulse, float duration, float drag) {
    // The dash lives in the directional system, with no walking direction. Another directional
    // command lets it go on, but a command for a different system ends it.
    SetDirectionalDirection({});
    currentLocomotionSystem->Dash(direction, impulse, duration, drag);
}

void CharacterLocomotion::RootMovement(float impulse, float duration, float gravityInfluence,
                                       const Curve& forward, const Curve& sides, const Curve& vertical) {
    SetDirectionalDirection({});
    currentLocomotionSystem->RootMovement(impulse, duration, gravityInfluence, forward, sides, vertical);
}

int CharacterLocomotion::Jump(float force) {
    const float now = Time::Now();
    // Coyote time, or an unused jump of the chain, stands in for the ground. With jumpTimes at 2
    // and the other defaults, the first jump returns 1, one in the air more than 0.5 s later
    // returns 2, and a third there gets -1.
    const bool hasFooting =
        characterController->IsGrounded() || now < lastGroundTime + JUMP_COYOTE_TIME || jumpChain < jumpTimes;
    if (!canJump || !hasFooting || now <= lastJumpTime + timeBetweenJumps) return -1;
    verticalSpeed = force;
    lastJumpTime = now;
    character->onJump.Raise(int{jumpChain});
    return ++jumpChain;
}

void CharacterLocomotion::Teleport(Vec3 position) {
    character->Owner()->SetPosition(position);
    if (navmeshAgent && navmeshAgent->IsEnabled()) navmeshAgent->Warp(position);
}

void CharacterLocomotion::Teleport(Vec3 position, Quat rotation) {
    Teleport(position);
    character->Owner()->SetRotation(rotation);
    // This replaces the current command, so a walk towards a target ends here, unlike in the
    // overload without a rotation.
    SetDirectionalDirection({}, rotation);
}

void CharacterLocomotion::ChangeHeight(float height) {
    characterController->height = height;
    // Half the height up, so that the foot of the capsule stays at the object's origin: a height
    // of 2 gives a centre of (0, 1, 0).
    characterController->center = Axis::Up * height / 2.0f;
    if (navmeshAgent) navmeshAgent->height = height;
}

void CharacterLocomotion::SetIsControllable(bool value) {
    // The value is stored even without a character, but only a real change reaches the listeners.
    // Losing control halts the character before they hear of it.
    if (std::exchange(isControllable, value) == value || !character) return;
    if (!value) SetDirectionalDirection({});
    character->onIsControllable.Raise(value);
}

CharacterLocomotion::FACE_DIRECTION CharacterLocomotion::FaceDirection() const {
    if (overrideFaceDirection == OVERRIDE_FACE_DIRECTION::None) return faceDirection;
    // Both enums number their shared names alike, from MovementDirection at 0, so a new value must
    // take the same place in both.
    return static_cast<FACE_DIRECTION>(overrideFaceDirection);
}

const TargetPosition& CharacterLocomotion::FaceTarget() const {
    return overrideFaceDirection == OVERRIDE_FACE_DIRECTION::None ? faceDirectionTarget
                                                                  : overrideFaceDirectionTarget;
}

}  // namespace Tessarin::Characters
