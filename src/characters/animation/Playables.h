#pragma once

#include "characters/animation/CharacterState.h"
#include "platform/animation/Playable.h"

namespace Tessarin::Characters {

/// A clip or a controller that is laid over a character's base controller.
class PlayableBase {
public:
    PlayableBase(std::shared_ptr<Playable> playable, Ref<AvatarMask> mask, float fadeIn, float fadeOut,
                 float speed);

    /// As the mixer is to play it now.
    const LayerMixer::Input& Input() const { return input; }

protected:
    LayerMixer::Input input;
    float fadeIn;
    float fadeOut;
};

/// Plays once, fading in and out.
class PlayableGesture : public PlayableBase {
public:
    /// A value for a parameter of a controller.
    struct Parameter {
        std::string id;
        float value = 0;
    };

    PlayableGesture(std::shared_ptr<Playable> playable, float length, Ref<AvatarMask> mask, float fadeIn,
                    float fadeOut, float speed);

    /// If it would end sooner, it freezes for that long.
    void Stretch(float seconds);
    void Stop(float fade);
    /// True once it is finished.
    bool Update();

private:
    float endFreezeTime = -100;
    /// Its weight when it was stopped.
    std::optional<float> stopWeight;
};

/// Plays on one of the character's layers until it is stopped or replaced.
class PlayableState : public PlayableBase {
public:
    PlayableState(std::shared_ptr<Playable> playable, int layer, Ref<AvatarMask> mask, float weight,
                  float fadeIn, float speed, Ref<CharacterState> asset = {});

    /// It holds its pose for `seconds` while another fades in over it, then fades out as fast.
    void GiveWay(float seconds);
    void Stop(float fade);
    void SetWeight(float value);
    /// It has been stopped, or has given way.
    bool IsLeaving() const { return isDisposing || holdLeft; }
    /// True once it is finished.
    bool Update();

    int layer;
    /// None for a bare clip or controller.
    Ref<CharacterState> asset;

private:
    float weight;
    bool isDisposing = false;
    std::optional<float> holdLeft;
};

}  // namespace Tessarin::Characters
