#pragma once

#include <memory>

#include "platform/content/Type.h"

/// A stretch of a track, in seconds. Each kind of track has a clip type of its own that derives from this.
struct TimelineClip {
    std::string name;
    float start = 0;
    float duration = 1;

    static void Describe(Type<TimelineClip>& type);
    float End() const { return start + duration; }
};

/// A clip that is laid over what was there before. To blend two, let the second begin `blendIn` seconds
/// before the first ends.
struct FadingClip : TimelineClip {
    float blendIn = 0;
    float blendOut = 0;

    static void Describe(Type<FadingClip>& type);
    /// How much of it shows `time` seconds after its start.
    float WeightAt(float time) const;
};

/// What one clip does while a director plays it. The director owns it.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// The playhead has reached the clip, or goes on inside it after a pause.
    virtual void OnBehaviourPlay() {}
    /// In each frame in which the clip plays. `time` counts from its start, and never passes its end.
    virtual void ProcessFrame(float time, Ref<Object> binding) = 0;
    /// The director has paused inside the clip.
    virtual void OnBehaviourPause() {}
    /// In each frame of that pause.
    virtual void HoldFrame() {}
    /// The playhead has left the clip, or the director has stopped.
    virtual void OnBehaviourEnd() {}

protected:
    /// None for no binding. An object stands for its first `T`; anything else raises `InvalidCast`.
    template <class T>
    static Ref<T> BoundAs(Ref<Object> binding) {
        if (!binding) return {};
        const Ref<T> bound = RefKind::Of<T>().Pick(binding).template As<T>();
        if (!bound)
            throw InvalidCast("A track is bound to {}, which is no {}", binding->Path(), TypeOf<T>().name);
        return bound;
    }
};

/// A row of clips that act on one bound object.
class TimelineTrack : public Component {
public:
    struct Playable {
        TimelineClip clip;
        std::shared_ptr<ClipBehaviour> behaviour;
    };

    std::string name;
    Ref<Object> binding;

    static void Describe(Type<TimelineTrack>& type);

    /// One for each clip. `owner` is the director's object.
    virtual std::vector<Playable> CreatePlayables(Ref<SceneObject> owner) const = 0;
};

/// A track of `Clip`s, each of which makes its behaviour with `CreatePlayable(owner)`.
template <class Clip>
class TrackOf : public TimelineTrack {
public:
    std::vector<Clip> clips;

    static void Describe(Type<TrackOf>& type) {
        type.template Base<TimelineTrack>().Field("clips", &TrackOf::clips);
    }

    std::vector<Playable> CreatePlayables(Ref<SceneObject> owner) const override {
        std::vector<Playable> playables;
        playables.reserve(clips.size());
        for (const Clip& clip : clips) playables.push_back({clip, clip.CreatePlayable(owner)});
        return playables;
    }
};
