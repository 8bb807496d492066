/*
 * Drives the camera controller through a scene with two motors: a plain one at the origin, where
 * the camera starts, and one at (0, 4, 0) turned by 90 degrees, whose type each test supplies as
 * scene text. StartWith has to come first, because it builds the scene in which the static helpers
 * look objects up by name. The tests then switch motors or add shakes, let frames pass and measure
 * where the camera stands and looks.
 */
#include "characters/camera/CameraController.h"
#include "support/GameTest.h"
#include "support/Near.h"

using Tessarin::Camera::CameraController;
using Tessarin::Camera::CameraMotor;
using Tessarin::Camera::CameraShake;

namespace {

class CameraMotorTest : public GameTest {
protected:
    /// The camera is on a fixed motor at the origin.
    void StartWith(const std::string& motorType) {
        Start(fmt::format(R"(
- {{name: Eye, components: [Camera, CameraController: {{currentCameraMotor: $home}}]}}
- {{name: Home, id: home, components: [CameraMotor]}}
- {{name: Hero, position: [2, 0, 10], components: [HookPlayer]}}
- {{name: Wall, position: [2, 0, 2.5], components: [BoxCollider: {{size: [9, 9, 1]}}]}}
- {{name: Other, position: [0, 4, 0], rotation: [0, 90, 0], components: [CameraMotor, {}]}})",
                          motorType));
        Frames();
    }

    static CameraController& Controller() { return *Get<CameraController>("Eye"); }
    static void Change(float duration) {
        Controller().ChangeCameraMotor(Get<CameraMotor>("Other"), duration);
    }
    static Vec3 Place() { return Find("Eye")->Position(); }
    /// Whether the camera leaves its motor at the origin in any of these frames.
    bool Strays(int frames) {
        // The farthest point counts, not the last one, because a shake may swing back through the
        // origin in the final frame. The small threshold below absorbs rounding.
        float farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            farthest = std::max(farthest, glm::length(Place()));
        }
        return farthest > 1e-4f;
    }
};

TEST_F(CameraMotorTest, ABlendGoesStraightAndIsNotRestarted) {
    StartWith("CameraMotorTypeFixed: {setCameraProperties: true, fieldOfView: 30}");
    Change(1);
    Wait(0.25);
    Change(1);
    Wait(0.25);
    // Two waits of 0.25 s are half of the one-second blend: half of (0, 4, 0) is (0, 2, 0), and
    // half of 90 degrees is 45. A blend begun afresh by the second call would stand elsewhere.
    EXPECT_THAT(Place(), IsNear({0, 2, 0}));
    EXPECT_NEAR(Find("Eye")->EulerAngles().y, 45, 0.1);
    Wait(0.6);
    EXPECT_EQ(Ask("get Eye Camera.fieldOfView"), "30");
}

TEST_F(CameraMotorTest, EachMotorPlacesAndAimsTheCamera) {
    const struct {
        const char* motor;
        Vec3 place;
        // A point to look at, not a direction. In the first row (1, 4, 0) - (0, 4, 0) gives +x,
        // which is where a turn of 90 degrees faces.
        Vec3 seen;
    } cases[] = {
        {"CameraMotorTypeFixed", {0, 4, 0}, {1, 4, 0}},
        {"CameraMotorTypeRailway: {cameraEndPoint: [10, 4, 0]}", {4, 4, 0}, {2, 0, 10}},
        {"CameraMotorTypeFollow", {2, 5, 4}, {2, 0, 10}},
        {"CameraMotorTypeTween: {duration: 0.5}", {5, 0, 0}, {2, 0, 10}},
        {"CameraMotorTypeTarget: {target: [2, 1.5, 20]}", {2.5f, 1.5f, 7}, {2, 1.5f, 20}},
        {"CameraMotorTypeAdventure", {2, 1.2f, 5}, {2, 1.2f, 10}},
        {"CameraMotorTypeAdventure: {zoom: 9}", {2, 1.2f, 3.3f}, {2, 1.2f, 10}},
        {"CameraMotorTypeFirstPerson", {2, 2, 10}, {2, 2, 11}},
    };
    for (const auto& [motor, place, seen] : cases) {
        StartWith(motor);
        Change(0);
        Wait(1.5);
        EXPECT_THAT(Place(), IsNear(place)) << motor;
        EXPECT_LT(Angle(Find("Eye")->Forward(), seen - place), 0.1) << motor;
    }
}

TEST_F(CameraMotorTest, ADragOrbitsWithinThePitchLimit) {
    StartWith("CameraMotorTypeAdventure: {orbitInput: HoldLeftMouse, maxPitch: 40}");
    Change(0);
    Ask("down 0.5 0.9");
    EXPECT_THAT(Place(), IsNear({2, 1.2f, 5}));
    Ask("move 0.6 0.1");
    // The long drag ends exactly at maxPitch instead of passing it. Its small sideways part brings
    // x down from 2.
    EXPECT_NEAR(Find("Eye")->EulerAngles().x, 40, 0.1);
    EXPECT_LT(Place().x, 1.9);
}

TEST_F(CameraMotorTest, ShakesReachOnlySoFarAndLeaveNoTrace) {
    StartWith("CameraMotorTypeFixed");
    // The hero is about 10.2 away from the camera, beyond the reach of 5, so this shake must not
    // be felt.
    Controller().AddShake(CameraShake(1, 10, 1, true, true, Find("Hero"), 5));
    EXPECT_FALSE(Strays(30));
    // A sustained shake ignores its length of 0 and goes on until it is stopped. The 32 frames see
    // it fade out; the next five must find the camera at rest.
    Controller().SetSustainShake(CameraShake(0, 10, 1));
    Wait(3);
    Controller().StopSustainShake(0.5f);
    EXPECT_TRUE(Strays(32));
    EXPECT_FALSE(Strays(5));
    Controller().currentCameraMotor = nullptr;
    Controller().AddShake(CameraShake(1, 10, 1));
    EXPECT_FALSE(Strays(30));
}

TEST_F(CameraMotorTest, AShakeOfNoLengthIsOverAtOnce) {
    StartWith("CameraMotorTypeFixed");
    Controller().AddShake(CameraShake(0, 10, 1));
    EXPECT_FALSE(Strays(30));
    Controller().SetSustainShake(CameraShake(0, 10, 1));
    EXPECT_TRUE(Strays(5));
    Controller().StopSustainShake(0);
    EXPECT_FALSE(Strays(30));
    // An ordinary shake must still work after the two of no length, and be over once its second
    // has passed.
    Controller().AddShake(CameraShake(1, 10, 1));
    EXPECT_TRUE(Strays(30));
    Wait(1);
    EXPECT_FALSE(Strays(5));
}

}  // namespace
