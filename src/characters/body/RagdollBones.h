#pragma once

#include "platform/animation/HumanoidRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Tessarin::Characters {

/// The parts of a ragdoll: the root is the hips, and the last stands for the character's own object, which
/// has no body of its own.
DESCRIBED_ENUM(RagdollBone, Root, L_Hip, L_Knee, R_Hip, R_Knee, Spine, L_Arm, L_Elbow, R_Arm, R_Elbow, Head,
               Character);

/// What makes one bone of a ragdoll fall. The root has no joint.
struct BoneData {
    void SetLimp(bool limp) const;

    RagdollBone bone = RagdollBone::Root;
    Ref<RigidBody> rigidbody;
    Ref<Collider> collider;
    Ref<Joint> joint;
};

/// Gives a humanoid's main bones bodies, colliders and joints, all switched off. The root comes first.
std::vector<BoneData> BuildRagdollBones(const HumanoidRig& rig, float totalMass);

}  // namespace Tessarin::Characters
