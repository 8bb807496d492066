/*
 * Adds the clip, source and mixer types to a registry, each under its class name.
 */
#include "platform/audio/Register.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"

void RegisterAudio(TypeRegistry& types) {
    types.Add<AudioClip>("AudioClip");
    types.Add<AudioSource>("AudioSource");
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioMixerGroup>("AudioMixerGroup");
    types.Add<AudioMixerSnapshot>("AudioMixerSnapshot");
}
