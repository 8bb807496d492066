/*
 * Keeps one volume and one pause flag for the run. `AudioSource` reads both each frame, so a
 * change reaches sounds that are already playing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Maths.h"
#include "platform/core/PerRun.h"

namespace {

struct Listener {
    float volume = 1;
    bool paused = false;
};
PerRun<Listener> listener;

}  // namespace

float AudioListener::Volume() {
    return listener->volume;
}

void AudioListener::SetVolume(float volume) {
    listener->volume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return listener->paused;
}

void AudioListener::SetPaused(bool paused) {
    listener->paused = paused;
}
