/*
 * Fits the feet to the ground in two steps. While the IK is solved, the grip is eased, the spine
 * leaned and each foot given a goal on the ground found below it, which also tells how far the
 * model has to sink. AfterFrame then eases the model to that depth, so that the lower foot can
 * reach.
 */
#include "characters/body/CharacterFootIK.h"

#include "characters/body/Ground.h"

namespace Tessarin::Characters {

void CharacterFootIK::WhenSolvingIk(HumanoidRig& rig) {
    const bool planted = characterAnimator->useFootIK && character->IsGrounded() && !character->IsRagdoll();
    grip = SmoothDamp(grip, planted ? 1.0f : 0.0f, gripSpeed, SMOOTH_WEIGHT, Time::Delta());
    // Cleared before the early return, so that AfterFrame lifts the model back once the character
    // leaves the ground.
    wantedDrop = 0;
    if (!planted) return;
    Lean(rig);
    const Animator& animator = *characterAnimator->animator;
    // The deeper foot decides, and ground above the character's level does not raise the model:
    // depths of 0.1 and -0.05 at full weight give 0.1.
    wantedDrop = std::max({0.0f, PlaceFoot(rig, IkGoal::LeftFoot, grip * animator.GetFloat("IK_leftFoot")),
                           PlaceFoot(rig, IkGoal::RightFoot, grip * animator.GetFloat("IK_rightFoot"))});
}

float CharacterFootIK::PlaceFoot(HumanoidRig& rig, IkGoal foot, float weight) const {
    const Ref<SceneObject> bone = rig.Bone(foot);
    if (!bone || weight < 0.01f) return 0;
    const float scale = Owner()->WorldScale().y;
    const float reach = 0.3f * scale;
    const float level = character->Owner()->Position().y;
    // The ray starts `reach` above the character's level, not at the foot, and is twice as long.
    // At scale 1 it finds ground from 0.3 above that level to 0.3 below.
    const Vec3 above(bone->Position().x, level + reach, bone->Position().z);
    const auto ground = GroundBelow(above, 2 * reach, characterAnimator->footLayerMask, Owner());
    if (!ground) return 0;
    const float depth = level - ground->point.y;
    // The clips are made for level ground.
    if (std::abs(depth) < 0.002f && drop < 0.002f && ground->normal.y > 0.9999f) return 0;
    rig.SetGoalPosition(foot, ground->point + Axis::Up * FOOT_OFFSET_Y * scale, weight);
    // The tilt from upright to the ground's normal goes on top of the animated rotation, which
    // keeps the way the foot points.
    rig.SetGoalRotation(foot, Quat(Axis::Up, ground->normal) * bone->Rotation(), weight);
    return depth * weight;
}

void CharacterFootIK::Lean(HumanoidRig& rig) {
    const Vec3 normal = character->GetCharacterState().normal;
    // Ground that rises ahead has a normal that leans back, so the negated product is positive
    // uphill. On a 30 degree slope faced head-on it is 0.5, which already gives the full 10
    // degrees.
    const float uphill = -glm::dot(normal, character->Owner()->Forward());
    const float wanted = Clamp(2 * uphill, -1.0f, 1.0f) * BODY_MAX_INCLINE;
    incline = SmoothDamp(incline, wanted, inclineSpeed, SMOOTH_ROTATION, Time::Delta());
    const Ref<SceneObject> spine = rig.Bone(HumanBone::Spine);
    if (spine && std::abs(incline) > 0.01f)
        spine->SetLocalRotation(AngleAxis(incline, Axis::Right) * spine->LocalRotation());
}

void CharacterFootIK::AfterFrame() {
    if (character->IsRagdoll() || std::abs(wantedDrop - drop) < 1e-4f) return;
    // Only the change is applied, so the rest of the model's position is kept: going from 0.02 to
    // 0.05 lowers it by 0.03.
    const float before =
        std::exchange(drop, SmoothDamp(drop, wantedDrop, dropSpeed, SMOOTH_POSITION, Time::Delta()));
    Owner()->SetPosition(Owner()->Position() + Axis::Up * (before - drop));
}

}  // namespace Tessarin::Characters
