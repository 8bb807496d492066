/*
 * Starts a sound once on the bound audio source and stops it when the clip pauses or ends. The
 * held source is also the sign that the sound has started, so later frames return at once.
 */
#include "platform/timeline/AudioTrack.h"

#include "platform/audio/AudioSource.h"

namespace {

class SoundBehaviour final : public ClipBehaviour {
public:
    explicit SoundBehaviour(Ref<AudioClip> clip) : clip(clip) {}

    void ProcessFrame(float time, Ref<Object> binding) override {
        if (source) return;
        source = BoundAs<AudioSource>(binding);
        if (!source) return;
        source->clip = clip;
        // Playing from the clip's own time keeps the sound in step after a pause or a jump into
        // the clip.
        source->PlayFrom(time);
    }

    void OnBehaviourPause() override { OnBehaviourEnd(); }

    void OnBehaviourEnd() override {
        // The next clip may have taken the source over.
        if (source && source->clip == clip) source->Stop();
        source = nullptr;
    }

private:
    Ref<AudioClip> clip;
    /// Set while the sound plays.
    Ref<AudioSource> source;
};

}  // namespace

void AudioTrackClip::Describe(Type<AudioTrackClip>& type) {
    type.Base<TimelineClip>().Field("clip", &AudioTrackClip::clip);
}

std::shared_ptr<ClipBehaviour> AudioTrackClip::CreatePlayable(Ref<SceneObject>) const {
    return std::make_shared<SoundBehaviour>(clip);
}
