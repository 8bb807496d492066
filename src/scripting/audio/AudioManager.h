#pragma once

#include "scripting/audio/AudioBuffer.h"
#include "scripting/core/Singleton.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Core {

/// Plays music, sounds and voices on fixed banks of sources, under four volumes that are saved. A bank hands
/// out its sources in turn, whether or not they are still playing.
class AudioManager final : public Singleton<AudioManager>, public IGameSave {
public:
    static constexpr int MAX_MUSIC_SOURCES = 10;
    static constexpr int MAX_SOUND_SOURCES = 50;
    static constexpr int MAX_VOICE_SOURCES = 10;

    static constexpr int INDEX_VOLUME_MASTR = 0;
    static constexpr int INDEX_VOLUME_MUSIC = 1;
    static constexpr int INDEX_VOLUME_SOUND = 2;
    static constexpr int INDEX_VOLUME_VOICE = 3;

    struct Volume {
        static void Describe(Type<Volume>& type);

        float mastr = 1;
        float music = 1;
        float sound = 1;
        float voice = 1;
    };

    static void Describe(Type<AudioManager>& type);

    /// Plays a sound once, through the default sound group. None plays nothing.
    static void Play(Ref<AudioClip> clip);

    void PlayMusic(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1,
                   Ref<AudioMixerGroup> mixerGroup = {});
    void PlaySound2D(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1,
                     Ref<AudioMixerGroup> mixerGroup = {});
    void PlaySound3D(Ref<AudioClip> clip, float fadeIn, Vec3 position, float spatialBlend, float pitch,
                     float volume = 1, Ref<AudioMixerGroup> mixerGroup = {});
    void PlayVoice(Ref<AudioClip> clip, float fadeIn = 0, float volume = 1,
                   Ref<AudioMixerGroup> mixerGroup = {});

    /// Stops that very clip.
    void StopMusic(Ref<AudioClip> clip, float fadeOut = 0);
    // These stop every clip of the same name.
    void StopSound2D(Ref<AudioClip> clip, float fadeOut = 0);
    void StopSound3D(Ref<AudioClip> clip, float fadeOut = 0);
    void StopSound(Ref<AudioClip> clip, float fadeOut = 0);
    void StopVoice(Ref<AudioClip> clip, float fadeOut = 0);

    void StopAllMusic(float fadeOut = 0);
    void StopAllSounds(float fadeOut = 0);
    void StopAllVoices(float fadeOut = 0);
    void StopAllAudios(float fadeOut = 0);

    // An index that is no channel's raises an error.
    static void SetGlobalVolume(int index, float volume);
    static float GetGlobalVolume(int index);

    void SetGlobalMastrVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_MASTR, volume); }
    void SetGlobalMusicVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_MUSIC, volume); }
    void SetGlobalSoundVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_SOUND, volume); }
    void SetGlobalVoiceVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_VOICE, volume); }
    float GetGlobalMastrVolume() const { return GetGlobalVolume(INDEX_VOLUME_MASTR); }
    float GetGlobalMusicVolume() const { return GetGlobalVolume(INDEX_VOLUME_MUSIC); }
    float GetGlobalSoundVolume() const { return GetGlobalVolume(INDEX_VOLUME_SOUND); }
    float GetGlobalVoiceVolume() const { return GetGlobalVolume(INDEX_VOLUME_VOICE); }

    std::string GetUniqueName() const override { return "volume"; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override;
    void OnLoad(const AnyRecord& record) override;

    void WhenCreated() override;
    void EachFrame() override;

private:
    std::vector<AudioBuffer> MakeBank(std::string_view name, int size, int indexVolume) const;

    std::vector<AudioBuffer> musicSources;
    std::vector<AudioBuffer> sound2DSources;
    std::vector<AudioBuffer> sound3DSources;
    std::vector<AudioBuffer> voiceSources;
    // The slot of each bank used last.
    int musicIndex = 0;
    int sound2DIndex = 0;
    int sound3DIndex = 0;
    int voiceIndex = 0;
};

}  // namespace Tessarin::Core
