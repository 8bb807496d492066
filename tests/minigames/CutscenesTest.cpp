/*
 * Runs cutscenes and camera helpers in inline scenes and checks the camera's place, the sounds
 * chosen and the lines logged. Actions that log a word stand in for a script, so what was said
 * shows which of them ran and how often. Reading the log also empties it, which is why some tests
 * read it once before the part they check.
 */
#include <set>

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraStages.h"
#include "platform/cameras/Dolly.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/TimelineDirector.h"
#include "support/GameTest.h"

namespace {

class Cutscenes : public GameTest {};

// The cameras stand at x = 10, 20 and 0, so the main camera's x alone tells which one directs it.
// Play has priority 20, yet the timeline's cameras go before it while the cutscene runs. The clips
// overlap from second 1 to 2, which is the length of the blend.
const char* const Intro = R"(
  - {name: Main, components: [Camera, CameraBrain]}
  - {name: Wide, id: wide, position: [10, 0, 0], components: [VirtualCamera]}
  - {name: Close, id: close, position: [20, 0, 0], components: [VirtualCamera]}
  - {name: Play, components: [{VirtualCamera: {priority: 20}}]}
  - {name: Line, id: line, components: [{Actions: [{ActionDebugMessage: {message: line}}]}]}
  - name: Intro
    components:
      - TimelineDirector:
          tracks:
            - CameraTrack:
                clips:
                  - {camera: $wide, duration: 2}
                  - {camera: $close, start: 1, duration: 2, blendIn: 1}
            - ActionsTrack: {binding: $line, clips: [{start: 1}]}
      - CutsceneCameraRigAutoBinding
      - CutsceneStopCallback
    children: [{name: After, components: [{Actions: [{ActionDebugMessage: {message: end}}]}]}])";

TEST_F(Cutscenes, OneBlendsTwoCamerasRunsItsScriptOnceAndReportsItsEnd) {
    Start(Intro);
    const auto x = [] { return Find("Main")->Position().x; };
    Frames();
    EXPECT_EQ(x(), 10);
    EXPECT_THAT(Said(), HasSubstr("directs the main camera"));
    Wait(1.5);
    // At 1.5 seconds the blend is half done, and halfway between 10 and 20 is 15.
    EXPECT_NEAR(x(), 15, 0.01f);
    Wait(1);
    EXPECT_EQ(x(), 20);
    // The action clip started at second 1 and many frames have passed since, but its script ran
    // once.
    EXPECT_EQ(Said(), "line");
    Wait(3);
    EXPECT_EQ(Said(), "end");
    // The timeline is over at second 3, and the main camera falls back to Play at the origin.
    EXPECT_EQ(x(), 0);
}

TEST_F(Cutscenes, OneThatIsSwitchedOffGivesTheCameraBackAndReportsNoEnd) {
    Start(Intro);
    Frames(5);
    // Discards what the start logged, so that the last check sees only later lines.
    Said();
    Find("Intro")->SetActive(false);
    // The wait goes past both the script at second 1 and the end at second 3, and neither may be
    // heard.
    Wait(4);
    EXPECT_EQ(Find("Main")->Position().x, 0);
    EXPECT_EQ(Said(), "");
}

TEST_F(Cutscenes, RandomSoundsGoOnlyToTheNamedTrack) {
    Write("sounds/A", "AudioClip: {}");
    Write("sounds/B", "AudioClip: {}");
    Start(R"(
      - name: Intro
        components:
          - TimelineDirector:
              tracks:
                - AudioTrack: {clips: [{repeat: {count: 20}, start: =i}]}
                - AudioTrack: {name: Music, clips: [{start: 0}]}
          - SetRandomAudioClipOnCutscene: {audioClips: [sounds/A, sounds/B], bGetSpecificAudioTrack: true})");
    // The first track and the component both keep their default names, and so they match. The
    // track called Music does not.
    const auto tracks = Find("Intro")->GetAll<AudioTrack>();
    std::set<std::string> drawn;
    for (const AudioTrackClip& clip : tracks[0]->clips) drawn.insert(clip.clip->AssetName());
    // Twenty clips make it very unlikely that one sound is never drawn: with even draws, about 1
    // in 500,000. The set keeps the names sorted, so the order of drawing does not matter.
    EXPECT_THAT(drawn, ElementsAre("A", "B"));
    EXPECT_FALSE(tracks[1]->clips[0].clip);
}

