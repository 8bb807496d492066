#pragma once

#include <array>

#include "platform/core/SceneObject.h"

/// The bones of a figure. `Hips` is a child of the animator's object, and the others are found by name below
/// it; a figure may lack some.
DESCRIBED_ENUM(HumanBone, Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot,
               Spine, Chest, UpperChest, Neck, Head, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm,
               LeftHand, RightHand);

DESCRIBED_ENUM(IkGoal, LeftFoot, RightFoot, LeftHand, RightHand);

/// A figure's skeleton, and the inverse kinematics that bend it after its clips have posed it. At rest every
/// bone is unturned, with the figure facing along z and its arms hanging.
///
/// Goals are in world space and count for one frame: set them from `IkListener::WhenSolvingIk`.
class HumanoidRig {
public:
    HumanoidRig() = default;
    explicit HumanoidRig(Ref<SceneObject> root);

    /// It has hips and a head.
    bool IsHuman() const { return Bone(HumanBone::Hips) && Bone(HumanBone::Head); }
    /// None if the figure lacks it.
    Ref<SceneObject> Bone(HumanBone bone) const;
    /// The foot or hand.
    Ref<SceneObject> Bone(IkGoal goal) const;

    /// Turns the head, and the chest a little, as far as a neck allows.
    void SetLookAt(Vec3 point, float weight);
    /// Bends the limb so that its end reaches `position`, or points at it if that is too far.
    void SetGoalPosition(IkGoal goal, Vec3 position, float weight);
    void SetGoalRotation(IkGoal goal, Quat rotation, float weight);

    /// For the animator: bends the bones towards the goals, and forgets those.
    void Solve();

private:
    struct Goal {
        Vec3 position;
        float positionWeight = 0;
        Quat rotation;
        float rotationWeight = 0;
    };

    void SolveLookAt();
    void SolveLimb(IkGoal limb, const Goal& goal);

    Ref<SceneObject> root;
    std::array<Ref<SceneObject>, static_cast<size_t>(HumanBone::RightHand) + 1> bones;
    std::array<Goal, 4> goals;
    Goal look;
};
