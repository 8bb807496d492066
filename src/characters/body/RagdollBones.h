#pragma once

#include "platform/animation/HumanoidRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Tessarin::Characters {

/// What makes one bone of a ragdoll fall. The root has no joint.
struct BoneData {
    void SetLimp(bool limp) const;

    Ref<RigidBody> rigidbody;
    Ref<Collider> collider;
    Ref<Joint> joint;
};

/// Gives a humanoid's main bones bodies, colliders and joints, all switched off. The hips come first.
std::vector<BoneData> BuildRagdollBones(const HumanoidRig& rig, float totalMass);

}  // namespace Tessarin::Characters
