/*
 * Plays one clip at a time on an audio source and fades it in and out. Play and Stop choose the
 * opacity to reach; Update, which has to run each frame, moves towards it, applies the global
 * volumes as they are then, and releases the clip once a fade out has gone quiet.
 */
#include "scripting/audio/AudioBuffer.h"

#include "platform/core/Time.h"
#include "scripting/audio/AudioManager.h"

namespace Tessarin::Core {
namespace {

constexpr float ShortestFade = 0.001f;
/// A smoothed fade only ever nears 0; this is 80 decibels down.
constexpr float Inaudible = 0.0001f;

}  // namespace

void AudioBuffer::Play(Ref<AudioClip> clip, float fadeDuration, float volume,
                       Ref<AudioMixerGroup> mixerGroup) {
    clipVolume = volume;
    smoothTime = fadeDuration;
    // A fade of 0.001 seconds or less is no fade: the clip starts at full opacity.
    opacityValue = fadeDuration > ShortestFade ? 0 : 1;
    opacityTarget = 1;
    opacityVelocity = 0;
    audio->clip = clip;
    audio->mixerGroup = mixerGroup;
    // Now, or its first frame would be heard at the volume of the clip before.
    ApplyVolume();
    audio->Play();
}

void AudioBuffer::Stop(float fadeDuration) {
    smoothTime = fadeDuration;
    // The current opacity is left alone, so a fade in stopped at 0.4 fades out from 0.4.
    opacityTarget = 0;
    opacityVelocity = 0;
    if (fadeDuration <= ShortestFade) Clear();
}

void AudioBuffer::Update() {
    if (!audio->IsPlaying()) return;
    opacityValue = SmoothDamp(opacityValue, opacityTarget, opacityVelocity, smoothTime, Time::Delta());
    ApplyVolume();
    // Only a target of 0 can bring the sum below the limit. With a target of 1 it is at least 1,
    // so the silent start of a fade in is not taken for an end.
    if (opacityTarget + opacityValue < Inaudible) Clear();
}

void AudioBuffer::SetPosition(Vec3 position) {
    audio->Owner()->SetPosition(position);
}

void AudioBuffer::SetSpatialBlend(float blend) {
    audio->spatialBlend = Approximately(blend, 0) ? 0 : blend;
}

void AudioBuffer::ApplyVolume() {
    audio->volume = opacityValue * clipVolume * AudioManager::GetGlobalVolume(indexVolume) *
                    AudioManager::GetGlobalVolume(AudioManager::INDEX_VOLUME_MASTR);
}

void AudioBuffer::Clear() {
    audio->Stop();
    audio->clip = nullptr;
}

}  // namespace Tessarin::Core
