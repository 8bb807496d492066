#pragma once

#include <map>

#include "foundation/kit/ObjectPooler.h"
#include "platform/audio/AudioSource.h"

namespace Wendrel {

DESCRIBED_ENUM(AudioClips, Jump, Land, Dead, UI, ChangeColor, MusicGamePlay);

struct Audio {
    static void Describe(Type<Audio>& type);

    std::string audioName;
    Ref<AudioClip> clip;
};

/// Plays clips by name on the audio source beside it, and loops on sources from the pool "LoopAudioSource".
class WdrSoundManger : public Component {
public:
    std::vector<Audio> audios;

    static void Describe(Type<WdrSoundManger>& type);

    void PlaySoundOnAudioSource(const std::string& clipName, Ref<AudioSource> source, float volume);
    void PlaySound(const std::string& clipName) { PlaySoundOnAudioSource(clipName, audioSource, 1); }
    void playSound(AudioClips clip) { PlaySound(EnumName(clip)); }
    /// At the volume that the source has.
    void playSound(int index);

    /// A name keeps its source, even when stopped, unless another loop takes that from the pool.
    void PlayLoopSound(const std::string& audioName, float volume);
    void PlayLoopSound(AudioClips clip, float volume) { PlayLoopSound(EnumName(clip), volume); }
    void StopLoopSound(const std::string& audioName);
    void StopLoopSound(AudioClips clip) { StopLoopSound(EnumName(clip)); }

    void WhenCreated() override;

private:
    Ref<AudioSource> audioSource;
    Ref<ObjectPooler> objectPooler;
    std::map<std::string, Ref<AudioClip>> soundDictionary;
    std::map<std::string, Ref<AudioSource>> loopAudioSourceDictionary;
};

}  // namespace Wendrel
