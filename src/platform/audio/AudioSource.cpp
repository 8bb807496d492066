/*
 * Keeps the time of every playing source by the game's frames and describes each to the device as
 * a voice. A source is on the `sounding` roster from `PlayFrom` until `Stop`, and its `playId` is
 * other than 0 for just as long. `AdvanceAll`, meant for once a frame, gathers the voices and
 * moves the sources on.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/content/Type.h"
#include "platform/core/Roster.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

/// The sources that are playing.
PerRun<Roster<AudioSource>> sounding;
PerRun<uint64_t> lastPlayId;

// Keeps the speed above 0, as OpenAL needs. `Heard` and `Advance` both use it, so the device and
// the game's own count run at one pace.
float Speed(float pitch) {
    return Clamp(pitch, 0.05f, 8.0f);
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    using S = AudioSource;
    type.Field("clip", &S::clip).Field("mixerGroup", &S::mixerGroup);
    type.Field("volume", &S::volume).Field("pitch", &S::pitch).Field("loop", &S::loop);
    type.Field("playWhenEnabled", &S::playWhenEnabled);
    type.Field("spatialBlend", &S::spatialBlend).Field("fullVolumeDistance", &S::fullVolumeDistance);
    type.Property("isPlaying", &S::IsPlaying).Property("elapsed", &S::Elapsed);
    type.Operation("Play", &S::Play).Operation("Stop", &S::Stop);
}

void AudioSource::PlayFrom(float seconds) {
    Stop();
    if (!clip || !IsRunning()) return;
    playing = clip;
    elapsed = std::max(0.0f, seconds);
    // A new id even for the same clip, so that the device starts it afresh instead of adjusting
    // the old play.
    playId = ++*lastPlayId;
    sounding->Add(this);
}

void AudioSource::Stop() {
    // Only a source with a play is on the roster, so stopping twice does no harm.
    if (std::exchange(playId, 0) != 0) sounding->Remove(this);
    playing = nullptr;
    elapsed = 0;
}

void AudioSource::WhenEnabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::AdvanceAll() {
    std::vector<AudioDevice::Voice> voices;
    // `Stop` takes sources off the roster during this walk, which the roster has to allow. Each
    // voice is taken before its source advances, so a new play is heard from its very beginning.
    // While paused, the list stays empty and the device fades everything out.
    sounding->ForEach([&](AudioSource& source) {
        if (!source.IsPlaying()) return source.Stop();
        if (AudioListener::IsPaused()) return;
        if (!Guarded(&source, [&] { voices.push_back(source.Heard()); })) return source.Stop();
        source.Advance();
    });
    AudioDevice::Play(voices);
}

AudioDevice::Voice AudioSource::Heard() const {
    const float gain = Clamp01(volume) * (mixerGroup ? mixerGroup->Gain() : 1) * AudioListener::Volume();
    AudioDevice::Voice voice{playId, clip, Elapsed(), loop, Speed(pitch), gain};
    const Ref<Camera> camera = spatialBlend > 0 ? Camera::Main() : nullptr;
    if (!camera) return voice;

    const Vec3 offset = Owner()->Position() - camera->Owner()->Position();
    const float distance = glm::length(offset);
    // At 40 with a full volume distance of 10 the factor is 0.25, or 0.625 with a blend of 0.5.
    // The test also keeps a distance of 0 out of the division.
    if (distance > std::max(fullVolumeDistance, 0.0f))
        voice.gain *= Lerp(1.0f, Clamp01(fullVolumeDistance / distance), spatialBlend);
    voice.pan =
        Clamp(glm::dot(Normalized(offset), camera->Owner()->Right()), -1.0f, 1.0f) * Clamp01(spatialBlend);
    return voice;
}

void AudioSource::Advance() {
    const float length = clip->Length();
    elapsed += Time::FrameLength * Speed(pitch);
    if (elapsed < length) return;
    if (!loop || length <= 0) return Stop();
    // Keeps the overshoot, so the loop does not drift: 2.05 in a clip of 2 seconds becomes 0.05.
    elapsed = std::fmod(elapsed, length);
}
