/*
 * Checks how a camera brain picks among virtual cameras and blends between them, how follow, aim,
 * noise and framing stages shape the view, and how fingers pan and zoom. Scenes are text with
 * known positions, and a test changes a priority, a target or a finger, runs the game and reads
 * the main camera. Blend tests place their cameras along x, so the x of the main camera tells how
 * far a blend has come.
 */
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraStages.h"
#include "platform/cameras/PanAndZoom.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace {

class VirtualCameras : public GameTest {
protected:
    // The objects are appended to the same list, so they must begin with a new line and keep its
    // indentation. The frame at the end lets the brain take up its first camera before a test
    // looks.
    void StartWithBrain(const std::string& objects) {
        Start(R"(
      - name: Main
        id: main
        components:
          - Camera
          - CameraBrain:
              defaultBlend: {style: Linear, time: 1}
              customBlends: {blends: [{to: C, blend: {style: Cut}}, {from: B, to: C, blend: {style: Linear, time: 2}}]})" +
              objects);
        Frames();
    }

    // A is live at first: B is inactive and C has too low a priority. The cameras stand at 0, 10
    // and 20.
    void StartWithThree() {
        StartWithBrain(R"(
      - {name: A, components: [VirtualCamera]}
      - {name: B, active: false, position: [10, 0, 0], components: [{VirtualCamera: {lens: {fieldOfView: 20}}}]}
      - {name: C, position: [20, 0, 0], components: [{VirtualCamera: {priority: 0}}]})");
    }

    static float X() { return Find("Main")->Position().x; }
    static Vec2 OnScreen(std::string_view object) {
        return Camera::Main()->WorldToViewportPoint(Find(object)->Position());
    }
};

TEST_F(VirtualCameras, TheNewestOfTheHighestIsBlendedToInGameTime) {
    StartWithThree();
    EXPECT_EQ(X(), 0);
    // B has the same priority as A and wins because it is newer.
    Find("B")->SetActive(true);
    Wait(0.5);
    Time::SetScale(0);
    // Game time stands still, so the blend must stay at its halfway point: x 5 between 0 and 10,
    // and a field of view of 40 between 60 and 20.
    Frames(9);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 40, 0.1f);

    // Cut short, and by the loss of the camera at that, it goes on from where it is.
    Time::SetScale(1);
    Destroy(Find("B"));
    // The new blend starts from the 5 where the old one was cut off and takes its own second back
    // to A at 0. About half a second in, x is at 2.5.
    Frames(31);
    EXPECT_NEAR(X(), 2.5f, 0.1f);
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(CameraBrain::Main()->IsBlending());
}

TEST_F(VirtualCameras, TheMostExactCustomBlendHolds) {
    StartWithThree();
    // 11 lifts C above A. Only the rule for any camera to C fits, and it cuts, so one frame is
    // enough.
    Get<VirtualCamera>("C")->priority = 11;
    Frames();
    EXPECT_EQ(X(), 20);

    StartWithThree();
    Find("B")->SetActive(true);
    // Lets the 1 s blend to B finish, so that the next one starts from B itself and not from a
    // point on the way.
    Wait(1.5);
    Get<VirtualCamera>("C")->priority = 11;
    // The rule from B to C beats the one that names only C. After 1 s of its 2 s, x is midway
    // between 10 and 20.
    Wait(1);
    EXPECT_NEAR(X(), 15, 0.01f);
}

TEST_F(VirtualCameras, SoloCutsInAndOut) {
    StartWithThree();
    Find("B")->SetActive(true);
    CameraBrain::SetSoloCamera(Get<VirtualCamera>("B"));
    // Even a far higher priority doesn't win against a solo camera, and both changes take one
    // frame where a default blend would take a second.
    Get<VirtualCamera>("A")->priority = 99;
    Frames();
    EXPECT_EQ(X(), 10);
    CameraBrain::SetSoloCamera(nullptr);
    Frames();
    EXPECT_EQ(X(), 0);
}

TEST_F(VirtualCameras, FollowDampsEachAxisAndTheComposerPlacesItsTarget) {
    StartWithBrain(R"(
      - {name: Car, id: car, position: [4, 0, 0]}
      - name: Rig
        components:
          - VirtualCamera: {follow: $car, lookAt: $car}
          - CameraComposer: {screenX: 0.2, screenY: 0.7}
          - CameraFollow: {offset: [0, 6, -8], damping: [1, 0, 0]}
      - {name: Sign, position: [0, 6, 0], components: [{LookAtConstraint: {sources: [{object: $main}]}}]})");
    EXPECT_EQ(Find("Main")->Position(), Vec3(4, 6, -8));
    Find("Car")->SetPosition({14, 0, 8});
    Wait(0.5);
    // Only x is damped. A damping of 1 leaves a hundredth of the way after 1 s, so a tenth after
    // half: 1 of the 10 moved, hence 13 and not 14. The z has followed at once.
    EXPECT_LT(glm::distance(Find("Main")->Position(), Vec3(13, 6, 0)), 0.01f);
    EXPECT_LT(glm::distance(OnScreen("Car"), Vec2(0.2f, 0.7f)), 0.001f);
    EXPECT_NEAR(Find("Main")->Right().y, 0, 1e-4f);
    EXPECT_NEAR(Find("Sign")->Forward().x, 1, 1e-4f);
}

