#pragma once

#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/tween/Channel.h"
#include "platform/tween/Curve.h"

/// A named moment of a clip.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string name;
    float value = 0;
};

/// The keys of one channel of one object.
struct AnimationTrack {
    /// The value at `time` of a clip with this period, or with 0 if it does not loop.
    Vec4 Evaluate(float time, float period) const;

    /// "." for the animated object itself, else a path below it or the name of anything below it.
    std::string path;
    Channel channel;
    /// If not empty, the track drives this animator parameter and not a channel.
    std::string parameter;
    Keyframes<Vec4> keys;
    /// A position or rotation that is added to the one that the object had at rest.
    bool relative = false;
    /// For the mirror image of another track: what its values are multiplied by, and how far it is ahead.
    Vec4 factor{1};
    float shift = 0;
};

/// Keyframed changes to an object and to those below it. docs/animation.md shows how one is written.
class AnimationClip final : public DataAsset {
public:
    struct Tracks {
        std::vector<AnimationTrack> all;
    };

    static void Describe(Type<AnimationClip>& type);

    /// Where in the clip a player is after `time` seconds: wrapped for a loop, else held at the ends.
    float Wrap(double time) const;

    /// Seconds; the time of the last key if content leaves it out.
    float length = 0;
    bool loop = false;
    /// Only for code that counts a clip's frames: sampling is continuous.
    float frameRate = 30;
    Tracks tracks;
    std::vector<AnimationEvent> events;
};
