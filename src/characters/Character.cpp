/*
 * Joins a character's locomotion, animator, ragdoll and saved place into one component. Requests
 * such as a jump or a dash go to the locomotion first, and the animator hears only of those that
 * were accepted. In each frame either the locomotion or the ragdoll drives the body, and IsRagdoll
 * decides which. WhenCreated must run before the other methods, as it finds the animator and sets
 * up the locomotion.
 */
#include "characters/Character.h"

#include "characters/animation/CharacterAnimator.h"
#include "characters/body/CharacterRagdoll.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Characters {

void Character::State::Describe(Type<State>& type) {
    type.Field("forwardSpeed", &State::forwardSpeed).Field("sidesSpeed", &State::sidesSpeed);
    type.Field("pivotSpeed", &State::pivotSpeed).Field("targetLock", &State::targetLock);
    type.Field("isGrounded", &State::isGrounded).Field("isSliding", &State::isSliding);
    type.Field("isDashing", &State::isDashing).Field("verticalSpeed", &State::verticalSpeed);
    type.Field("normal", &State::normal);
}

void Character::SaveData::Describe(Type<SaveData>& type) {
    type.Field("position", &SaveData::position).Field("rotation", &SaveData::rotation);
}

void Character::Describe(Type<Character>& type) {
    using C = Character;
    type.Field("characterLocomotion", &C::characterLocomotion).Property("characterState", &C::characterState);
    type.Field("onJump", &C::onJump).Field("onLand", &C::onLand).Field("onDash", &C::onDash);
    type.Field("onStep", &C::onStep).Field("onIsControllable", &C::onIsControllable).Field("save", &C::save);
    // Jump is overloaded, so its plain address would be ambiguous. The lambdas pick one overload
    // each, and both go under the same name.
    type.Operation("Jump", [](C& self) { self.Jump(); });
    type.Operation("Jump", [](C& self, float force) { self.Jump(force); });
    type.Operation("Dash", &C::Dash).Operation("SetRagdoll", &C::SetRagdoll);
}

bool Character::IsRagdoll() const {
    return ragdoll && ragdoll->GetState() != CharacterRagdoll::State::Normal;
}

int Character::GetCharacterMotion() const {
    const float speed = glm::length(characterState.forwardSpeed);
    // The margin keeps rounding from turning a stand into a walk, or a walk into a run.
    constexpr float Margin = 0.01f;
    if (speed < Margin) return 0;
    // With a `runSpeed` of 4 the limit is 2.01: a speed of 2 counts as walking and 2.5 as running.
    // If `canRun` is off, 2.5 is still walking.
    return characterLocomotion.canRun && speed > characterLocomotion.runSpeed / 2 + Margin ? 2 : 1;
}

Ref<CharacterHeadTrack> Character::GetHeadTracker() const {
    return animator ? animator->GetHeadTracker() : nullptr;
}

void Character::Jump() {
    const int chain = characterLocomotion.Jump();
    // A negative result means that the locomotion made no jump, so no animation is played either.
    if (chain >= 0 && animator) animator->Jump(chain);
}

void Character::Jump(float force) {
    if (characterLocomotion.Jump(force) >= 0 && animator) animator->Jump(0);
}

bool Character::Dash(Vec3 direction, float impulse, float duration, float drag) {
    // A refusal comes before anything is changed: no animation plays and `onDash` is not raised.
    if (characterLocomotion.isBusy) return false;
    characterLocomotion.Dash(direction, impulse, duration, drag);
    if (animator) animator->Dash();
    onDash.Raise();
    return true;
}

void Character::RootMovement(float impulse, float duration, float gravityInfluence, const Curve& forward,
                             const Curve& sides, const Curve& vertical) {
    characterLocomotion.RootMovement(impulse, duration, gravityInfluence, forward, sides, vertical);
}

void Character::SetRagdoll(bool active, bool autoStand) {
    // Compares with the limp state alone, not with IsRagdoll. While the character is getting up, a
    // call with true makes it limp again and a call with false changes nothing.
    if (ragdoll && active != (ragdoll->GetState() == CharacterRagdoll::State::Ragdoll))
        ragdoll->Ragdoll(active, autoStand);
}

void Character::InitializeRagdoll() {
    ragdoll = std::make_shared<CharacterRagdoll>(this);
}

const TypeInfo& Character::GetSaveDataType() const {
    return TypeOf<SaveData>();
}

AnyRecord Character::GetSaveData() {
    return AnyRecord::Of(SaveData{Owner()->Position(), Owner()->Rotation()});
}

void Character::OnLoad(const AnyRecord& record) {
    // A record that doesn't hold SaveData leaves the character where it is.
    if (const auto place = record.As<SaveData>()) Place(*place);
}

void Character::Place(const SaveData& place) {
    Owner()->SetPosition(place.position);
    Owner()->SetRotation(place.rotation);
}

void Character::WhenCreated() {
    GlobalID::WhenCreated();
    animator = Owner()->Get<CharacterAnimator>();
    characterLocomotion.Setup(this);
    if (animator && animator->autoInitializeRagdoll) InitializeRagdoll();
    // Taken before the character joins the saves, so ResetData goes back to the place it was
    // created at, whatever is loaded later.
    initSaveData = {Owner()->Position(), Owner()->Rotation()};
    if (save) SaveLoadManager::Join(this);
}

void Character::EachFrame() {
    if (!IsRagdoll()) characterLocomotion.Update();
}

void Character::AfterFrame() {
    // IsRagdoll is false without a ragdoll, so the pointer is set here.
    if (IsRagdoll()) ragdoll->Update();
}

void Character::WhenDestroyed() {
    // A limp model is no longer its child.
    if (IsRagdoll() && animator && animator->animator) Destroy(animator->animator->Owner());
    if (save) SaveLoadManager::Leave(this);
}

// The angle is between the surface and level ground. A floor at 3 degrees sets the terrain normal
// but isn't pushed, a slope at 45 does both, a wall at 90 is only pushed, and a ceiling at 180
// does neither.
void Character::WhenMoverHit(const RayHit& hit) {
    CharacterLocomotion& locomotion = characterLocomotion;
    if (locomotion.pushForce <= 0) return;
    // Rounded, so that an upright wall is at 90 exactly.
    const float angle = std::round(Angle(hit.normal, Axis::Up) * 100) / 100;
    if (angle < 90) locomotion.terrainNormal = hit.normal;
    const Ref<RigidBody> body = angle >= 5 && angle <= 90 ? hit.collider->Body() : nullptr;
    if (!body) return;
    const Vec3 velocity = locomotion.characterController->Velocity();
    // Dividing by the physics step makes the force larger as steps get shorter: a `pushForce` of
    // 2, a speed of 3 and a step of 0.02 give 300.
    body->AddForceAtPosition(locomotion.pushForce * velocity / Time::PhysicsStep(), hit.point);
}

}  // namespace Tessarin::Characters
