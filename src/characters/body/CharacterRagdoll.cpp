#include "characters/body/CharacterRagdoll.h"

#include "characters/body/Ground.h"

namespace Tessarin::Characters {

void CharacterRagdoll::Ragdoll(bool active, bool autoStand) {
    const CharacterAnimator& charAnimator = *character->GetCharacterAnimator();
    const Ref<Animator> animator = charAnimator.animator;
    if (!animator || !animator->IsHuman()) return;
    if (bones.empty()) bones = BuildRagdollBones(animator->Rig(), charAnimator.ragdollMass);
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
    model.SetParent(nullptr);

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
    const Placement root{Root().Position(), Root().Rotation()};
    const auto ground = GroundBelow(root.position, GroundSearch, {}, &model);
    self.SetPosition(ground ? ground->point : root.position);
    FaceAsItLies();

    model.SetParent(&self);
    model.SetLocalPosition(modelPlacement.position);
    model.SetLocalRotation(modelPlacement.rotation);
    Root().SetPosition(root.position);
    Root().SetRotation(root.rotation);
    chunks.clear();
    for (const auto& member : EnumOf<HumanBone>().members) {
        if (const Ref<SceneObject> bone = animator.Bone(static_cast<HumanBone>(member.value)))
            chunks.push_back({bone, {bone->LocalPosition(), bone->LocalRotation()}});
    }

    CharacterAnimator& charAnimator = *character->GetCharacterAnimator();
    if (const Ref<AnimationClip> clip = IsFaceDown() ? charAnimator.standFaceDown : charAnimator.standFaceUp)
        charAnimator.CrossFadeGesture(clip, 1, nullptr, 0, 0.25f);
}

void CharacterRagdoll::FaceAsItLies() const {
    // Upright it faces ahead; on its front, where its head is; on its back, where its feet are.
    const Vec3 lengthwise = Root().Up() * -Root().Forward().y;
    const Vec3 direction =
        (Root().Forward() * Root().Up().y + lengthwise) * ILocomotionSystem::HORIZONTAL_PLANE;
    if (glm::length(direction) > 0.01f) character->Owner()->SetRotation(LookRotation(direction));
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
    if (glm::length(bones.front().rigidbody->velocity) > RestingSpeed) stableTime = Time::Now();
    if (Time::Now() > stableTime + character->GetCharacterAnimator()->stableTimeout)
        character->SetRagdoll(false);
}

void CharacterRagdoll::UpdateRecover() {
    const float share = (Time::Now() - changeTime) / SMOOTH_RAGDOLL_TRANSITION;
    if (share >= 1) state = State::Normal;
    for (const auto& [bone, fallen] : chunks) {
        bone->SetLocalPosition(Lerp(fallen.position, bone->LocalPosition(), share));
        bone->SetLocalRotation(Slerp(fallen.rotation, bone->LocalRotation(), share));
    }
}

}  // namespace Tessarin::Characters
