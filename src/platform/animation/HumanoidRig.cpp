#include "platform/animation/HumanoidRig.h"

#include "platform/animation/Pose.h"

namespace {

using enum HumanBone;

struct Limb {
    HumanBone upper;
    HumanBone lower;
    HumanBone end;
    /// Where the joint goes when a straight limb bends, in the upper bone's axes.
    Vec3 bendsTowards;
};

/// In the order of `IkGoal`.
const Limb limbs[] = {{LeftUpperLeg, LeftLowerLeg, LeftFoot, {0, 0, 1}},
                      {RightUpperLeg, RightLowerLeg, RightFoot, {0, 0, 1}},
                      {LeftUpperArm, LeftLowerArm, LeftHand, {0, 0, -1}},
                      {RightUpperArm, RightLowerArm, RightHand, {0, 0, -1}}};

size_t IndexOf(IkGoal goal) {
    const auto index = static_cast<size_t>(goal);
    if (index >= std::size(limbs)) throw Error("there is no limb {}", static_cast<int>(goal));
    return index;
}

/// Swings `bone` the shortest way so that `child` lies towards `point`.
void Aim(SceneObject& bone, const SceneObject& child, Vec3 point) {
    const Vec3 from = Normalized(child.Position() - bone.Position());
    const Vec3 to = Normalized(point - bone.Position());
    if (from != Vec3(0) && to != Vec3(0)) bone.SetRotation(Quat(from, to) * bone.Rotation());
}

}  // namespace

HumanoidRig::HumanoidRig(Ref<SceneObject> root) : root(root) {
    // An object that merely holds figures is not one itself.
    const Ref<SceneObject> hips = root->Find(EnumName(Hips));
    for (const auto& [name, index] : EnumOf<HumanBone>().members) bones[index] = FindAnimated(hips, name);
    bones[static_cast<size_t>(Hips)] = hips;
}

Ref<SceneObject> HumanoidRig::Bone(HumanBone bone) const {
    const auto index = static_cast<size_t>(bone);
    return index < bones.size() ? bones[index] : nullptr;
}

Ref<SceneObject> HumanoidRig::Bone(IkGoal goal) const {
    return Bone(limbs[IndexOf(goal)].end);
}

void HumanoidRig::SetLookAt(Vec3 point, float weight) {
    look = {point, Clamp01(weight)};
}

void HumanoidRig::SetGoalPosition(IkGoal goal, Vec3 position, float weight) {
    goals[IndexOf(goal)].position = position;
    goals[IndexOf(goal)].positionWeight = Clamp01(weight);
}

void HumanoidRig::SetGoalRotation(IkGoal goal, Quat rotation, float weight) {
    goals[IndexOf(goal)].rotation = rotation;
    goals[IndexOf(goal)].rotationWeight = Clamp01(weight);
}

void HumanoidRig::Solve() {
    if (look.positionWeight > 0 && IsHuman()) SolveLookAt();
    for (size_t i = 0; i < goals.size(); ++i) SolveLimb(static_cast<IkGoal>(i), goals[i]);
    look = {};
    goals = {};
}

void HumanoidRig::SolveLookAt() {
    constexpr float MaxYaw = 85;
    constexpr float MaxPitch = 45;
    constexpr float ChestShare = 0.2f;

    SceneObject& head = *Bone(Head);
    const Vec3 direction = glm::conjugate(root->Rotation()) * Normalized(look.position - head.Position());
    if (direction == Vec3(0)) return;
    const float yaw = Clamp(glm::degrees(std::atan2(direction.x, direction.z)), -MaxYaw, MaxYaw);
    const float pitch = Clamp(-glm::degrees(std::asin(Clamp(direction.y, -1.0f, 1.0f))), -MaxPitch, MaxPitch);

    // Added to what the clips do, so that a head that nods or sleeps keeps doing so.
    const auto turnBy = [&](float yawDegrees, float pitchDegrees) {
        const Quat turn = FromEuler(Vec3(pitchDegrees, yawDegrees, 0) * look.positionWeight);
        return root->Rotation() * turn * glm::conjugate(root->Rotation());
    };
    const Quat posed = head.Rotation();
    if (const Ref<SceneObject> chest = Bone(Chest))
        chest->SetRotation(turnBy(yaw * ChestShare, 0) * chest->Rotation());
    head.SetRotation(turnBy(yaw, pitch) * posed);
}

void HumanoidRig::SolveLimb(IkGoal which, const Goal& goal) {
    const Limb& limb = limbs[IndexOf(which)];
    if (goal.positionWeight + goal.rotationWeight <= 0) return;
    if (!Bone(limb.upper) || !Bone(limb.lower) || !Bone(limb.end)) return;
    SceneObject& upper = *Bone(limb.upper);
    SceneObject& lower = *Bone(limb.lower);
    SceneObject& end = *Bone(limb.end);
    const Quat endRotation = Slerp(end.Rotation(), goal.rotation, goal.rotationWeight);

    const Vec3 top = upper.Position();
    const Vec3 target = Lerp(end.Position(), goal.position, goal.positionWeight);
    const Vec3 along = Normalized(target - top);
    if (goal.positionWeight > 0 && along != Vec3(0)) {
        const float first = glm::distance(top, lower.Position());
        const float second = glm::distance(lower.Position(), end.Position());
        const float reach = Clamp(glm::distance(top, target), std::abs(first - second), first + second);
        // The joint lies on a circle about the line to the target, on the side to which the limb bends.
        const float toCircle =
            reach > 0 ? (first * first - second * second + reach * reach) / (2 * reach) : 0;
        const float radius = std::sqrt(std::max(first * first - toCircle * toCircle, 0.0f));
        Aim(upper, end, target);
        const Vec3 hint = upper.Rotation() * limb.bendsTowards;
        const Vec3 side = Normalized(hint - along * glm::dot(hint, along));
        Aim(upper, lower, top + along * toCircle + side * radius);
        Aim(lower, end, target);
    }
    // A foot stays as level as its clip has it; a hand goes with its arm.
    if (goal.rotationWeight > 0 || which == IkGoal::LeftFoot || which == IkGoal::RightFoot)
        end.SetRotation(endRotation);
}
