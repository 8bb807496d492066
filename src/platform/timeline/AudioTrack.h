#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/timeline/TimelineTrack.h"

/// A sound that is cut off where the clip ends.
struct AudioTrackClip : TimelineClip {
    Ref<AudioClip> clip;

    static void Describe(Type<AudioTrackClip>& type);
    std::shared_ptr<ClipBehaviour> CreatePlayable(Ref<SceneObject> owner) const;
};

/// Plays through the `AudioSource` that it is bound to.
class AudioTrack final : public TrackOf<AudioTrackClip> {
public:
    AudioTrack() { name = "AudioTrack"; }
};
