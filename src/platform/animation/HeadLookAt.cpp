/*
 * Eases a remembered point towards the target and hands it to the rig as the point to look at.
 */
#include "platform/animation/HeadLookAt.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"

void HeadLookAt::Describe(Type<HeadLookAt>& type) {
    type.Field("target", &HeadLookAt::target).Field("weight", &HeadLookAt::weight);
}

void HeadLookAt::WhenSolvingIk(HumanoidRig& rig) {
    constexpr float GlidePerSecond = 8;
    if (!target) return;
    const Vec3 goal = target->Position();
    // The exponential makes the glide independent of frame rate: a tenth of a second closes about
    // 55% of the gap.
    watched = glm::mix(watched.value_or(goal), goal, 1 - std::exp(-GlidePerSecond * Time::Delta()));
    rig.SetLookAt(*watched, weight);
}
