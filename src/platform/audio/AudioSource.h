#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

/// Plays one clip at a time, until it is disabled. Its place in the clip follows the game's frames, whatever
/// the time scale, so it behaves the same with a sound device and without.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning. Without a clip, or while disabled, nothing plays.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    void Stop();
    /// Putting another clip in `clip` stops it too.
    bool IsPlaying() const { return playing && playing == clip; }
    /// Seconds into the clip.
    float Elapsed() const { return static_cast<float>(elapsed); }

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }

    /// Moves every source on by a frame, and tells the device what is to be heard.
    static void AdvanceAll();

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    /// Its speed: 2 is an octave up, and half as long.
    float pitch = 1;
    bool loop = false;
    bool playWhenEnabled = false;
    /// From 0, the same everywhere, to 1, heard from its object's side and fainter from afar.
    float spatialBlend = 0;
    /// Beyond this distance a spatial sound halves with each doubling.
    float fullVolumeDistance = 10;

private:
    AudioDevice::Voice Heard() const;
    void Advance();

    Ref<AudioClip> playing;
    double elapsed = 0;
    /// Tells this play from every other of the run.
    uint64_t playId = 0;
};
