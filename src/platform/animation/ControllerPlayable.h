#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Playable.h"

/// What a layer of a controller is playing; during a fade, what it is fading to.
struct AnimatorStateInfo {
    std::string name;
    /// The heaviest one of a blend; none for an empty state.
    Ref<AnimationClip> clip;
    /// Passes through the state's clip. It counts on beyond 1.
    float normalizedTime = 0;
};

/// Runs a controller's states. It reads its animator's parameters, except those that are set on it.
class ControllerPlayable final : public Playable {
public:
    /// Raises an error for none.
    explicit ControllerPlayable(Ref<AnimatorController> controller);

    Ref<AnimatorController> Controller() const { return controller; }
    void SetFloat(std::string_view name, float value) { own.Set(name, value); }

    /// Goes to the state in the first layer that has one of that name, over `fade` seconds; false if none
    /// has. Without a time, a state that is already playing just plays on.
    bool Play(std::string_view state, float fade = 0, std::optional<float> normalizedTime = {});

    // These raise an error for a layer that the controller does not have.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    void SetLayerWeight(int layer, float weight);

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playing {
        int state = 0;
        double normalizedTime = 0;
        /// How far it has faded in over those before it, and how fast it does.
        float share = 1;
        float fade = 0;
        Ref<AnimationClip> heaviest;
    };
    struct LayerRun {
        float weight = 1;
        /// The current state is the last.
        std::vector<Playing> playing;
    };

    void Evaluate(PlayContext& context, double step, float weight, Pose& pose) override;
    void RequireLayer(int layer) const;
    float Parameter(const PlayContext& context, const std::string& name) const;
    void Enter(int layer, int state, float fade, double normalizedTime);
    void TakeTransition(PlayContext& context, int layer);
    void RunLayer(PlayContext& context, int layer, double step, float weight, Pose& pose);
    void RunState(PlayContext& context, const State& state, Playing& playing, double step, float weight,
                  Pose& pose);

    Ref<AnimatorController> controller;
    AnimatorParameters own;
    std::vector<LayerRun> layers;
    Pose layerPose;
    Pose statePose;
    Pose blendPose;
};
