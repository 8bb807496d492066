#pragma once

#include "characters/animation/Playables.h"
#include "platform/animation/Animator.h"

namespace Tessarin::Characters {

/// One end of a section of a character's graph. It passes on what lies below it as it is.
class SectionMixer final : public Playable {
public:
    std::shared_ptr<Playable> input;

private:
    void Evaluate(PlayContext& context, double step, float weight, Pose& pose) override;
};

/// The graph that poses a character: its base controller, then its states from the lowest layer up, then its
/// gestures. Among equals the newest is on top. Each section runs from an input mixer to an output mixer,
/// with a mixer for each state or gesture between them.
class CharacterAnimation {
public:
    NESTED_ENUM(Layer, Layer1, Layer2, Layer3);
    using Parameters = std::vector<PlayableGesture::Parameter>;

    static constexpr float EPSILON = 0.01f;
    static constexpr const char* GRAPH_NAME = "Character Graph";
    static constexpr const char* ERR_NORTC = "No Runtime Controller found in Character Animation";

    /// Takes over `target`, with `controller` or else its own as the base. States and gestures play on.
    void Setup(Ref<Animator> target, Ref<AnimatorController> controller);
    void Update();

    // These raise an error for a clip, controller or state that is none.

    void SetState(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float weight, float transition, float speed,
                  Layer layer);
    /// With `syncTime` it starts as far into its first state as the base controller is into its own.
    void SetState(Ref<AnimatorController> controller, Ref<AvatarMask> mask, float weight, float transition,
                  float speed, Layer layer, bool syncTime, const Parameters& parameters);
    void SetState(Ref<CharacterState> state, Ref<AvatarMask> mask, float weight, float transition,
                  float speed, Layer layer, const Parameters& parameters);
    void CrossFadeGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn, float fadeOut,
                          float speed);
    void CrossFadeGesture(Ref<AnimatorController> controller, Ref<AvatarMask> mask, float fadeIn,
                          float fadeOut, float speed, const Parameters& parameters);
    /// Cuts off the other gestures.
    void PlayGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn, float fadeOut, float speed);

    void ResetState(float time, Layer layer);
    void ChangeStateWeight(Layer layer, float weight);
    /// The asset of the newest state on the layer, or none.
    Ref<CharacterState> GetState(Layer layer) const;
    void StopGesture(float fadeOut);

    const std::vector<std::unique_ptr<PlayableState>>& States() const { return states; }
    const std::vector<std::unique_ptr<PlayableGesture>>& Gestures() const { return gestures; }

private:
    PlayableState& Add(std::unique_ptr<PlayableState> state, float transition);
    void Add(std::unique_ptr<PlayableGesture> gesture, float fadeIn);
    /// Links the states and gestures between their sections' mixers, in their order.
    void Connect();

    Ref<Animator> animator;
    /// The base controller.
    Ref<AnimatorController> runtimeController;
    std::shared_ptr<ControllerPlayable> basePlayable;
    std::shared_ptr<SectionMixer> gesturesOutput = std::make_shared<SectionMixer>();
    std::shared_ptr<SectionMixer> gesturesInput = std::make_shared<SectionMixer>();
    std::shared_ptr<SectionMixer> statesOutput = std::make_shared<SectionMixer>();
    std::shared_ptr<SectionMixer> statesInput = std::make_shared<SectionMixer>();
    std::vector<std::unique_ptr<PlayableGesture>> gestures;
    std::vector<std::unique_ptr<PlayableState>> states;
};

}  // namespace Tessarin::Characters
