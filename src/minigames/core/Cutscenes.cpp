/*
 * Defines three helpers that sit beside a timeline director. One binds its camera tracks to the
 * main camera at the start, one runs an action list when it stops, and one fills its audio tracks
 * with random sounds at each enabling. Apart from the director they share nothing. The last two
 * find missing references in `WhenLoaded`, and need them by the time they are enabled.
 */
#include "minigames/core/Cutscenes.h"

#include "platform/cameras/CameraBrain.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Random.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/CameraTrack.h"
#include "platform/timeline/TimelineDirector.h"
#include "scripting/lists/Actions.h"

namespace {

using Tessarin::Core::Actions;

/// Binds its director's camera tracks to the main camera, which a template cannot refer to.
class CutsceneCameraRigAutoBinding final : public Component {
public:
    Ref<TimelineDirector> _playableDirector;

    static void Describe(Type<CutsceneCameraRigAutoBinding>& type) {
        type.Field("_playableDirector", &CutsceneCameraRigAutoBinding::_playableDirector);
    }

    void WhenStarted() override {
        // The director is taken from the component's own object, whatever the field held before.
        _playableDirector = Owner()->Get<TimelineDirector>();
        const Ref<CameraBrain> brain = CameraBrain::Main();
        // Without a main camera the tracks keep the bindings that they have.
        if (!brain || !_playableDirector) return;
        for (const Ref<TimelineTrack> track : _playableDirector->tracks) {
            // Tracks are matched by name and not by type, so a camera track that was given another
            // name keeps its own binding.
            if (!track || track->name != CameraTrack::DefaultName) continue;
            track->binding = brain;
            Log::Info("The cutscene {} directs the main camera", Owner()->name);
        }
    }
};

/// Runs an action list when a cutscene stops.
class CutsceneStopCallback final : public Component {
public:
    Ref<TimelineDirector> director;
    Ref<Actions> actions;

    static void Describe(Type<CutsceneStopCallback>& type) {
        type.Field("director", &CutsceneStopCallback::director)
            .Field("actions", &CutsceneStopCallback::actions);
    }

    void WhenLoaded() override {
        if (!director) director = Owner()->Get<TimelineDirector>();
        if (!actions) actions = Owner()->GetInChildren<Actions>();
    }

    // It listens only while enabled, so a cutscene that stops while this is disabled runs no
    // actions.
    void WhenEnabled() override { director->stopped.Add(this, &CutsceneStopCallback::OnStopped); }

    void WhenDisabled() override {
        // The director may be gone before this component is disabled, and then there is nothing to
        // leave.
        if (director) director->stopped.Remove(this, &CutsceneStopCallback::OnStopped);
    }

private:
    void OnStopped(Ref<TimelineDirector> stopped) {
        if (stopped == director) actions->Execute();
    }
};

/// Gives each clip of a cutscene's audio tracks a sound drawn at random.
class SetRandomAudioClipOnCutscene final : public Component {
public:
    std::vector<Ref<AudioClip>> audioClips;
    Ref<TimelineDirector> director;
    /// Only the track named `audioSourceBinding`.
    bool bGetSpecificAudioTrack = false;
    // Read only when `bGetSpecificAudioTrack` is set; otherwise every audio track is filled.
    std::string audioSourceBinding = "AudioTrack";

    static void Describe(Type<SetRandomAudioClipOnCutscene>& type) {
        using Self = SetRandomAudioClipOnCutscene;
        type.Field("audioClips", &Self::audioClips)
            .Field("director", &Self::director)
            .Field("bGetSpecificAudioTrack", &Self::bGetSpecificAudioTrack)
            .Field("audioSourceBinding", &Self::audioSourceBinding);
        type.Operation("SetRandomAudioClip", &Self::SetRandomAudioClip);
    }

    void SetRandomAudioClip() {
        for (const Ref<TimelineTrack> track : director->tracks) {
            const Ref<AudioTrack> audio = track.As<AudioTrack>();
            // The cast gives null for tracks of other kinds, which are passed over.
            if (!audio || (bGetSpecificAudioTrack && audio->name != audioSourceBinding)) continue;
            for (AudioTrackClip& clip : audio->clips) {
                // A cutscene with no sound to fill needs nothing to draw from.
                if (audioClips.empty()) throw Error("There are no audioClips to draw from");
                // The upper bound is left out: with 4 sounds the index runs from 0 to 3. Each clip
                // draws for itself, so two clips may get the same sound.
                clip.clip = audioClips[Random().Range(0, static_cast<int>(audioClips.size()))];
            }
        }
        // Rebuilt once, after the last clip has been changed, so that the graph is made with the
        // new sounds.
        director->RebuildGraph();
    }

    void WhenLoaded() override {
        if (!director) director = Owner()->Get<TimelineDirector>();
    }

    // Each enabling draws again, so a cutscene that is shown twice can sound different.
    void WhenEnabled() override { SetRandomAudioClip(); }
};

}  // namespace

// Scenes name these components by the strings given here, so a changed string breaks the content
// that uses it.
void RegisterCutscenes(TypeRegistry& types) {
    types.Add<CutsceneCameraRigAutoBinding>("CutsceneCameraRigAutoBinding");
    types.Add<CutsceneStopCallback>("CutsceneStopCallback");
    types.Add<SetRandomAudioClipOnCutscene>("SetRandomAudioClipOnCutscene");
}
