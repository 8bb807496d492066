/*
 * Runs character and camera actions, conditions and igniters on a small stage, and reads the
 * result from the scene. The usual path is to load a script onto the object Script, let frames or
 * seconds pass, and then ask the player, the camera or a condition. The stage is plain text that a
 * test may extend or replace, which has to happen before the call that loads it. The waits are
 * part of the tests, since turning, falling, blending and easing take time.
 */
#include "actions/LeafTest.h"
#include "characters/Character.h"
#include "scripting/triggers/ICondition.h"

namespace {

using Tessarin::Characters::Character;

class CharacterActionsTest : public LeafTest {
protected:
    // The places matter to the tests. The floor's top is at -0.5 + 0.5 = 0, and the beam's
    // underside is at 2 - 0.1 = 1.9, right above the origin. Lamp is to the right of the origin
    // and faces backward, Eye is behind it, and Motor is high enough that a camera moved there is
    // easy to tell.
    CharacterActionsTest() {
        stage = R"(
- {name: Eye, position: [0, 2, -6], components: [Camera, CameraController]}
- {name: Motor, id: motor, position: [0, 9, 0], components: [CameraMotor: {isMainCameraMotor: true}]}
- {name: Orbit, id: orbit, components: [CameraMotor, CameraMotorTypeAdventure]}
- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
- {name: Beam, position: [0, 2, 0], components: [BoxCollider: {size: [1, 0.2, 1]}]}
- {name: Lamp, id: lamp, position: [4, 0, 0], rotation: [0, 180, 0]}
- {template: templates/figures/Player, id: hero})";
    }

    static Character& Hero() { return *Get<Character>("Player"); }
};

TEST_F(CharacterActionsTest, LeavesChangeWhatTheyName) {
    // For changes that take time: without it the question would come while the camera is still on
    // its way.
    const std::string settle = ", ActionWait: 1";
    // Each row holds the actions, the question to ask afterwards and the answer wanted. A height
    // of 1 puts the capsule's centre at 0.5, half of it. The row with the fade asks without a wait
    // and still finds the camera at its own start, while the row with the shape waits a second and
    // finds it at the motor.
    Try({
        {"ActionCharacterProperies: {changeProperty: Height, valueNumber: 1}",
         "get Player CapsuleMover.center", "[0,0.5,0]"},
        {"ActionCharacterMount", "get Player CapsuleMover.detectCollisions", "false"},
        {"ActionCharacterIK: {part: Feet, enable: false}", "get Player CharacterAnimator.useFootIK", "false"},
        {"ActionCharacterVisibility: {character: $hero, visible: false}",
         "get Body SkinnedMeshRenderer.enabled", "false"},
        {"ActionCharacterRagdoll", "get Player CapsuleMover.enabled", "false"},
        {"ActionPlayerMovementInput: {inputType: SideScrollZ, invertAxis: true}",
         "get Player PlayerCharacter.invertAxis", "true"},
        {"ActionCameraChange: {mainCameraMotor: true}", "get Eye SceneObject.position", "[0,9,0]"},
        {"ActionCameraChangeFade: {cameraMotor: $motor}", "get Eye SceneObject.position", "[0,2,-6]"},
        {"ActionCameraChangeShape: {cameraMotor: $motor}" + settle, "get Eye SceneObject.position",
         "[0,9,0]"},
        {"ActionAdventureCamera: {cameraMotor: $orbit, changePivotOffset: true, pivotOffset: [1, 0, 0]}",
         "get Orbit CameraMotorTypeAdventure.pivotOffset", "[1,0,0]"},
    });
}

TEST_F(CharacterActionsTest, TeleportAndStatesActOnThePlayer) {
    Perform(
        "ActionCharacterTeleport: {position: $lamp, rotate: true}, "
        "ActionChangeCharacterAnimationRandom: {state: AnimationClip, stateClip: [animations/figure/Lie]}, "
        "ActionWait: 0.5");
    EXPECT_THAT(Find("Player")->Position(), IsNear(Vec3(4, 0, 0)));
    // Lamp is turned by 180 degrees, so a player that took over its rotation looks backward.
    EXPECT_THAT(Find("Player")->Forward(), IsNear(-Axis::Forward));
    // Hips this near the floor show that the clip of lying down really moves the figure. The half
    // second of waiting gives the pose time to arrive.
    EXPECT_LT(Find("Hips")->Position().y, 0.3);
}

