#pragma once

#include <limits>
#include <memory>

#include "platform/animation/Pose.h"

/// What the nodes of a graph share during one frame of their animator.
struct PlayContext {
    struct PassedEvent {
        AnimationEvent event;
        float weight;
    };

    /// Notes the events that `clip` passes from one unwrapped time up to a later one.
    void NoteEvents(const AnimationClip& clip, double from, double to, float weight);

    PoseBinding& binding;
    AnimatorParameters& parameters;
    std::vector<PassedEvent> events;
};

/// A node of the graph that poses an animator's object. A graph is a tree of shared pointers, whose root goes
/// to `Animator::SetOutput`; every node in it moves on each frame, whatever its weight.
class Playable {
public:
    virtual ~Playable() = default;

    bool IsDone() const { return time >= duration; }

    /// Moves on by `delta` seconds times its speed, and replaces `pose` with its own. `weight` is how much of
    /// it shows in the end.
    void Run(PlayContext& context, float delta, float weight, Pose& pose);

    /// Its own clock, in seconds, which stops at `duration`.
    double time = 0;
    double duration = std::numeric_limits<double>::infinity();
    float speed = 1;

protected:
    /// The clock has just moved on by `step`.
    virtual void Evaluate(PlayContext& context, double step, float weight, Pose& pose) = 0;
};

/// Plays one clip. It loops or holds its last pose, and is only ever done if it is given a duration.
class ClipPlayable final : public Playable {
public:
    explicit ClipPlayable(Ref<AnimationClip> clip) : clip(clip) {}

    Ref<AnimationClip> clip;

private:
    void Evaluate(PlayContext& context, double step, float weight, Pose& pose) override;
};

/// Lays each input over those before it. An input covers only what its clips drive and its mask allows.
class LayerMixer final : public Playable {
public:
    struct Input {
        /// An input with none is passed over.
        std::shared_ptr<Playable> playable;
        /// Held within 0 to 1.
        float weight = 1;
        Ref<AvatarMask> mask;
    };

    std::vector<Input> inputs;

private:
    void Evaluate(PlayContext& context, double step, float weight, Pose& pose) override;

    Pose layer;
};
