/*
 * Plays clips on four banks of sources and keeps the volumes that the save system stores.
 * `WhenCreated` fills the banks before joining the saves; after that each play call takes the next
 * slot of its bank, a stop call goes through the whole bank, and `EachFrame` updates every buffer.
 * The volumes sit outside the instance in `GLOBAL_VOLUMES`, which the static accessors and the
 * save methods share.
 */
#include "scripting/audio/AudioManager.h"

#include "scripting/core/DatabaseGeneral.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Core {
namespace {

PerRun<AudioManager::Volume> GLOBAL_VOLUMES;

float& ChannelVolume(int index) {
    using Volume = AudioManager::Volume;
    // The order must match the `INDEX_VOLUME_` constants, since the index picks the member: 2
    // gives `sound`. Swapping two entries would silently cross two channels.
    constexpr std::array Channels = {&Volume::mastr, &Volume::music, &Volume::sound, &Volume::voice};
    if (index < 0 || index >= std::ssize(Channels)) throw Error("There is no volume channel {}", index);
    return (*GLOBAL_VOLUMES).*Channels[index];
}

AudioBuffer& Next(std::vector<AudioBuffer>& bank, int& index) {
    // Banks stay empty until `WhenCreated` has run. The check also keeps the modulo below from
    // dividing by zero.
    if (bank.empty()) throw Error("The AudioManager must come before whatever plays as its scene is made");
    // The index moves before use, so a new bank of ten hands out slot 1 first, then 2 up to 9,
    // then (9 + 1) % 10 = 0. The eleventh play takes slot 1 again.
    index = (index + 1) % static_cast<int>(bank.size());
    return bank[index];
}

void StopNamesakes(std::vector<AudioBuffer>& bank, Ref<AudioClip> clip, float fadeOut) {
    // Without this, a clip of none would equal the empty clip of each buffer that holds nothing.
    if (!clip) return;
    // A clip that is written in place has no name, and so no namesakes.
    const std::string name = clip->AssetName();
    for (AudioBuffer& buffer : bank) {
        const Ref<AudioClip> held = buffer.GetAudioClip();
        // The same name is enough, so another asset sharing it stops too; a nameless clip matches
        // only by identity.
        if (held == clip || (held && !name.empty() && held->AssetName() == name)) buffer.Stop(fadeOut);
    }
}

void StopAll(std::vector<AudioBuffer>& bank, float fadeOut) {
    for (AudioBuffer& buffer : bank) buffer.Stop(fadeOut);
}

}  // namespace

// `GetSaveDataType` hands out this description, so these names belong to the saved record.
void AudioManager::Volume::Describe(Type<Volume>& type) {
    type.Field("mastr", &Volume::mastr).Field("music", &Volume::music);
    type.Field("sound", &Volume::sound).Field("voice", &Volume::voice);
}

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Static("Play", &AudioManager::Play);
    type.Static("SetGlobalVolume", &SetGlobalVolume).Static("GetGlobalVolume", &GetGlobalVolume);
    type.Operation("StopAllMusic", &AudioManager::StopAllMusic)
        .Operation("StopAllSounds", &AudioManager::StopAllSounds);
    type.Operation("StopAllVoices", &AudioManager::StopAllVoices)
        .Operation("StopAllAudios", &AudioManager::StopAllAudios);
}