TEST_F(VirtualCameras, OffsetAndNoiseNeverAddUp) {
    StartWithBrain(R"(
      - name: Rig
        rotation: [0, 90, 0]
        components: [VirtualCamera, {CameraOffset: {offset: [0, 0, 2]}}, {CameraNoise: {amplitudeGain: 5}}])");
    Frames(7);
    // The rig faces along x, so its offset of 2 forward shows there. It is still 2 after several
    // frames because each frame starts again from the rig's own place.
    EXPECT_NEAR(X(), 2, 1e-4f);
    EXPECT_GT(glm::distance(Find("Main")->Forward(), Axis::Right), 1e-3f);
    Get<CameraNoise>("Rig")->amplitudeGain = 0;
    Frames();
    // The view is exact again one frame after the noise is off, so no part of it has been left in
    // the rotation.
    EXPECT_LT(glm::distance(Find("Main")->Forward(), Axis::Right), 1e-5f);
}

TEST_F(VirtualCameras, FramingKeepsAGroupInViewAsItShrinks) {
    StartWithBrain(R"(
      - {name: Left, id: left, position: [-9, 0, 0]}
      - {name: Right, id: right, position: [5, 0, 6]}
      - {name: Group, id: group, components: [{TargetGroup: {members: [{target: $left}, {target: $right}]}}]}
      - {name: Rig, rotation: [50, 0, 0], components: [{VirtualCamera: {follow: $group}}, CameraFraming]})");
    // The nearer member sits right on the margin of a tenth of the width, while the farther one
    // looks closer to the middle.
    EXPECT_NEAR(OnScreen("Left").x, 0.1f, 0.001f);
    EXPECT_LT(OnScreen("Right").x, 0.9f);
    Get<TargetGroup>("Group")->RemoveMember(Find("Left"));
    Wait(3);
    // A single point has no width to fill the view with, so the distance stops at 5 and doesn't
    // shrink to nothing.
    EXPECT_NEAR(glm::distance(Find("Main")->Position(), Find("Right")->Position()), 5, 0.01f);
}

TEST_F(VirtualCameras, PanKeepsTheGroundUnderTheFingerAndZoomGlides) {
    Start(R"(
      - {name: Main, position: [0, 9, -9], rotation: [45, 30, 0], components: [{Camera: {orthographic: true}}, PanAndZoom]}
      - {name: Spot})");
    const Vec2 before = OnScreen("Spot");
    for (const char* command : {"down 0.5 0.5", "move 0.7 0.4", "up"}) Ask(command);
    // The ground point must move on screen exactly as the finger did: 0.2 across and -0.1 up.
    EXPECT_LT(glm::distance(OnScreen("Spot") - before, Vec2(0.2f, -0.1f)), 0.005f);
    Get<PanAndZoom>("Main")->ZoomTo(1, 1);
    Wait(0.5);
    // Half of the 1 s glide, midway between 5 and 20.
    EXPECT_NEAR(Camera::Main()->orthographicSize, 12.5f, 0.1f);
    Wait(0.6);
    EXPECT_EQ(Camera::Main()->orthographicSize, 20);
}

TEST_F(VirtualCameras, PanAndZoomLeaveTheInterfaceItsFingers) {
    Start(R"(
      - {name: Main, position: [0, 9, 0], rotation: [90, 0, 0], components: [{Camera: {orthographic: true, orthographicSize: 11}}, PanAndZoom]}
      - {name: Screen, components: [Canvas], children: [{name: Bar, rect: {anchor: [0, 0, 1, 0.2]}, components: [Image, Button]}]})");
    // A reference, so each later check reads the size as it is at that moment.
    const float& size = Camera::Main()->orthographicSize;
    // The finger goes down on the bar, which covers the lowest fifth. It belongs to the interface
    // until it is lifted, even after it has moved off the bar.
    for (const char* command : {"down 0.5 0.1", "move 0.5 0.5", "move 0.3 0.5", "up"}) Ask(command);
    EXPECT_EQ(Find("Main")->Position(), Vec3(0, 9, 0));

    const auto put = [&](int finger, Vec2 at, bool down) {
        Input::ReportFinger(finger, at * Screen::Size(), down);
        Frames();
    };
    // Scrolling over the bar is left to the interface and the size stays 11. Over open ground one
    // notch brings it to 10.
    for (const float height : {0.1f, 0.5f}) {
        put(0, {0.5f, height}, false);
        Input::ReportScroll(1);
        Frames();
        EXPECT_NEAR(size, height < 0.2f ? 11 : 10, 0.01f) << height;
    }

    put(1, {0.4f, 0.5f}, true);
    put(2, {0.6f, 0.5f}, true);
    // The fingers go from 0.2 apart to 0.25, and the size shrinks by the same ratio: 10 * 0.2 /
    // 0.25 is 8.
    put(2, {0.65f, 0.5f}, true);
    EXPECT_NEAR(size, 8, 0.01f);
}

}  // namespace
