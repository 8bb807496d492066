#pragma once

#include "characters/animation/CharacterState.h"
#include "platform/animation/ControllerPlayable.h"
#include "platform/animation/Playable.h"

namespace Tessarin::Characters {

/// A clip or a controller that is laid over a character's base controller. Its mixer has two inputs: what
/// lies below it, at full weight, and its own playable at its blend, within its mask.
class PlayableBase {
public:
    PlayableBase(std::shared_ptr<Playable> playable, Ref<AvatarMask> mask, float fadeIn, float fadeOut,
                 float speed);
    virtual ~PlayableBase() = default;

    virtual void Stop(float fade) = 0;
    /// True once it is finished.
    virtual bool Update() = 0;

    /// Lays it over `below`, and gives the mixer to lay the next one over.
    std::shared_ptr<Playable> ConnectOver(std::shared_ptr<Playable> below);
    /// Its own playable as the mixer plays it now.
    const LayerMixer::Input& Input() const { return mixer->inputs[1]; }

    float fadeIn;
    float fadeOut;
    float speed;
    float weight = 0;
    Ref<AvatarMask> avatarMask;

protected:
    LayerMixer::Input& Own() { return mixer->inputs[1]; }

    std::shared_ptr<LayerMixer> mixer = std::make_shared<LayerMixer>();
};

/// Plays once, fading in and out.
class PlayableGesture : public PlayableBase {
public:
    /// A value for a parameter of a controller.
    struct Parameter {
        std::string id;
        float value = 0;
    };

    /// If it would end sooner, it freezes for that long.
    void Stretch(float seconds);
    void Stop(float fade) override;
    bool Update() override;

protected:
    PlayableGesture(std::shared_ptr<Playable> playable, float length, Ref<AvatarMask> mask, float fadeIn,
                    float fadeOut, float speed);

private:
    /// How far it had faded in, and its weight, when it was stopped.
    struct Stopped {
        float fadedIn;
        float weight;
    };

    float endFreezeTime = -100;
    std::optional<Stopped> stopped;
};

class PlayableGestureClip final : public PlayableGesture {
public:
    PlayableGestureClip(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn, float fadeOut,
                        float speed);
};

/// Lasts as long as the controller's longest clip.
class PlayableGestureRTC final : public PlayableGesture {
public:
    PlayableGestureRTC(Ref<AnimatorController> controller, const std::vector<Parameter>& parameters,
                       Ref<AvatarMask> mask, float fadeIn, float fadeOut, float speed);
};

/// Plays on one of the character's layers until it is stopped or replaced.
class PlayableState : public PlayableBase {
public:
    /// It holds its pose for `seconds` while another fades in over it, then fades out as fast.
    void GiveWay(float seconds);
    void Stop(float fade) override;
    void SetWeight(float value);
    /// It has been stopped, or has given way.
    bool IsLeaving() const { return isDisposing || holdLeft; }
    bool Update() override;
    /// It is taken off its layer.
    virtual void OnExitState() {}

    int layer;
    /// Only for a clip.
    Ref<AnimationClip> animationClip;
    /// Only for a state asset.
    Ref<CharacterState> characterState;

protected:
    PlayableState(std::shared_ptr<Playable> playable, int layer, Ref<AvatarMask> mask, float weight,
                  float fadeIn, float speed);

private:
    bool isDisposing = false;
    float currentWeight = 0;
    std::optional<float> holdLeft;
};

class PlayableStateClip final : public PlayableState {
public:
    PlayableStateClip(Ref<AnimationClip> clip, int layer, Ref<AvatarMask> mask, float weight, float fadeIn,
                      float speed);
};

class PlayableStateRTC final : public PlayableState {
public:
    /// With `normalizedTime` it starts that far into its first state.
    PlayableStateRTC(Ref<AnimatorController> controller,
                     const std::vector<PlayableGesture::Parameter>& parameters, int layer,
                     Ref<AvatarMask> mask, float weight, float fadeIn, float speed,
                     std::optional<float> normalizedTime = {});
};

/// Plays a state asset's controller, with the asset's gestures on the way in and out.
class PlayableStateCharacter final : public PlayableState {
public:
    PlayableStateCharacter(CharacterAnimation& animation, Ref<CharacterState> state,
                           const std::vector<PlayableGesture::Parameter>& parameters, int layer,
                           Ref<AvatarMask> mask, float weight, float fadeIn, float speed);

    /// Once it is on its layer.
    void StartState() const { characterState->StartState(characterAnimation); }
    void OnExitState() override { characterState->ExitState(characterAnimation); }

private:
    CharacterAnimation& characterAnimation;
};

}  // namespace Tessarin::Characters
