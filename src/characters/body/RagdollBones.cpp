/*
 * Turns a humanoid rig into a ragdoll whose parts can be switched between held and falling. A
 * constant table gives each part its bone, its parent and the figures for its size, weight and
 * joint limits, and one pass over that table adds the physics components to the rig. The order of
 * the rows matters, because a joint looks up the body that an earlier row put on its parent. The
 * parts come out switched off, and SetLimp changes them one by one from then on.
 */
#include "characters/body/RagdollBones.h"

#include "platform/content/Type.h"

namespace Tessarin::Characters {

namespace {

using enum HumanBone;

struct Plan {
    RagdollBone part;
    HumanBone bone;
    HumanBone parent;
    /// Where a limb ends. Its thickness is a share of its length.
    HumanBone end;
    float thickness;
    // The shares add up to 1: 0.52 for hips, spine and head, 0.32 for the legs and 0.16 for the
    // arms. A row skipped for a missing bone takes its share with it, and the others do not make
    // up for it.
    float massShare;
    /// Degrees about x, where less than 0 swings a limb forward; then about y and z.
    Vec2 bend;
    Vec2 swing;
};

using Part = RagdollBone;

/// Parents before their children.
const Plan Plans[] = {
    {Part::Root, Hips, Hips, Spine, 0, 0.18f, {}, {}},
    {Part::Spine, Spine, Hips, Head, 0, 0.22f, {-15, 30}, {20, 15}},
    {Part::Head, Head, Spine, Head, 0, 0.12f, {-25, 30}, {45, 20}},
    {Part::L_Hip, LeftUpperLeg, Hips, LeftLowerLeg, 0.3f, 0.09f, {-70, 20}, {20, 35}},
    {Part::R_Hip, RightUpperLeg, Hips, RightLowerLeg, 0.3f, 0.09f, {-70, 20}, {20, 35}},
    {Part::L_Knee, LeftLowerLeg, LeftUpperLeg, LeftFoot, 0.3f, 0.07f, {0, 100}, {0, 0}},
    {Part::R_Knee, RightLowerLeg, RightUpperLeg, RightFoot, 0.3f, 0.07f, {0, 100}, {0, 0}},
    {Part::L_Arm, LeftUpperArm, Spine, LeftLowerArm, 0.28f, 0.04f, {-120, 50}, {40, 80}},
    {Part::R_Arm, RightUpperArm, Spine, RightLowerArm, 0.28f, 0.04f, {-120, 50}, {40, 80}},
    {Part::L_Elbow, LeftLowerArm, LeftUpperArm, LeftHand, 0.35f, 0.04f, {-110, 0}, {0, 0}},
    {Part::R_Elbow, RightLowerArm, RightUpperArm, RightHand, 0.35f, 0.04f, {-110, 0}, {0, 0}},
};

/// Sizes go by the trunk, from the hips to the head, since a skeleton says nothing of what is on it.
Ref<Collider> AddCollider(SceneObject& bone, const Plan& plan, float length, float trunk) {
    if (plan.bone == Head) {
        const Ref<SphereCollider> ball = bone.Add<SphereCollider>();
        ball->radius = 0.56f * trunk;
        ball->center = Axis::Up * ball->radius;
        return ball;
    }
    if (plan.thickness == 0) {
        const Ref<BoxCollider> box = bone.Add<BoxCollider>();
        // The hips' box also reaches below its bone. With a trunk of 0.5 and a length of 0.1 it is
        // 0.175 high around 0.0125, so it spans from -0.075 to 0.1.
        const float below = plan.bone == Hips ? 0.15f * trunk : 0;
        box->size = {0.7f * trunk, length + below, 0.6f * trunk};
        box->center = Axis::Up * (length - below) / 2.0f;
        return box;
    }
    const Ref<CapsuleCollider> capsule = bone.Add<CapsuleCollider>();
    capsule->radius = plan.thickness * length;
    // A limb hangs down its bone's own y axis and goes one radius past the next joint: a length of
    // 0.4 at a thickness of 0.3 gives a radius of 0.12 and a height of 0.52.
    capsule->height = length + capsule->radius;
    capsule->center = -Axis::Up * capsule->height / 2.0f;
    return capsule;
}

}  // namespace

void BoneData::SetLimp(bool limp) const {
    rigidbody->isKinematic = !limp;
    // Clearing both speeds on each switch keeps motion from an earlier fall out of the next one.
    rigidbody->velocity = rigidbody->angularVelocity = {};
    rigidbody->SetEnabled(limp);
    collider->SetEnabled(limp);
    if (joint) joint->SetEnabled(limp);
}

std::vector<BoneData> BuildRagdollBones(const HumanoidRig& rig, float totalMass) {
    const auto distance = [&](HumanBone from, HumanBone to) {
        // Measured in the first bone's own space, because a limb's collider is sized in that space
        // too.
        return glm::length(rig.Bone(from)->ToLocalPoint(rig.Bone(to)->Position()));
    };
    std::vector<BoneData> bones;
    for (const Plan& plan : Plans) {
        const Ref<SceneObject> bone = rig.Bone(plan.bone);
        const Ref<SceneObject> parent = rig.Bone(plan.parent);
        if (!bone || !parent || !rig.Bone(plan.end)) continue;

        BoneData& data = bones.emplace_back(plan.part, bone->Add<RigidBody>());
        data.rigidbody->mass = totalMass * plan.massShare;
        data.rigidbody->drag = 0.1f;
        data.rigidbody->angularDrag = 3;
        data.collider = AddCollider(*bone, plan, distance(plan.bone, plan.end), distance(Hips, Head));
        // The hips name themselves as their parent, which is what marks the root and leaves its
        // joint null.
        if (bone != parent) {
            Joint& joint = *(data.joint = bone->Add<Joint>());
            joint.connectedBody = parent->Get<RigidBody>();
            joint.restRotation = Quat();
            joint.lowTwistLimit = plan.bend.x;
            joint.highTwistLimit = plan.bend.y;
            joint.swing1Limit = plan.swing.x;
            joint.swing2Limit = plan.swing.y;
        }
        data.SetLimp(false);
    }
    return bones;
}

}  // namespace Tessarin::Characters
