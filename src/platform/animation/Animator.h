#pragma once

#include "platform/animation/ControllerPlayable.h"
#include "platform/animation/HumanoidRig.h"

/// For components on an animator's object that hear its clips' events.
class AnimationEventListener {
public:
    /// `weight` is how much of the clip shows, 0 to 1.
    virtual void WhenAnimationEvent(const AnimationEvent& event, float weight) = 0;

protected:
    ~AnimationEventListener() = default;
};

/// For components on a humanoid animator's object that set its goals.
class IkListener {
public:
    /// Each frame, with the bones as the clips have posed them.
    virtual void WhenSolvingIk(HumanoidRig& rig) = 0;

protected:
    ~IkListener() = default;
};

/// Poses its object and those below it each frame, after the tweens and timelines and before `AfterFrame`. It
/// plays its controller, or else its clip, unless it is given a graph. It starts afresh when its object has
/// been inactive. Clips never move the object by themselves: there is no root motion.
class Animator final : public Component {
public:
    static constexpr float DefaultFade = 0.2f;

    static void Describe(Type<Animator>& type);
    /// The frame's step.
    static void AdvanceAll();

    // Parameters go by name, and are shared by every controller in the graph. Any name may be set.

    void SetFloat(const std::string& name, float value) { parameters.Set(name, value); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    /// What was set or a clip drives, else the controller's default, else 0.
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }

    /// A number that stands for a parameter's name, to set it by without the text. It is the same in every
    /// run, and no two names share one.
    static int StringToHash(const std::string& name);
    void SetFloat(int id, float value) { SetFloat(NameOf(id), value); }
    void SetBool(int id, bool value) { SetBool(NameOf(id), value); }
    void SetTrigger(int id) { SetTrigger(NameOf(id)); }
    void ResetTrigger(int id) { ResetTrigger(NameOf(id)); }
    float GetFloat(int id) const { return GetFloat(NameOf(id)); }
    bool GetBool(int id) const { return GetBool(NameOf(id)); }

    // The states of its own controller. One that is missing is logged. The pose follows in the frame's step.

    /// Cuts to the state, unless it is already playing.
    void Play(const std::string& state);
    void PlayAt(const std::string& state, float normalizedTime);
    /// Fades to the state from its start, unless that is a loop that is already playing.
    void CrossFade(const std::string& state, float seconds = DefaultFade);
    /// Empty without a controller.
    AnimatorStateInfo CurrentState(int layer = 0);
    /// A layer that the controller lacks is logged.
    void SetLayerWeight(int layer, float weight);

    /// Starts the new one from its first states.
    void SetController(Ref<AnimatorController> value);
    /// The node that runs `controller`, to build a graph on; null without one.
    const std::shared_ptr<ControllerPlayable>& OwnPlayable();
    /// Plays this graph in place of its own controller; null goes back to that.
    void SetOutput(std::shared_ptr<Playable> graph) { output = std::move(graph); }
    /// Lays a clip at `time` seconds over everything else, for the next step only. For timelines.
    void Impose(Ref<AnimationClip> imposedClip, double time, float weight = 1);

    HumanoidRig& Rig();
    bool IsHuman() { return Rig().IsHuman(); }
    Ref<SceneObject> Bone(HumanBone bone) { return Rig().Bone(bone); }

    /// Moves on by `delta` seconds and poses the objects now.
    void Advance(float delta);

    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<AnimatorController> controller;
    /// Played if there is no controller.
    Ref<AnimationClip> clip;
    /// Where the controller starts, if not in its first state.
    std::string startState;
    /// The normalised time at which it starts, so that a crowd is not in step.
    float startTime = 0;
    float speed = 1;
    bool unscaledTime = false;
    /// What content binds to the clips' events, by their names.
    std::map<std::string, Event<>> events;

private:
    /// Raises an error for a number that `StringToHash` never gave.
    static const std::string& NameOf(int id);

    struct Imposed {
        Ref<AnimationClip> clip;
        double time;
        float weight;
    };

    Playable* Root();
    PoseBinding& Binding();
    void SolveIk();
    void GoTo(const std::string& state, float fade, std::optional<float> normalizedTime);
    void Deliver(const std::vector<PlayContext::PassedEvent>& passed);

    AnimatorParameters parameters;
    std::shared_ptr<ControllerPlayable> ownController;
    std::shared_ptr<ClipPlayable> ownClip;
    std::shared_ptr<Playable> output;
    std::vector<Imposed> imposed;
    std::optional<PoseBinding> binding;
    std::optional<HumanoidRig> rig;
    Pose pose;
};
