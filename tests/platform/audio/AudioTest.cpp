/*
 * Checks sound in two ways. One fixture runs without an audio device and asks which sources are
 * playing, while the other opens a loopback device and measures what would reach each ear. Tests
 * act through the same action scripts that a scene uses, or call the manager directly. The test
 * clips are steady tones of 1 s, so a measured level depends on volumes and fades and not on the
 * moment of measuring.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/Synthesiser.h"
#include "platform/content/Copy.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/storage/Preferences.h"
#include "scripting/audio/AudioManager.h"
#include "scripting/saves/SaveLoadManager.h"
#include "support/GameTest.h"

using namespace Tessarin;

namespace {

class Sounds : public GameTest {
protected:
    // The three clips sound alike and differ only in path. Two of them end in "tone", which lets a
    // test tell stopping by clip from stopping by name.
    Sounds() {
        for (const char* path : {"tone", "other/tone", "hum"})
            Write(path, "AudioClip: {layers: [{notes: 600, attack: 0, hold: 1, decay: 0}]}");
    }

    static Ref<AudioClip> Clip(const std::string& path = "tone") { return Content::Load<AudioClip>(path); }

    // Wraps the actions in a new object, copies it into the scene and runs it by name. The counter
    // gives each script its own path and name, so a later call can't run an earlier script.
    void Do(std::string_view actions) {
        const std::string path = fmt::format("script{}", ++scripts);
        Write(path, fmt::format("object: {{name: {}, components: [Actions: [{}]]}}", path, actions));
        CopyOf(Content::Load<SceneObject>(path));
        Ask(fmt::format("call {} Actions.Execute", path));
    }

    /// The names of the objects whose sources play.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<AudioSource> source : FindAll<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Owner()->name);
        }
        return names;
    }

    int scripts = 0;
};

class Hearing : public Sounds {
protected:
    // Chosen in the constructor so that it stands before a test calls Start.
    Hearing() { prepare = AudioDevice::OpenLoopback; }

    /// Runs that long, and gives the level of the last frame in the left ear and the right.
    Vec2 Listen(double seconds = 0.05) {
        std::vector<Vec2> samples;
        // Each round replaces the samples, so only the last frame is measured and the earlier ones
        // just pass the time. The time must round to at least one frame: 0.05 s is three, and with
        // none there would be no samples to average.
        for (int frame = 0; frame < RoundToInt(seconds * Time::FramesPerSecond); ++frame) {
            Frames();
            samples = AudioDevice::Record();
        }
        // Root mean square for each ear on its own, which keeps left and right apart.
        Vec2 energy;
        for (const Vec2& sample : samples) energy += sample * sample;
        return glm::sqrt(energy / static_cast<float>(samples.size()));
    }
    float Level(double seconds = 0.05) { return glm::length(Listen(seconds)); }
};

}  // namespace

TEST_F(Hearing, VolumesMultiply) {
    Start();
    Do("ActionPlaySound: tone");
    const float full = Level();
    // Later levels are divided by this one, so silence here must end the test.
    ASSERT_GT(full, 0.05f);

    // The steps below add up on this one sound, so they must all fit into its second until it is
    // started again.
    Do("ActionStopSound: tone, ActionPlaySound: {audioClip: tone, volume: 0.5}");
    EXPECT_NEAR(Level() / full, 0.5f, 0.005f);
    // Each share is the running product: 0.5 of the sound times Master 0.5 is 0.25, Sound 0.8
    // makes 0.2 and the listener 0.1. Music doesn't count for a sound. -20 dB is a tenth, hence
    // 0.01. The Custom mixer bypasses that cut and the new sound has full volume, so 0.5 * 0.8 *
    // 0.5 gives 0.2.
    const std::pair<const char*, float> steps[] = {
        {"ActionVolume: {type: Master, volume: 0.5}", 0.25f},
        {"ActionVolume: {type: Music, volume: 0}", 0.25f},
        {"ActionVolume: {type: Sound, volume: 0.8}", 0.2f},
        {"ActionAudioListenerVolume: {volume: 0.5}", 0.1f},
        {"ActionAudioMixerParameter: {audioMixer: sounds/mixer/Main, parameter: SoundVolume, value: -20}",
         0.01f},
        {"ActionStopSound: tone, ActionPlaySound: {audioClip: tone, audioMixer: Custom}", 0.2f},
        {"ActionAudioListenerVolume", 0}};
    for (const auto& [actions, share] : steps) {
        Do(actions);
        EXPECT_NEAR(Level() / full, share, 0.002f) << actions;
    }
}

TEST_F(Hearing, FadesRiseFromSilenceAndEnd) {
    Start();
    Do("ActionPlayMusic: {audioClip: tone, fadeIn: 0.5}");
    // One frame at 60 a second, the shortest stretch that can be measured.
    const float first = Level(1.0 / 60);
    const float midway = Level(0.4);
    // By now more than 3 s have passed on a clip of 1 s, so music has to loop for this to be a
    // level at all.
    const float full = Level(3);
    EXPECT_LT(first, full / 50);
    EXPECT_NEAR(midway / full, 0.5f, 0.1f);

    Do("ActionStopMusic: {fadeOut: 0.5}");
    EXPECT_NEAR(Level(0.4) / full, 0.5f, 0.1f);
    // Exactly zero, and the source has stopped too: a fade-out must not leave a silent one
    // running.
    EXPECT_EQ(Level(3), 0);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Hearing, SnapshotsGlide) {
    Write("quiet", "AudioMixerSnapshot: {mixer: sounds/mixer/Main, parameters: {MasterVolume: -40}}");
    Start();
    Do("ActionPlayMusic: {audioClip: tone, fadeIn: 0}");
    const float full = Level();
    Do("ActionAudioSnapshot: {snapshot: quiet, duration: 2}");
    // The glide is even in decibels, not in amplitude: halfway to -40 is -20 dB, a tenth of the
    // level, and the end is a hundredth.
    EXPECT_NEAR(Level(1) / full, 0.1f, 0.01f);
    EXPECT_NEAR(Level(2) / full, 0.01f, 0.001f);
}

TEST_F(Hearing, APauseSilencesAndKeepsThePlace) {
    Start();
    // The unary plus turns the lambda into a plain function pointer, so that both entries have one
    // type and the list can be deduced.
    for (const auto pause :
         {AudioListener::SetPaused, +[](bool paused) { Application::SetFocused(!paused); }}) {
        AudioManager::Play(Clip());
        const float full = Level(0.5);
        pause(true);
        // If the clip ran on during these 2 s, it would be over before the pause ends.
        EXPECT_EQ(Level(2), 0);
        pause(false);
        // 0.5 s were played before the pause, so this brings the clip to 0.9 s and still sounds.
        // The next 0.2 s take it past its end.
        EXPECT_NEAR(Level(0.4), full, full / 100);
        EXPECT_EQ(Level(0.2), 0);
    }
}

TEST_F(Hearing, ASoundComesFromItsSideAndIsFainterFromAfar) {
    // The listener is turned by 180 degrees, so a sound at positive x is on its left.
    Start("[{name: Eye, rotation: [0, 180, 0], components: [Camera]}]");
    Do("ActionPlaySound3D: {audioClip: tone, spatialBlend: 1, position: [5, 0, 0]}");
    const Vec2 near = Listen();
    EXPECT_GT(near.x, near.y * 3);
    Do("ActionStopSound: tone, ActionPlaySound3D: {audioClip: tone, spatialBlend: 1, position: [40, 0, 0]}");
    // 40 is eight times as far as 5, and the level falls to a quarter, not to an eighth.
    EXPECT_NEAR(Listen().x / near.x, 0.25f, 0.01f);
}

TEST_F(Sounds, ASourceFollowsTheFramesWithNoDevice) {
    Start(R"(
  - {name: Once, components: [AudioSource: {clip: tone, playWhenEnabled: true}]}
  - {name: Fast, components: [AudioSource: {clip: tone, playWhenEnabled: true, pitch: 2}]}
  - {name: Loop, components: [AudioSource: {clip: tone, playWhenEnabled: true, loop: true}]}
  - {name: Idle, components: [AudioSource: {clip: tone}]})");
    // Sources run on real frames: with game time stopped they still advance. The clip lasts 60
    // frames, and 30 at pitch 2, so the checks at 29, 31 and 61 frames see Fast and then Once come
    // to an end.
    Time::SetScale(0);
    Frames(29);
    EXPECT_THAT(Playing(), ElementsAre("Once", "Fast", "Loop"));
    Frames(2);
    EXPECT_THAT(Playing(), ElementsAre("Once", "Loop"));
    Frames(30);
    EXPECT_THAT(Playing(), ElementsAre("Loop"));
    Find("Loop")->SetActive(false);
    // Play on a source whose object is inactive does nothing.
    Get<AudioSource>("Loop")->Play();
    EXPECT_FALSE(Get<AudioSource>("Loop")->IsPlaying());
}

TEST_F(Sounds, ABankHandsOutItsSourcesInTurn) {
    Start("[{name: a, components: [Trigger: {onExecute: [{call: AudioManager.Play, with: hum}]}]}]");
    Frames();
    EXPECT_THAT(Playing(), ElementsAre("sound2D_1"));
    // The bank has 50 sources and hum holds the first. The first 49 of these plays fill the rest,
    // and the last one comes round to sound2D_1 and replaces hum there.
    for (int i = 0; i < 50; ++i) AudioManager::Play(Clip());
    EXPECT_EQ(Playing().size(), 50u);
    EXPECT_EQ(Get<AudioSource>("sound2D_1")->clip, Clip());
}

TEST_F(Sounds, AManagerPlacedAfterItsFirstUserSaysSo) {
    // The trigger of a asks for a manager before the one on b is active. That is reported as a
    // problem, but playing still works afterwards.
    Start(R"(
- {name: a, components: [Trigger: {on: IgniterOnActivate, do: [ActionPlaySound: hum]}]}
- {name: b, components: [AudioManager]})");
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("must come before")));
    AudioManager::Play(Clip());
    EXPECT_THAT(Playing(), ElementsAre("sound2D_1"));
}

TEST_F(Sounds, MusicStopsByClipAndSoundsByName) {
    Start();
    // Stopping the sound "tone" goes by name and so also ends the 3D other/tone, which leaves hum
    // in sound2D_2. Stopping the music goes by the clip itself, so other/tone plays on in music_2.
    Do("ActionPlayMusic: tone, ActionPlayMusic: other/tone, ActionPlaySound: tone, ActionPlaySound: hum,"
       "ActionPlaySound3D: other/tone, ActionStopSound: tone, ActionStopMusic: {type: AudioClip, audioClip: "
       "tone}");
    EXPECT_THAT(Playing(), ElementsAre("music_2", "sound2D_2"));
}

TEST_F(Sounds, ClipsMadeInPlaceHaveNoNamesakes) {
    Start();
    // Made in code and not loaded from a path, so the clips have no name to be matched by.
    // Stopping one must not stop the other, although their layers are equal.
    const auto made = [] {
        const auto clip = DataAsset::Make<AudioClip>();
        clip->layers = Clip()->layers;
        return clip;
    };
    const Ref<AudioClip> first = made();
    const Ref<AudioClip> second = made();
    const auto manager = AudioManager::Instance();
    manager->PlaySound2D(first);
    manager->PlaySound2D(second);
    manager->PlayVoice(first);
    manager->PlayVoice(second);
    manager->StopSound(first);
    manager->StopVoice(second);
    EXPECT_THAT(Playing(), ElementsAre("sound2D_2", "voice_1"));
}

TEST_F(Sounds, VolumesApplyAtOnce) {
    Start();
    Preferences::SetString("gamedata:00:volume", R"({"mastr":1,"music":1,"sound":0.2,"voice":1})");
    SaveLoadManager::Instance()->Load(0);
    // The test rests on this: the profile is loaded while no manager exists, so its 0.2 is still
    // waiting to be applied when 0.7 is set.
    ASSERT_FALSE(FindFirst<AudioManager>());
    AudioManager::SetGlobalVolume(AudioManager::INDEX_VOLUME_SOUND, 0.7f);
    AudioManager::Play(Clip());
    EXPECT_EQ(AudioManager::GetGlobalVolume(AudioManager::INDEX_VOLUME_SOUND), 0.7f)
        << "the profile's volume must not come over one set before the manager was made";
    EXPECT_NEAR(Get<AudioSource>("sound2D_1")->volume, 0.7f, 1e-6f);

    AudioManager::Instance()->PlayMusic(Clip(), 2);
    // No frame has run since PlayMusic, so this is the volume that the very first frame would use.
    EXPECT_EQ(Get<AudioSource>("music_1")->volume, 0) << "a fade-in starts from silence";
}

TEST_F(Sounds, VolumesAreSavedInProfiles) {
    Start();
    // With no type given the action sets the music volume, as the check after loading shows.
    Do("ActionVolume: {volume: 0.25}");
    SaveLoadManager::Instance()->Save(0);
    // A fresh start drops the running manager, so the 0.25 read below can only have come from the
    // saved profile.
    Start();
    SaveLoadManager::Instance()->Load(0);
    Do("ActionVolume: {type: Voice, volume: 0.5}");
    EXPECT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), 0.25f);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalVoiceVolume(), 0.5f);
    // Nothing was saved in profile 1, so the volume goes back to 1 and doesn't keep the 0.25 of
    // profile 0.
    SaveLoadManager::Instance()->Load(1);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), 1);
    EXPECT_THAT(ErrorOf([] { AudioManager::SetGlobalVolume(4, 1); }), HasSubstr("no volume channel"));
}

TEST_F(Sounds, NotesHaveTheirPitchesAndMistakesAreNamed) {
    Write("notes", "AudioClip: {layers: [{notes: A4 . | Bb3 C#5 100}]}");
    Write("wrong", "AudioClip: {layers: [{notes: C4 H2}]}");
    Write("negative", "AudioClip: {layers: [{decay: -1}]}");
    Start();
    // A dot is a rest and gives pitch 0, the bar line gives no entry, and a bare number is taken
    // as hertz.
    EXPECT_THAT(Clip("notes")->layers[0].notes.pitches,
                testing::Pointwise(testing::FloatNear(0.01f), {440.0f, 0.0f, 233.08f, 554.37f, 100.0f}));
    EXPECT_THAT(ErrorOf([] { Content::Find("wrong"); }), HasSubstr("wrong.yaml:1: \"H2\" is not a note"));
    EXPECT_THAT(ErrorOf([] { Content::Find("negative"); }), HasSubstr("0 to 120 seconds"));
}

TEST_F(Sounds, TheGamesOwnAreAudibleAndEndWithoutAClick) {
    Start();
    const std::vector<std::string> paths = Content::PathsOf(TypeOf<AudioClip>(), "sounds");
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_THAT(paths, testing::Contains("sounds/coin"));
    for (const std::string& path : paths) {
        const std::vector<float> samples = Synthesise(*Clip(path));
        float steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_GT(std::ranges::max(samples), 0.1f) << path;
        // A loop jumps from its last sample to its first, which is inaudible if the jump is no
        // larger than the steepest step inside the clip. A clip played once must end within 0.05
        // of where it began.
        const bool loops = Clip(path)->loopLength > 0;
        EXPECT_LE(std::abs(samples.back() - samples.front()), loops ? steepest : 0.05f) << path;
    }
}
