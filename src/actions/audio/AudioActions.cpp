/*
 * Gives scene content its audio actions: playing and stopping clips, setting volumes, pausing, and
 * driving mixers. Content fills an action's fields under the names listed in Describe, and Run
 * then hands them on in a single call to the audio manager, the listener or a mixer asset. Run
 * never writes to the action's own fields, so an action can be run again with the same settings.
 * Properties such as NumberProperty are worked out against the target object at each run, while
 * plain floats go over as stored. The play actions share their clip, fade, volume and mixer choice
 * through two base templates.
 */
#include "actions/Families.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/audio/AudioManager.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

/// An action on one clip. Content may write just the clip's path.
class ClipAction : public InstantAction {
public:
    Ref<AudioClip> audioClip;

protected:
    // T is the concrete action, not ClipAction, so the short form below fills the very type that
    // content names. Each leaf must call this from its own Describe, or it loses both the field
    // and the short form.
    template <class T>
    static void DescribeClip(Type<T>& type) {
        type.Field("audioClip", &ClipAction::audioClip);
        // A scalar node is read as the clip and reported as handled. Any other node returns false
        // with the action untouched. In the short form the other fields keep their initial values,
        // so a bare path for ActionPlayMusic means fadeIn 1, volume 1 and the default music mixer.
        type.ShortForm([](T& action, const Node& node, Reader& reader) {
            if (node.IsScalar()) reader.Read(action.audioClip, node);
            return node.IsScalar();
        });
    }
};

DESCRIBED_ENUM(MusicMixerType, None, Custom, DefaultMusicMixer);
DESCRIBED_ENUM(SoundMixerType, None, Custom, DefaultSoundMixer);

// MixerType must have the enumerators None and Custom, because ChosenGroup names them; any further
// value stands for the default group. Default is the choice used when content leaves audioMixer
// out.
template <class MixerType, MixerType Default>
class PlayAction : public ClipAction {
public:
    using AudioMixerType = MixerType;

    AudioMixerType audioMixer = Default;
    // Read only when audioMixer is Custom; with any other choice it has no effect.
    Ref<AudioMixerGroup> mixerGroup;
    float fadeIn = 0;
    float volume = 1;

protected:
    template <class T>
    static void DescribePlay(Type<T>& type) {
        DescribeClip(type);
        type.Field("audioMixer", &PlayAction::audioMixer).Field("mixerGroup", &PlayAction::mixerGroup);
        type.Field("fadeIn", &PlayAction::fadeIn).Field("volume", &PlayAction::volume);
    }

    // None gives an empty group even if mixerGroup is set, and Custom gives mixerGroup as it is,
    // empty or not. The caller supplies the default because music and sound take theirs from
    // different database fields.
    Ref<AudioMixerGroup> ChosenGroup(Ref<AudioMixerGroup> defaultGroup) const {
        if (audioMixer == AudioMixerType::None) return {};
        return audioMixer == AudioMixerType::Custom ? mixerGroup : defaultGroup;
    }
};

using PlaySoundAction = PlayAction<SoundMixerType, SoundMixerType::DefaultSoundMixer>;

class ActionPlayMusic final : public PlayAction<MusicMixerType, MusicMixerType::DefaultMusicMixer> {
public:
    // Music fades in over 1 where the base has 0. It is assigned in the constructor body because a
    // derived class cannot initialise a base's member in its initialiser list.
    ActionPlayMusic() { fadeIn = 1; }

    static void Describe(Type<ActionPlayMusic>& type) { DescribePlay(type); }

    void Run(Ref<SceneObject>) override {
        AudioManager::Instance()->PlayMusic(audioClip, fadeIn, volume,
                                            ChosenGroup(DatabaseGeneral::Load()->musicAudioMixer));
    }
};

class ActionPlaySound final : public PlaySoundAction {
public:
    static void Describe(Type<ActionPlaySound>& type) { DescribePlay(type); }

    void Run(Ref<SceneObject>) override {
        AudioManager::Instance()->PlaySound2D(audioClip, fadeIn, volume,
                                              ChosenGroup(DatabaseGeneral::Load()->soundAudioMixer));
    }
};

class ActionPlaySound3D final : public PlaySoundAction {
public:
    float spatialBlend = 0.85f;
    NumberProperty pitch{1};
    TargetPosition position{TargetPosition::Target::Player};

    static void Describe(Type<ActionPlaySound3D>& type) {
        DescribePlay(type);
        type.Field("spatialBlend", &ActionPlaySound3D::spatialBlend)
            .Field("pitch", &ActionPlaySound3D::pitch);
        type.Field("position", &ActionPlaySound3D::position);
    }

    // Position and pitch are resolved against the target when the action runs, so the manager
    // receives the place as it is at that moment. The volume and spatial blend are the stored
    // numbers.
    void Run(Ref<SceneObject> target) override {
        AudioManager::Instance()->PlaySound3D(audioClip, fadeIn, position.GetPosition(target), spatialBlend,
                                              pitch.GetValue(target), volume,
                                              ChosenGroup(DatabaseGeneral::Load()->soundAudioMixer));
    }
};

