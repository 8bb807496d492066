/*
 * Opens a shot on the bound camera brain in the clip's first frame, then sets that shot's weight
 * from the clip's fades in each frame. The shot is kept through a pause and let go when the clip
 * ends.
 */
#include "platform/timeline/CameraTrack.h"

#include "platform/cameras/CameraBrain.h"

namespace {

class ShotBehaviour final : public ClipBehaviour {
public:
    explicit ShotBehaviour(CameraShot clip) : clip(std::move(clip)) {}

    void ProcessFrame(float time, Ref<Object> binding) override {
        if (!shot) {
            const Ref<CameraBrain> brain = BoundAs<CameraBrain>(binding);
            // With no binding no shot opens, and the next frame tries again.
            if (!brain) return;
            shot = brain->BeginShot(clip.camera);
        }
        shot->weight = clip.WeightAt(time);
    }

    void OnBehaviourEnd() override { shot.reset(); }

private:
    CameraShot clip;
    std::shared_ptr<CameraBrain::Shot> shot;
};

}  // namespace

void CameraShot::Describe(Type<CameraShot>& type) {
    type.Base<FadingClip>().Field("camera", &CameraShot::camera);
}

std::shared_ptr<ClipBehaviour> CameraShot::CreatePlayable(Ref<SceneObject>) const {
    return std::make_shared<ShotBehaviour>(*this);
}
