#pragma once

#include "characters/animation/Playables.h"
#include "platform/animation/Animator.h"

namespace Tessarin::Characters {

/// The graph that poses a character: its base controller, then its states from the lowest layer up, then its
/// gestures. Among equals the newest is on top.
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

    const std::vector<PlayableState>& States() const { return states; }
    const std::vector<PlayableGesture>& Gestures() const { return gestures; }

private:
    void Add(PlayableState state, float transition);
    void Add(PlayableGesture gesture, float fadeIn);
    void Connect();

    Ref<Animator> animator;
    std::shared_ptr<LayerMixer> graph = std::make_shared<LayerMixer>();
    std::vector<PlayableState> states;
    std::vector<PlayableGesture> gestures;
};

}  // namespace Tessarin::Characters
