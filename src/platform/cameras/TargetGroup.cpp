/*
 * Moves each enabled group's object to the weighted mean of its members. `CameraBrain::AdvanceAll`
 * runs this before the virtual cameras, and `CameraFraming` reads the same members to fit them
 * into the picture.
 */
#include "platform/cameras/TargetGroup.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/core/Roster.h"

namespace {
PerRun<Roster<TargetGroup>> groups;
}

void TargetGroup::Member::Describe(Type<Member>& type) {
    type.Field("target", &Member::target).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(Type<TargetGroup>& type) {
    type.Field("members", &TargetGroup::members);
    type.Operation("AddMember", &TargetGroup::AddMember)
        .Operation("RemoveMember", &TargetGroup::RemoveMember);
}

void TargetGroup::AdvanceAll() {
    groups->ForEach([](TargetGroup& group) { group.Centre(); });
}

void TargetGroup::AddMember(Ref<SceneObject> target, float weight, float radius) {
    // Adding a target twice makes two entries, and both weights count.
    members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(Ref<SceneObject> target) {
    // Drops every entry of the target, and along with them those whose own target is gone.
    std::erase_if(members, [&](const Member& member) { return !member.target || member.target == target; });
}

void TargetGroup::WhenEnabled() {
    groups->Add(this);
}

void TargetGroup::WhenDisabled() {
    groups->Remove(this);
}

void TargetGroup::Centre() {
    Vec3 sum{0};
    float weights = 0;
    for (const Member& member : members) {
        if (!member.Counts()) continue;
        sum += member.target->Position() * member.weight;
        weights += member.weight;
    }
    // Weight 1 at x 0 and weight 3 at x 4 give 12 / 4, so x 3. With no weight at all there is no
    // mean, and the object stays.
    if (weights > 0) Owner()->SetPosition(sum / weights);
}
