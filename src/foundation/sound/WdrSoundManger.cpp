/*
 * Finds clips by name in a dictionary built from the listed sounds when the object is created, and
 * plays them on a given source. Single sounds share the source beside this component, while each
 * loop borrows one from the pool and remembers it under its name. Stopping a loop switches its
 * source off but keeps the name's entry, so that playing it again can reuse the source.
 */
#include "foundation/sound/WdrSoundManger.h"

#include "platform/content/Type.h"

namespace Wendrel {

void Audio::Describe(Type<Audio>& type) {
    type.Field("audioName", &Audio::audioName).Field("clip", &Audio::clip);
}

void WdrSoundManger::Describe(Type<WdrSoundManger>& type) {
    using M = WdrSoundManger;
    using Name = const std::string&;
    type.Field("audios", &M::audios);
    type.Operation("PlaySoundOnAudioSource", &M::PlaySoundOnAudioSource)
        .Operation("PlaySound", &M::PlaySound);
    // The overloaded members need a lambda that picks one of them.
    type.Operation("playSound", [](M& self, int index) { self.playSound(index); });
    type.Operation("PlayLoopSound",
                   [](M& self, Name name, float volume) { self.PlayLoopSound(name, volume); });
    type.Operation("StopLoopSound", [](M& self, Name name) { self.StopLoopSound(name); });
}

void WdrSoundManger::WhenCreated() {
    objectPooler = ObjectPooler::Instance();
    audioSource = Owner()->Get<AudioSource>();
    for (const auto& [name, clip] : audios) {
        // A second sound of the same name would never be found, so it is refused here.
        if (!soundDictionary.emplace(name, clip).second) throw Error("two sounds are named \"{}\"", name);
    }
}

void WdrSoundManger::PlaySoundOnAudioSource(const std::string& clipName, Ref<AudioSource> source,
                                            float volume) {
    const auto found = soundDictionary.find(clipName);
    if (found == soundDictionary.end()) return Log::Error("audio clip does not exist");
    source->volume = volume;
    source->clip = found->second;
    source->Play();
}

void WdrSoundManger::playSound(int index) {
    if (index < 0 || index >= std::ssize(audios)) throw Error("there is no sound number {}", index);
    audioSource->clip = audios[index].clip;
    audioSource->Play();
}

void WdrSoundManger::PlayLoopSound(const std::string& audioName, float volume) {
    // A name that is new gets an empty entry here, which stays if the pool has nothing to give.
    Ref<AudioSource> source = loopAudioSourceDictionary[audioName];
    if (!source) {
        const Ref<SceneObject> pooled = objectPooler->GetPooledObject(ObjectPoolItems::LoopAudioSource);
        if (!pooled) return;
        source = pooled->Get<AudioSource>();
        // A stopped loop's source is back in the pool: that loop must not go on to control this one.
        std::erase_if(loopAudioSourceDictionary, [&](const auto& entry) { return entry.second == source; });
        // This must follow the removal above, which would otherwise take out the new entry too.
        loopAudioSourceDictionary[audioName] = source;
    }
    // A source that StopLoopSound switched off has to be active again before it plays.
    source->Owner()->SetActive(true);
    source->loop = true;
    PlaySoundOnAudioSource(audioName, source, volume);
}

void WdrSoundManger::StopLoopSound(const std::string& audioName) {
    const auto found = loopAudioSourceDictionary.find(audioName);
    // The entry may exist without a source, when the pool had none to lend.
    if (found == loopAudioSourceDictionary.end() || !found->second) return;
    found->second->Stop();
    found->second->Owner()->SetActive(false);
}

}  // namespace Wendrel
