#pragma once

#include <optional>

#include "platform/animation/Animator.h"

/// Beside a figure's animator: turns the head after `target`, gliding when that jumps.
class HeadLookAt final : public Component, public IkListener {
public:
    Ref<SceneObject> target;
    float weight = 1;

    static void Describe(Type<HeadLookAt>& type);

    void WhenSolvingIk(HumanoidRig& rig) override;

private:
    std::optional<Vec3> watched;
};
