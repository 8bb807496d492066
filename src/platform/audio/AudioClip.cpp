/*
 * Describes a clip's recipe as fields, and its length as a property worked out on request.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/Type.h"

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("layers", &AudioClip::layers).Field("loudness", &AudioClip::loudness);
    type.Field("loopLength", &AudioClip::loopLength);
    type.Property("length", [](AudioClip& clip) { return clip.Length(); });
}
