/*
 * Turns an animator clip into a behaviour that imposes its animation on the bound animator.
 * ProcessFrame records the animator and the time and lets HoldFrame impose the pose; during a
 * pause HoldFrame runs alone and repeats the last time.
 */
#include "platform/timeline/AnimatorTrack.h"

#include "platform/animation/Animator.h"

namespace {

class PoseBehaviour final : public ClipBehaviour {
public:
    explicit PoseBehaviour(AnimatorTrackClip clip) : clip(std::move(clip)) {}

    void ProcessFrame(float time, Ref<Object> binding) override {
        animator = BoundAs<Animator>(binding);
        shownTime = time;
        HoldFrame();
    }

    void HoldFrame() override {
        // Speed scales the animation's time but not the fade: at speed 2, 1.5 seconds into the
        // clip imposes the pose at 3 seconds.
        if (animator && clip.clip)
            animator->Impose(clip.clip, shownTime * clip.speed, clip.WeightAt(shownTime));
    }

private:
    AnimatorTrackClip clip;
    Ref<Animator> animator;
    float shownTime = 0;
};

}  // namespace

void AnimatorTrackClip::Describe(Type<AnimatorTrackClip>& type) {
    type.Base<FadingClip>().Field("clip", &AnimatorTrackClip::clip).Field("speed", &AnimatorTrackClip::speed);
}

std::shared_ptr<ClipBehaviour> AnimatorTrackClip::CreatePlayable(Ref<SceneObject>) const {
    return std::make_shared<PoseBehaviour>(*this);
}
