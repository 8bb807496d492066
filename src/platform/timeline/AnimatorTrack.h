#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/timeline/TimelineTrack.h"

struct AnimatorTrackClip : FadingClip {
    Ref<AnimationClip> clip;
    float speed = 1;

    static void Describe(Type<AnimatorTrackClip>& type);
    std::shared_ptr<ClipBehaviour> CreatePlayable(Ref<SceneObject> owner) const;
};

/// Lays animation clips over whatever the `Animator` that it is bound to plays.
class AnimatorTrack final : public TrackOf<AnimatorTrackClip> {};