TEST_F(Cutscenes, RandomSoundsAreMissedOnlyWhereAClipWantsOne) {
    Start(R"(
      - name: Quiet
        components:
          - TimelineDirector: {tracks: [{AudioTrack: {name: Music, clips: [{start: 0}]}}]}
          - SetRandomAudioClipOnCutscene: {bGetSpecificAudioTrack: true}
      - name: Loud
        components:
          - TimelineDirector: {tracks: [{AudioTrack: {clips: [{start: 0}]}}]}
          - SetRandomAudioClipOnCutscene)");
    // Quiet has no sounds either, but its only track is not the one asked for, so no clip there
    // wants one and only Loud complains.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("There are no audioClips to draw from")));
}

TEST_F(Cutscenes, ACartPassesItsWaypointsAndReportsTheEndOnce) {
    Start(R"(
      - {name: Path, id: path, position: [0, 1, 0], components: [{DollyPath: {waypoints: [[0, 0, 0], [4, 0, 4], [8, 0, 0]]}}]}
      - name: Cart
        id: cart
        components:
          - DollyCart: {path: $path, speed: 1}
          - Actions: [{ActionDebugMessage: {message: arrived}}]
          - CameraRigPathEndTrigger: {path: $path, cart: $cart, onEndReached: [{target: $cart, call: Actions.Execute}]})");
    Wait(1);
    // The cart's speed counts waypoints here, so one second brings it to the second of them. The
    // path's own height of 1 is added to the point.
    EXPECT_LT(glm::distance(Find("Cart")->Position(), Vec3(4, 1, 4)), 0.01f);
    EXPECT_NEAR(Find("Cart")->Forward().x, 1, 0.01f);
    Wait(2);
    // The path ends after two seconds and a third has passed, yet the end is reported once and the
    // cart has switched itself off.
    EXPECT_EQ(Said(), "arrived");
    EXPECT_EQ(Find("Cart")->Position(), Vec3(8, 1, 0));
    EXPECT_FALSE(Get<DollyCart>("Cart")->IsEnabled());
}

TEST_F(Cutscenes, ALaterShakeReplacesTheFirst) {
    Start("[{name: Rig, components: [VirtualCamera, CameraNoise, CameraRigShakeEnforcer]}]");
    const auto noise = Get<CameraNoise>("Rig");
    Ask("call Rig CameraRigShakeEnforcer.ShakeCamera");
    Wait(0.1);
    EXPECT_EQ(noise->amplitudeGain, 2);
    // The arguments are the strength and the duration. The new shake lasts its own full second, so
    // it still holds at 0.95 and is over at 1.05.
    Ask("call Rig CameraRigShakeEnforcer.ShakeCamera '[5, 1]'");
    Wait(0.95);
    EXPECT_EQ(noise->amplitudeGain, 5);
    Wait(0.1);
    EXPECT_EQ(noise->amplitudeGain, 0);
    // A shake of no duration leaves the noise at rest at once.
    Ask("call Rig CameraRigShakeEnforcer.ShakeCamera '[5, 0]'");
    EXPECT_EQ(noise->amplitudeGain, 0);
}

TEST_F(Cutscenes, TheOffsetEnforcerNeedsItsDriverAndSoloEndsWithItsController) {
    Start(R"(
      - {name: Lost, components: [VirtualCamera, {CameraOffset: {offset: [1, 1, 1]}}, CameraRigOffsetEnforcer]}
      - name: Rig
        id: rig
        components:
          - VirtualCamera
          - CameraOffset: {offset: [1, 1, 1]}
          - CameraRigOffsetEnforcer: {distanceManager: $rig}
          - SoloVirtualCameraController: {virtualCamera: $rig})");
    EXPECT_THAT(Said(), HasSubstr("Component is Invalid"));
    // Without a distance manager the component reports itself invalid and leaves the offset as it
    // was, while the complete rig has its offset set to zero.
    EXPECT_EQ(Get<CameraOffset>("Lost")->offset, Vec3(1));
    EXPECT_EQ(Get<CameraOffset>("Rig")->offset, Vec3(0));

    Ask("call Rig SoloVirtualCameraController.SetVirtualCameraAsSolo");
    EXPECT_EQ(CameraBrain::SoloCamera(), Get<VirtualCamera>("Rig"));
    // Switching the rig off must release the solo camera, or the brain would still hold to a
    // camera that is no longer active.
    Find("Rig")->SetActive(false);
    EXPECT_FALSE(CameraBrain::SoloCamera());
}

}  // namespace
