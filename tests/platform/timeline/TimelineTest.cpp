/*
 * Runs a TimelineDirector in small scenes and checks what its tracks do to the objects they are
 * bound to. StartWithTracks builds the shared scene around the tracks a test supplies, and the
 * tests then move time on and look at messages, state, pose and sound.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/timeline/TimelineDirector.h"
#include "scripting/triggers/Trigger.h"
#include "support/GameTest.h"

namespace {

class Timelines : public GameTest {
protected:
    // The tracks are pasted into a YAML flow list, so they must be comma-separated flow entries.
    // The trigger's igniter waits for an event named never, which leaves a TriggerTrack clip to
    // execute it; doing so pauses the director.
    Ref<TimelineDirector> StartWithTracks(const std::string& tracks) {
        Start(R"(
          - {name: Director, id: director, components: [{TimelineDirector: {tracks: [)" +
              tracks + R"(]}}]}
          - name: Scripts
            id: scripts
            components:
              - Actions: [{ActionDebugMessage: {message: acted}}]
              - Conditions: {defaultActions: [{ActionDebugMessage: {message: decided}}]}
              - Trigger:
                  igniters: {-1: {IgniterEventReceive: {eventName: never}}}
                  onExecute: [{target: $director, call: TimelineDirector.Pause}]
          - {name: Actor, id: actor, components: [Animator, AudioSource]})");
        return Get<TimelineDirector>("Director");
    }
};

TEST_F(Timelines, AScriptClipFiresOnceForEachStartOfPlay) {
    const auto director = StartWithTracks(R"(
              {ActionsTrack: {binding: $scripts, clips: [{start: 0.5}, {start: 2}]}},
              {ConditionsTrack: {binding: $scripts, clips: [{start: 3.504, duration: 0.001}, {start: 9}]}},
              {ActionsTrack: {clips: [{start: 0}]}})");
    Ref<SceneObject> invoker;
    Get<Tessarin::Core::Actions>("Scripts")->onExecute.Add(director,
                                                           [&](Ref<SceneObject> by) { invoker = by; });
    Wait(0.4);
    EXPECT_EQ(Said(), "");
    Wait(0.3);
    // Play stands at about 0.7 here. Five seconds at zero scale must not carry it to the clip at
    // 2.
    Time::SetScale(0);
    Wait(5);
    Time::SetScale(1);
    EXPECT_EQ(Said(), "acted");
    EXPECT_EQ(invoker, Find("Director"));

    director->Pause();
    Wait(5);
    director->Play();
    Frames(3);
    EXPECT_EQ(Said(), "acted");

    // The jump lands before 3.504, and one second of play then ends near 4.2, short of the clip at
    // 9. The clip lasts a millisecond, less than a frame, so it has to fire even if no frame falls
    // inside it.
    director->SetPlayhead(3.2f);
    Wait(1);
    EXPECT_EQ(Said(), "decided");
}

TEST_F(Timelines, AClipOfNoLengthMayPauseItsOwnDirector) {
    // Both tracks have a clip at 0.5, and the first one pauses the director while that moment is
    // being handled. The action at the same moment must still run.
    const auto director = StartWithTracks(R"(
              {TriggerTrack: {binding: $scripts, clips: [{start: 0.5, duration: 0}]}},
              {ActionsTrack: {binding: $scripts, clips: [{start: 0.5, duration: 0}, {start: 1}]}})");
    int stops = 0;
    director->stopped.Add(director, [&] { ++stops; });
    Wait(3);
    EXPECT_EQ(director->CurrentState(), TimelineDirector::State::Paused);
    EXPECT_EQ(Said(), "acted");
    director->Play();
    Wait(3);
    director->Stop();
    EXPECT_EQ(Said(), "acted");
    // The count spans the whole test, so the earlier pause must not have raised stopped.
    EXPECT_EQ(stops, 1);
}

TEST_F(Timelines, ABindingOfAnotherTypeIsAnError) {
    StartWithTracks("{TriggerTrack: {binding: $actor, clips: [{start: 0}]}}");
    Frames();
    // ElementsAre with one matcher demands exactly one reported problem. The actor has an Animator
    // and an AudioSource but no Trigger.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("which is no Trigger")));
}

TEST_F(Timelines, APauseHoldsThePoseAndSilencesTheSound) {
    Write("animations/Rise", "AnimationClip: {tracks: {.: {position: {0: [0, 0, 0], 2: [0, 4, 0]}}}}");
    Write("sounds/Hum", "AudioClip: {layers: [{hold: 5}]}");
    const auto director = StartWithTracks(R"(
              {AnimatorTrack: {binding: $actor, clips: [{start: 1, duration: 2, clip: animations/Rise}]}},
              {AudioTrack: {binding: $actor, clips: [{start: 1, duration: 2, clip: sounds/Hum}]}})");
    const auto source = Get<AudioSource>("Actor");
    Wait(2);
    EXPECT_TRUE(source->IsPlaying());
    director->Pause();
    Wait(1);
    // Play paused at 2, one second into a clip that rises 4 over two seconds, so the height stays
    // at the midpoint, 2.
    EXPECT_NEAR(Find("Actor")->Position().y, 2, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    director->Play();
    Frames();
    // Sound picks up at its place in the clip, about one second in, instead of starting over.
    EXPECT_NEAR(source->Elapsed(), 1, 0.05f);
    // This passes the clip's end at 3. The sound itself holds for 5, so it is the clip that cuts
    // it off.
    Wait(1.1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
