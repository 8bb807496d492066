/*
 * Takes the model from its animation to a limp body and back. Ragdoll picks the state:
 * EnterRagdoll frees the model from the character and gives its bones the character's speed, while
 * EnterRecover moves the character to where the body lies and takes the model back. Update then
 * either trails the character after the root or blends the fallen pose into the animated one.
 * EnterRecover restores the placement that EnterRagdoll saved, so going limp has to come first.
 */
#include "characters/body/CharacterRagdoll.h"

#include "characters/body/Ground.h"

namespace Tessarin::Characters {

void CharacterRagdoll::Ragdoll(bool active, bool autoStand) {
    const Ref<Animator> animator = charAnimator->animator;
    if (!animator || !animator->IsHuman()) return;
    // The bodies are built on first use and kept. If none could be built, this and later calls
    // change nothing.
    if (!isInitialized) {
        bones = BuildRagdollBones(animator->Rig(), charAnimator->ragdollMass);
        root = bones.empty() ? nullptr : bones.front().rigidbody->Owner();
        isInitialized = true;
    }
    if (bones.empty()) return;

    autoStandUp = autoStand;
    changeTime = stableTime = Time::Now();
    for (const BoneData& bone : bones) bone.SetLimp(active);
    if (active) {
        EnterRagdoll(*animator);
    } else {
        EnterRecover(*animator);
    }
    animator->SetEnabled(!active);
    character->characterLocomotion.characterController->SetEnabled(!active);
}

void CharacterRagdoll::EnterRagdoll(Animator& animator) {
    state = State::Ragdoll;
    followVelocity = {};
    SceneObject& model = *animator.Owner();
    modelPlacement = {model.LocalPosition(), model.LocalRotation()};
    // UpdateRagdoll moves the character after the root; were the model still its child, each such
    // move would drag the bones along.
    model.SetParent(nullptr);

    // Read before the state is cleared below. As a change of velocity it ignores mass, so heavy
    // and light bones fly on at the same speed.
    const Vec3 velocity = character->Owner()->Rotation() * character->GetCharacterState().forwardSpeed;
    for (const BoneData& bone : bones) bone.rigidbody->AddForce(velocity, ForceMode::VelocityChange);
    character->characterLocomotion.SetDirectionalDirection({});
    character->characterState = {};
}

void CharacterRagdoll::EnterRecover(Animator& animator) {
    constexpr float GroundSearch = 5;
    state = State::Recover;
    SceneObject& self = *character->Owner();
    SceneObject& model = *animator.Owner();
    // Saved in world space before the character and the model are moved, since both moves may
    // carry the root along.
    rootChunk = {root, {Root().Position(), Root().Rotation()}};
    const Placement& lying = rootChunk.fallen;
    // The model's own colliders are skipped. With no ground within 5 units, the character is
    // placed at the root itself.
    const auto ground = GroundBelow(lying.position, GroundSearch, {}, &model);
    startRecover = ground ? ground->point : lying.position;
    startRecoverDirection = DirectionAsItLies();
    self.SetPosition(startRecover);
    FaceAsItLies();

    model.SetParent(&self);
    model.SetLocalPosition(modelPlacement.position);
    model.SetLocalRotation(modelPlacement.rotation);
    // Putting the model back in its place has moved the root, so it is returned to where it lay
    // and the body does not visibly jump.
    Root().SetPosition(lying.position);
    Root().SetRotation(lying.rotation);
    interpolation = 0;
    chunks.clear();
    // Recorded only now, because the root's local placement depends on where the model has just
    // been put.
    for (const auto& member : EnumOf<HumanBone>().members) {
        if (const Ref<SceneObject> bone = animator.Bone(static_cast<HumanBone>(member.value)))
            chunks.push_back({bone, {bone->LocalPosition(), bone->LocalRotation()}});
    }

    if (const Ref<AnimationClip> clip =
            IsFaceDown() ? charAnimator->standFaceDown : charAnimator->standFaceUp)
        charAnimator->CrossFadeGesture(clip, 1, nullptr, 0, 0.25f);
}

Vec3 CharacterRagdoll::DirectionAsItLies() const {
    // Upright it faces ahead; on its front, where its head is; on its back, where its feet are.
    const Vec3 lengthwise = Root().Up() * -Root().Forward().y;
    // On its back `Forward().y` is 1 and `Up().y` is 0, which leaves minus `Up()`, towards the
    // feet; on its front the sign flips. Postures in between mix both terms.
    const Vec3 direction =
        (Root().Forward() * Root().Up().y + lengthwise) * ILocomotionSystem::HORIZONTAL_PLANE;
    // On its side both factors are near zero. The zero vector then makes FaceAsItLies keep the
    // present rotation.
    return glm::length(direction) > 0.01f ? direction : Vec3();
}

void CharacterRagdoll::FaceAsItLies() const {
    if (const Vec3 direction = DirectionAsItLies(); direction != Vec3())
        character->Owner()->SetRotation(LookRotation(direction));
}

void CharacterRagdoll::Update() {
    if (state == State::Ragdoll) {
        UpdateRagdoll();
    } else {
        UpdateRecover();
    }
}

void CharacterRagdoll::UpdateRagdoll() {
    constexpr float RestingSpeed = 0.1f;
    SceneObject& self = *character->Owner();
    self.SetPosition(
        SmoothDamp(self.Position(), Root().Position(), followVelocity, SMOOTH_RAGDOLL_FOLLOW, Time::Delta()));
    FaceAsItLies();
    if (!autoStandUp) return;
    // Any faster movement of the root restarts the clock, so the timeout counts unbroken rest
    // only.
    if (glm::length(bones.front().rigidbody->velocity) > RestingSpeed) stableTime = Time::Now();
    if (Time::Now() > stableTime + charAnimator->stableTimeout) character->SetRagdoll(false);
}

void CharacterRagdoll::UpdateRecover() {
    // With a transition of 0.75 seconds, 0.3 seconds after the change gives 0.4.
    interpolation = (Time::Now() - changeTime) / SMOOTH_RAGDOLL_TRANSITION;
    if (interpolation >= 1) state = State::Normal;
    // The blend starts from the recorded pose and ends in the one the animator has just written,
    // at 0.4 still 60 percent fallen. Run before the animation, it would take its own last result
    // for the animated pose.
    for (const auto& [bone, fallen] : chunks) {
        bone->SetLocalPosition(Lerp(fallen.position, bone->LocalPosition(), interpolation));
        bone->SetLocalRotation(Slerp(fallen.rotation, bone->LocalRotation(), interpolation));
    }
}

}  // namespace Tessarin::Characters