class ActionStopMusic final : public InstantAction {
public:
    NESTED_ENUM(MusicType, AllMusic, AudioClip);

    MusicType type = MusicType::AllMusic;
    // Used only when type is AudioClip.
    Ref<AudioClip> audioClip;
    float fadeOut = 0;

    static void Describe(Type<ActionStopMusic>& described) {
        described.Field("type", &ActionStopMusic::type).Field("audioClip", &ActionStopMusic::audioClip);
        described.Field("fadeOut", &ActionStopMusic::fadeOut);
    }

    // AllMusic returns before the clip is looked at, so a clip left in the content does not narrow
    // the stop. The same fadeOut serves both branches.
    void Run(Ref<SceneObject>) override {
        if (type == MusicType::AllMusic) return AudioManager::Instance()->StopAllMusic(fadeOut);
        AudioManager::Instance()->StopMusic(audioClip, fadeOut);
    }
};

class ActionStopSound final : public ClipAction {
public:
    float fadeOut = 0;

    static void Describe(Type<ActionStopSound>& type) {
        DescribeClip(type);
        type.Field("fadeOut", &ActionStopSound::fadeOut);
    }

    void Run(Ref<SceneObject>) override { AudioManager::Instance()->StopSound(audioClip, fadeOut); }
};

class ActionVolume final : public InstantAction {
public:
    /// The values are the manager's channels.
    NESTED_ENUM(VolumeType, Master, Music, Sound, Voice);

    VolumeType type = VolumeType::Music;
    // A property rather than a float, so the level can be resolved against the target at each run.
    NumberProperty volume{1};

    static void Describe(Type<ActionVolume>& described) {
        described.Field("type", &ActionVolume::type).Field("volume", &ActionVolume::volume);
    }

    void Run(Ref<SceneObject> target) override {
        // The enumerator crosses over as a plain int, so reordering VolumeType or inserting a
        // value in the middle would send the volume to another channel.
        AudioManager::SetGlobalVolume(static_cast<int>(type), volume.GetValue(target));
    }
};

class ActionAudioPause final : public InstantAction {
public:
    // One action serves both ways: true pauses the listener and false lets it go on.
    BoolProperty pause{true};

    static void Describe(Type<ActionAudioPause>& type) { type.Field("pause", &ActionAudioPause::pause); }

    void Run(Ref<SceneObject> target) override { AudioListener::SetPaused(pause.GetValue(target)); }
};

class ActionAudioListenerVolume final : public InstantAction {
public:
    // Starts at 0, so an action with no volume written sets the listener to 0. This goes to the
    // listener itself, apart from the manager's channels that ActionVolume sets.
    float volume = 0;

    static void Describe(Type<ActionAudioListenerVolume>& type) {
        type.Field("volume", &ActionAudioListenerVolume::volume);
    }

    void Run(Ref<SceneObject>) override { AudioListener::SetVolume(volume); }
};

class ActionAudioMixerParameter final : public InstantAction {
public:
    Ref<AudioMixer> audioMixer;
    std::string parameter = "MyParameter";
    NumberProperty value{1};

    static void Describe(Type<ActionAudioMixerParameter>& type) {
        using A = ActionAudioMixerParameter;
        type.Field("audioMixer", &A::audioMixer).Field("parameter", &A::parameter).Field("value", &A::value);
    }

    void Run(Ref<SceneObject> target) override {
        // Without a mixer nothing happens, and the value is not even resolved.
        if (audioMixer) audioMixer->SetFloat(parameter, value.GetValue(target));
    }
};

class ActionAudioSnapshot final : public InstantAction {
public:
    Ref<AudioMixerSnapshot> snapshot;
    // Passed to the snapshot as the length of its transition; it plays no part when no snapshot is
    // set.
    float duration = 0.5f;

    static void Describe(Type<ActionAudioSnapshot>& type) {
        type.Field("snapshot", &ActionAudioSnapshot::snapshot)
            .Field("duration", &ActionAudioSnapshot::duration);
    }

    void Run(Ref<SceneObject>) override {
        if (snapshot) snapshot->TransitionTo(duration);
    }
};

}  // namespace

// The strings are the type names that content refers to, so changing one breaks content that uses
// it. All are registered against IAction, since ClipAction and PlayAction have no Describe of
// their own: their fields arrive through DescribeClip and DescribePlay.
void RegisterAudioActions(TypeRegistry& types) {
    types.Add<ActionPlayMusic, IAction>("ActionPlayMusic");
    types.Add<ActionPlaySound, IAction>("ActionPlaySound");
    types.Add<ActionPlaySound3D, IAction>("ActionPlaySound3D");
    types.Add<ActionStopMusic, IAction>("ActionStopMusic");
    types.Add<ActionStopSound, IAction>("ActionStopSound");
    types.Add<ActionVolume, IAction>("ActionVolume");
    types.Add<ActionAudioPause, IAction>("ActionAudioPause");
    types.Add<ActionAudioListenerVolume, IAction>("ActionAudioListenerVolume");
    types.Add<ActionAudioMixerParameter, IAction>("ActionAudioMixerParameter");
    types.Add<ActionAudioSnapshot, IAction>("ActionAudioSnapshot");
}

}  // namespace Tessarin::Core