// The same loaded script is run twice with different invokers, so a target remembered from the
// first run would make the second one fail.
TEST_F(CharacterActionsTest, EachRunFacesItsOwnInvoker) {
    Load(
        "Actions: [ActionCharacterDirection: {character: Player, direction: Target, directionTarget: "
        "Invoker}]");
    // From the player at the origin, Lamp at x = 4 lies to the right and Eye at z = -6 lies
    // behind. Eye is also 2 up, yet the wanted facing is level.
    for (const auto& [invoker, facing] : {std::pair{"Lamp", Axis::Right}, {"Eye", -Axis::Forward}}) {
        Get<Tessarin::Actions>("Script")->Execute(Find(invoker));
        Wait(0.5);
        EXPECT_THAT(Find("Player")->Forward(), IsNear(facing));
    }
}

TEST_F(CharacterActionsTest, ThePlayerArrivesWhereTheLoadSaysOnlyOnce) {
    // Without gravity the player stays where it was put, so its place can be compared after some
    // frames.
    Write("scenes/Yard",
          "objects: [{template: templates/figures/Player, with: {locomotion: {useGravity: false}}}]");
    Begin("ActionLoadScenePlayer: {sceneName: Yard, playerPosition: [1, 2, 3]}");
    Frames(2);
    EXPECT_THAT(Find("Player")->Position(), IsNear(Vec3(1, 2, 3)));
    // This load names no position. The player must stand at the origin again, which shows that the
    // earlier position was used up by the first load.
    Scenes::Load("Yard");
    Frames(2);
    EXPECT_THAT(Find("Player")->Position(), IsNear(Vec3()));
}

TEST_F(CharacterActionsTest, AFailedLoadLeavesNoPlacementForALaterScene) {
    Write("scenes/Yard",
          "objects: [{template: templates/figures/Player, with: {locomotion: {useGravity: false}}}]");
    // The scene does not exist, so no player arrives to use up the position. It has to be dropped
    // with the failed load, or the player of Yard would start at 1, 2, 3.
    Begin("ActionLoadScenePlayer: {sceneName: Nowhere, playerPosition: [1, 2, 3]}");
    Frames(2);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Nowhere")));
    Scenes::Load("Yard");
    Frames(2);
    EXPECT_THAT(Find("Player")->Position(), IsNear(Vec3()));
}

TEST_F(CharacterActionsTest, ACrowdedCapsuleSeesEveryCollider) {
    // More of the character's own colliders than a small buffer would hold, and then one in the way.
    std::string pebbles;
    // The pebbles are children of the crowd and lie inside its capsule, so a check that counted
    // them would find no room even without the rock.
    for (int i = 0; i < 60; ++i)
        pebbles += "{name: Pebble, position: [0, 0.5, 0], components: [SphereCollider: {radius: 0.05}]}, ";
    stage += fmt::format(
        "\n- {{name: Crowd, position: [6, 0, 0], components: [CapsuleMover, Character], children: [{}]}}",
        pebbles);
    stage += "\n- {name: Rock, position: [6, 1, 0], components: [SphereCollider: {radius: 0.1}]}";
    Load("ConditionCharacterCapsule: {character: Invoker, height: 1.8}");
    // Measured from where the crowd stands now, in case it has moved since loading. One unit up is
    // within the height of 1.8.
    Find("Rock")->SetPosition(Find("Crowd")->Position() + Vec3(0, 1, 0));
    EXPECT_FALSE(Get<Tessarin::ICondition>("Script")->Check(Find("Crowd")));
    Find("Rock")->SetActive(false);
    // With the rock off, just the character's own colliders are left in the capsule, and those do
    // not count as obstacles.
    EXPECT_TRUE(Get<Tessarin::ICondition>("Script")->Check(Find("Crowd")));
}