void AudioManager::WhenCreated() {
    musicSources = MakeBank("music", MAX_MUSIC_SOURCES, INDEX_VOLUME_MUSIC);
    sound2DSources = MakeBank("sound2D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
    sound3DSources = MakeBank("sound3D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
    voiceSources = MakeBank("voice", MAX_VOICE_SOURCES, INDEX_VOLUME_VOICE);
    SaveLoadManager::Join(this);
}

std::vector<AudioBuffer> AudioManager::MakeBank(std::string_view name, int size, int indexVolume) const {
    std::vector<AudioBuffer> bank;
    for (int slot = 0; slot < size; ++slot) {
        const auto source = SceneObject::Make(fmt::format("{}_{}", name, slot), Owner())->Add<AudioSource>();
        // Only music sources loop; sounds and voices run through their clip once.
        source->loop = indexVolume == INDEX_VOLUME_MUSIC;
        bank.emplace_back(source, indexVolume);
    }
    return bank;
}

void AudioManager::EachFrame() {
    for (auto* bank : {&musicSources, &sound2DSources, &sound3DSources, &voiceSources}) {
        for (AudioBuffer& buffer : *bank) buffer.Update();
    }
}

void AudioManager::Play(Ref<AudioClip> clip) {
    // `Instance` is none while the application quits, so a late sound is dropped. The clip is
    // tested first, so a clip of none does not bring the manager into being.
    if (clip && Instance()) Instance()->PlaySound2D(clip, 0, 1, DatabaseGeneral::Load()->soundAudioMixer);
}

void AudioManager::PlayMusic(Ref<AudioClip> clip, float fadeIn, float volume,
                             Ref<AudioMixerGroup> mixerGroup) {
    Next(musicSources, musicIndex).Play(clip, fadeIn, volume, mixerGroup);
}

void AudioManager::PlaySound2D(Ref<AudioClip> clip, float fadeIn, float volume,
                               Ref<AudioMixerGroup> mixerGroup) {
    Next(sound2DSources, sound2DIndex).Play(clip, fadeIn, volume, mixerGroup);
}

void AudioManager::PlaySound3D(Ref<AudioClip> clip, float fadeIn, Vec3 position, float spatialBlend,
                               float pitch, float volume, Ref<AudioMixerGroup> mixerGroup) {
    AudioBuffer& buffer = Next(sound3DSources, sound3DIndex);
    // Slots are reused, so all three are set on each play; a pitch left out would carry over from
    // the sound that had the slot before.
    buffer.SetSpatialBlend(spatialBlend);
    buffer.SetPitch(pitch);
    buffer.SetPosition(position);
    buffer.Play(clip, fadeIn, volume, mixerGroup);
}

void AudioManager::PlayVoice(Ref<AudioClip> clip, float fadeIn, float volume,
                             Ref<AudioMixerGroup> mixerGroup) {
    Next(voiceSources, voiceIndex).Play(clip, fadeIn, volume, mixerGroup);
}

void AudioManager::StopMusic(Ref<AudioClip> clip, float fadeOut) {
    for (AudioBuffer& buffer : musicSources) {
        if (buffer.GetAudioClip() == clip) buffer.Stop(fadeOut);
    }
}

void AudioManager::StopSound2D(Ref<AudioClip> clip, float fadeOut) {
    StopNamesakes(sound2DSources, clip, fadeOut);
}

void AudioManager::StopSound3D(Ref<AudioClip> clip, float fadeOut) {
    StopNamesakes(sound3DSources, clip, fadeOut);
}

void AudioManager::StopVoice(Ref<AudioClip> clip, float fadeOut) {
    StopNamesakes(voiceSources, clip, fadeOut);
}

void AudioManager::StopSound(Ref<AudioClip> clip, float fadeOut) {
    StopSound2D(clip, fadeOut);
    StopSound3D(clip, fadeOut);
}

void AudioManager::StopAllMusic(float fadeOut) {
    StopAll(musicSources, fadeOut);
}

void AudioManager::StopAllSounds(float fadeOut) {
    StopAll(sound2DSources, fadeOut);
    StopAll(sound3DSources, fadeOut);
}

void AudioManager::StopAllVoices(float fadeOut) {
    StopAll(voiceSources, fadeOut);
}

void AudioManager::StopAllAudios(float fadeOut) {
    StopAllMusic(fadeOut);
    StopAllSounds(fadeOut);
    StopAllVoices(fadeOut);
}

void AudioManager::SetGlobalVolume(int index, float volume) {
    // Made first, as on joining the saves it may load other volumes.
    Instance();
    ChannelVolume(index) = volume;
}

// Reads without making the manager, so before any load or change it gives the default of 1.
float AudioManager::GetGlobalVolume(int index) {
    return ChannelVolume(index);
}

const TypeInfo& AudioManager::GetSaveDataType() const {
    return TypeOf<Volume>();
}

AnyRecord AudioManager::GetSaveData() {
    return AnyRecord::Of(*GLOBAL_VOLUMES);
}

void AudioManager::ResetData() {
    *GLOBAL_VOLUMES = {};
}

void AudioManager::OnLoad(const AnyRecord& record) {
    // A record of another type yields nothing here, and the current volumes stay.
    if (const auto stored = record.As<Volume>()) *GLOBAL_VOLUMES = *stored;
}

}  // namespace Tessarin::Core
