/*
 * Pairs one audio source with the volume channel it plays under and the state of its fade.
 * `AudioManager` builds these in banks, starts and stops them, and calls `Update` on each one
 * every frame.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Maths.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// One of the `AudioManager`'s sources, with its fade.
class AudioBuffer {
public:
    AudioBuffer(Ref<AudioSource> audio, int indexVolume) : audio(audio), indexVolume(indexVolume) {}

    void Play(Ref<AudioClip> clip, float fadeDuration, float volume, Ref<AudioMixerGroup> mixerGroup);
    void Stop(float fadeDuration);
    void Update();

    Ref<AudioClip> GetAudioClip() const { return audio->clip; }
    void SetPosition(Vec3 position);
    void SetPitch(float pitch) { audio->pitch = pitch; }
    void SetSpatialBlend(float blend);

private:
    void ApplyVolume();
    void Clear();

    Ref<AudioSource> audio;
    // `MakeBank` passes 1, 2 or 3 here, for music, sound or voice, and never the 0 of `mastr`.
    int indexVolume;
    float clipVolume = 1;
    float smoothTime = 1;
    float opacityValue = 1;
    float opacityTarget = 1;
    float opacityVelocity = 0;
};

}  // namespace Tessarin::Core
