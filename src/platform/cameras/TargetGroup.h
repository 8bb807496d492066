#pragma once

#include "platform/core/SceneObject.h"

/// Keeps its object in the middle of several others, for a camera to follow or to look at. With no members
/// it stays where it is.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        /// One of weight 0 is passed over.
        float weight = 1;
        float radius = 0;

        static void Describe(Type<Member>& type);
        bool Counts() const { return target && weight > 0; }
    };

    std::vector<Member> members;

    static void Describe(Type<TargetGroup>& type);
    static void AdvanceAll();

    void AddMember(Ref<SceneObject> target, float weight, float radius);
    void RemoveMember(Ref<SceneObject> target);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Centre();
};
