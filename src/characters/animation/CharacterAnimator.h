#pragma once

#include <unordered_map>

#include "characters/Character.h"
#include "characters/animation/CharacterAnimation.h"
#include "characters/animation/CharacterAnimatorRotation.h"

namespace Tessarin::Characters {

class CharacterAnimatorEvents;
class CharacterAttachments;
class CharacterFootIK;
class CharacterHandIK;

/// Animates the character on its object: it tells the model's animator how the character moves, and lays
/// states and gestures over that.
class CharacterAnimator final : public Component {
public:
    using Layer = CharacterAnimation::Layer;
    using Parameters = CharacterAnimation::Parameters;
    /// Hears the layer of the inverse-kinematics pass, which is always 0.
    using EventIK = Event<int>;

    static constexpr float NORMAL_SMOOTH = 0.1f;
    static constexpr float MAX_LAND_FORCE_SPEED = -10;
    static constexpr float FLOAT_ERROR_MARGIN = 0.01f;
    static constexpr const char* LAYER_BASE = "Base";
    static constexpr const char* EXC_NO_CHARACTER = "No CharacterNavigatorController found on object";
    static constexpr const char* EXC_NO_ANIMATOR = "No Animator attached to CharacterNavigationAnimator";

    /// The model's, on a child. If content leaves it out, the first one below.
    Ref<Animator> animator;
    /// Gives the base controller; with none, the animator keeps its own.
    Ref<CharacterState> defaultState;
    bool stiffBody = false;
    bool useFootIK = true;
    LayerMask footLayerMask = Physics::DefaultRayLayers;
    bool useHandIK = true;
    bool useSmartHeadIK = true;
    bool useProceduralLanding = true;
    bool autoInitializeRagdoll = true;
    float ragdollMass = 80;
    /// How long a ragdoll rests before it stands up by itself.
    float stableTimeout = 0.5f;
    Ref<AnimationClip> standFaceDown;
    Ref<AnimationClip> standFaceUp;
    float timeScaleCoefficient = 1;
    /// Runs once the model is posed.
    Callback<> overrideLateUpdate;

    CharacterAnimation characterAnimation;

    static void Describe(Type<CharacterAnimator>& type);

    // A state stays on its layer until it is reset or replaced. `time` is the transition.

    void SetState(Ref<CharacterState> state, Ref<AvatarMask> mask, float weight, float time, float speed,
                  Layer layer, const Parameters& parameters = {}) {
        characterAnimation.SetState(state, mask, weight, time, speed, layer, parameters);
    }
    void SetState(Ref<AnimatorController> controller, Ref<AvatarMask> mask, float weight, float time,
                  float speed, Layer layer, bool syncTime = false, const Parameters& parameters = {}) {
        characterAnimation.SetState(controller, mask, weight, time, speed, layer, syncTime, parameters);
    }
    void SetState(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float weight, float time, float speed,
                  Layer layer) {
        characterAnimation.SetState(clip, mask, weight, time, speed, layer);
    }
    void ResetState(float time, Layer layer) { characterAnimation.ResetState(time, layer); }
    void ChangeStateWeight(Layer layer, float weight) { characterAnimation.ChangeStateWeight(layer, weight); }
    Ref<CharacterState> GetState(Layer layer) const { return characterAnimation.GetState(layer); }

    // A gesture plays once, over everything else.

    void PlayGesture(Ref<AnimationClip> clip, float speed, Ref<AvatarMask> mask, float transitionIn,
                     float transitionOut) {
        characterAnimation.PlayGesture(clip, mask, transitionIn, transitionOut, speed);
    }
    void CrossFadeGesture(Ref<AnimationClip> clip, float speed, Ref<AvatarMask> mask, float transitionIn,
                          float transitionOut) {
        characterAnimation.CrossFadeGesture(clip, mask, transitionIn, transitionOut, speed);
    }
    void CrossFadeGesture(Ref<AnimatorController> controller, float speed, Ref<AvatarMask> mask,
                          float transitionIn, float transitionOut, const Parameters& parameters = {}) {
        characterAnimation.CrossFadeGesture(controller, mask, transitionIn, transitionOut, speed, parameters);
    }
    void StopGesture(float transitionOut) { characterAnimation.StopGesture(transitionOut); }

    void Jump(int chain);
    void Dash();
    void OnLand(float verticalSpeed);

    /// Swaps the model for a copy of a template that has an animator at its root.
    void ChangeModel(Ref<SceneObject> template_);
    void ResetControllerTopology(Ref<AnimatorController> controller);
    /// Shows or hides the model's renderers.
    void SetVisibility(bool visible);
    void SetStiffBody(bool value) { stiffBody = value; }

    // The model eases to these within the character.

    void SetRotation(Quat rotation) { characterRotation.target = ToEuler(rotation); }
    void SetRotationPitch(float degrees) { characterRotation.target.x = degrees; }
    void SetRotationYaw(float degrees) { characterRotation.target.y = degrees; }
    void SetRotationRoll(float degrees) { characterRotation.target.z = degrees; }
    Quat GetCurrentRotation() const { return FromEuler(characterRotation.current); }
    Quat GetTargetRotation() const { return FromEuler(characterRotation.target); }

    // The helpers are made each frame if missing, or on first use before that. One that is switched off, or
    // has no humanoid to work on, is none.

    Ref<CharacterHeadTrack> GetHeadTracker();
    Ref<CharacterHandIK> GetCharacterHandIK();
    Ref<CharacterAttachments> GetCharacterAttachments();
    /// The character's own object, for a model without a head.
    Ref<SceneObject> GetHeadTransform() const;
    Ref<Character> GetCharacter() const { return character; }

    void WhenLoaded() override;
    void WhenCreated() override;
    void EachFrame() override;
    void AfterFrame() override;

private:
    /// A parameter that eases towards what it is given.
    struct AnimFloat {
        float Get(float target, float smoothTime);
        void Set(float to) { *this = {to, 0}; }

        float value = 0;
        float velocity = 0;
    };

    template <class Helper>
    Ref<Helper> OnModel(Ref<Helper>& helper, bool wanted);
    void WriteParameters();

    Ref<Character> character;
    Ref<CharacterAnimatorEvents> animEvents;
    Ref<CharacterAttachments> characterAttachments;
    CharacterAnimatorRotation characterRotation;
    Ref<CharacterHeadTrack> headTrack;
    Ref<CharacterFootIK> footIK;
    Ref<CharacterHandIK> handIK;
    /// By the hash of the parameter's name.
    std::unordered_map<int, AnimFloat> paramValues;
};

}  // namespace Tessarin::Characters