TEST_F(CharacterActionsTest, ConditionsSeeTheCharacterAndItsRoom) {
    // The capsule rows depend on the beam, whose underside is 1.9 above the floor: a height of 1.8
    // fits below it and a height of 2 does not.
    const std::pair<const char*, bool> cases[] = {
        {"ConditionCharacterProperty: {property: IsRunning}", true},
        {"ConditionCharacterProperty: {target: Player, property: IsRunning}", false},
        {"ConditionCharacterProperty: {target: $hero, property: IsGrounded}", true},
        {"ConditionCharacterBusy: {state: IsNotBusy}", false},
        {"ConditionCharacterBusy: {character: Invoker, state: IsNotBusy}", true},
        {"ConditionCharacterCapsule: {character: Player, height: 1.8}", true},
        {"ConditionCharacterCapsule: {character: Player, height: 2}", false},
    };
    for (const auto& [condition, holds] : cases) {
        Load(condition);
        // Gives the player time to settle on the floor before it is asked whether it is grounded.
        Frames(5);
        // The invoker is Head, not Player, so a row that says Invoker is answered for a different
        // object than a row that says Player.
        EXPECT_EQ(Get<Tessarin::ICondition>("Script")->Check(Find("Head")), holds) << condition;
    }
}

TEST_F(CharacterActionsTest, IgnitersHearJumpsLandingsAndTheirOwnFoot) {
    Load(R"(Trigger: {on: IgniterOnJump, do: [ActionDebugMessage: jump]},
            Trigger: {on: {IgniterOnJump: {jumpChain: 1}}, do: [ActionDebugMessage: again]},
            Trigger: {on: IgniterOnLand, do: [ActionDebugName]},
            Trigger: {on: {IgniterCharacterStep: {step: Left}}, do: [ActionDebugMessage: step]})");
    // The beam hangs right above the player and would cut the jump short.
    Find("Beam")->SetActive(false);
    Wait(0.6);
    Ask("key Space down");
    Wait(2);
    // The landing names the player as its invoker. The trigger for jumpChain 1 stays silent, as a
    // first jump is not part of a chain.
    EXPECT_EQ(Said(), "jump Player");
    using enum Tessarin::Characters::CharacterLocomotion::STEP;
    // The steps are raised by hand, so no walking is needed. Left and Any reach the igniter for
    // the left foot and Right does not, hence two answers for three steps.
    for (const auto foot : {Left, Right, Any}) Hero().onStep.Raise(foot);
    EXPECT_EQ(Said(), "step step");
}

TEST_F(CharacterActionsTest, ABlendShapeEasesToItsWeight) {
    // Replaces the shared stage, since this test needs one renderer with a morph and no player.
    stage =
        "- {name: Blob, id: blob, components: [SkinnedMeshRenderer: {model: [{sphere: 1, morph: {Puff: "
        "{scale: 2}}}]}]}";
    Begin("ActionBlendShape: {skinnedMeshRenderer: $blob, blendShape: Puff, weight: 80, duration: 1}");
    Wait(0.25);
    // The change is eased: a quarter of the way through, a linear one would already be at 20 of
    // 80.
    EXPECT_THAT(Ask("get Blob SkinnedMeshRenderer.blendShapeWeights"), testing::StartsWith("[10"));
    Wait(1);
    EXPECT_EQ(Ask("get Blob SkinnedMeshRenderer.blendShapeWeights"), "[80]");

    // With nothing to change it ends at once, and it ends when its object goes.
    Begin("ActionBlendShape: {blendShape: Puff, weight: 80, duration: 5}");
    Frames(2);
    EXPECT_FALSE(IsBusy());
    Begin("ActionBlendShape: {skinnedMeshRenderer: $blob, blendShape: Puff, weight: 80, duration: 5}");
    // A tenth of the 5 seconds has passed, so the action is still running when its object is
    // destroyed.
    Wait(0.5);
    Destroy(Find("Blob"));
    Frames(4);
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(Problems(), IsEmpty());
}

}  // namespace
