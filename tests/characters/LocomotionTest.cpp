/*
 * Runs a character through whole scenes on the fixture's floor and checks where it ends up, which
 * way it faces and what it reports. StartWith builds the scene and lets the hero settle; a test
 * then gives commands, either as key and pointer input or directly through the locomotion, and
 * lets time pass. A second StartWith within a test begins again with a new hero at the origin, so
 * nothing looked up before it should be used afterwards.
 */
#include "characters/CharacterTest.h"
#include "platform/core/Time.h"
#include "scripting/saves/SaveLoadManager.h"

namespace {

using LocomotionTest = CharacterTest;

TEST_F(LocomotionTest, ByKeysAloneItRunsJumpsAGapInTheGraceTimeAndStopsAtAWall) {
    for (const auto& [framesLate, crosses] : {std::pair{4, true}, {24, false}}) {
        StartWith("Player", "{locomotion: {jumpTimes: 0, jumpForce: 8}}", R"(
- {name: Beyond, position: [0, -0.5, 18], components: [BoxCollider: {size: [8, 1, 10]}]}
- {name: Wall, position: [0, 2, 20.5], components: [BoxCollider: {size: [8, 4, 1]}]})");
        Ask("key W down");
        ASSERT_TRUE(game->WaitUntil([&] { return !Locomotion().characterController->IsGrounded(); }));
        // The floor ends at z = 10, and the hero's centre may get up to 0.4 past the edge before
        // the controller loses the ground.
        EXPECT_NEAR(Place().z, 10.2, 0.2);
        // For its animation it stands a tenth of a second longer.
        Frames(framesLate);
        // The controller has already left the ground, but the character still counts as grounded 4
        // frames later and may jump. After 24 frames it does not, and the key press comes too late
        // to save it from the gap.
        EXPECT_EQ(Hero().IsGrounded(), framesLate < 6);
        Ask("key Space down");
        Wait(4);
        EXPECT_EQ(Hero().IsGrounded(), crosses);
        // The far floor reaches from z = 13 to 23 and the wall's near face is at z = 20. With W
        // still held, the hero stops 0.3 short of it.
        if (crosses) EXPECT_THAT(Place(), IsNear({0, 0, 19.7f}, 0.01f));
    }
}

TEST_F(LocomotionTest, EveryInputModeMovesThePlayerItsOwnWay) {
    const struct {
        const char* mode;
        std::vector<const char*> input;
        // The direction from the origin to where the hero ends up; only its angle counts. A and W
        // together give the diagonal in the first mode, while SideScrollX drops the W and leaves
        // (-1, 0, 0).
        Vec3 heading;
    } cases[] = {
        {"Directional", {"key A down", "key W down"}, {-1, 0, 1}},
        {"Directional", {"down 0.25 0.22", "move 0.9 0.22"}, {1, 0, 0}},
        {"SideScrollX", {"key A down", "key W down"}, {-1, 0, 0}},
        {"SideScrollZ", {"key D down"}, {0, 0, 1}},
        {"TankControl", {"key S down"}, {0, 0, -1}},
        {"PointAndClick", {"tap 0.9 0.5"}, {1, 0, 0}},
        {"FollowPointer", {"down 0.1 0.5"}, {-1, 0, 0}},
    };
    for (const auto& [mode, input, heading] : cases) {
        StartWith("Player", fmt::format("{{inputType: {}}}", mode));
        for (const char* command : input) Ask(command);
        Wait(1.5);
        // Checked before the angle, which would mean little for a hero that had hardly moved.
        EXPECT_GT(glm::length(Place()), 2) << mode;
        EXPECT_LT(Angle(Place(), heading), 8) << mode;
    }
}

TEST_F(LocomotionTest, LosingControlStopsItAtOnceAndHidesTheStick) {
    StartWith("Player");
    Ask("key W down");
    Wait(0.5);
    // 2 stands for running and 1 for walking.
    EXPECT_EQ(Hero().GetCharacterMotion(), 2);
    EXPECT_NE(Ask("find TouchStick"), "[]");
    Locomotion().SetIsControllable(false);
    // Taken before another frame passes, so even a short slide to a halt would show.
    const Vec3 stopped = Place();
    Wait(0.5);
    EXPECT_THAT(Place(), IsNear(stopped));
    EXPECT_EQ(Ask("find TouchStick"), "[]");
}

TEST_F(LocomotionTest, SentToAPointItGoesRoundADeskAndCallsBackOnce) {
    const std::string desk =
        "\n- {name: Desk, position: [0, 0.35, 3], components: [BoxCollider: {size: [3, 0.7, 1]}]}";
    // With the navigation mesh a desk stands in the way; without it the hero goes straight, so the
    // path is left clear.
    for (const bool navigates : {true, false}) {
        StartWith("Character", fmt::format("{{locomotion: {{canUseNavigationMesh: {}}}}}", navigates),
                  navigates ? desk : "");
        int arrivals = 0;
        Locomotion().SetTarget({0, 0, 6}, FromEuler({0, 90, 0}), 0, Callback<>::Unowned([&] { ++arrivals; }));
        for (int frame = 0; frame < 240; ++frame) {
            Frames();
            // The desk covers x from -1.5 to 1.5 and z from 2.5 to 3.5. The hero's centre must
            // stay 0.2 clear of that in every frame, since the final place alone would not show a
            // path through the desk.
            ASSERT_TRUE(!navigates || std::abs(Place().x) > 1.7f || std::abs(Place().z - 3) > 0.7f);
        }
        // The loop runs on well after the arrival, so a callback repeated in later frames would be
        // counted here.
        EXPECT_EQ(arrivals, 1);
        EXPECT_THAT(Place(), IsNear({0, 0, 6}, 0.06f));
        EXPECT_THAT(Find("Hero")->Forward(), IsNear(Axis::Right));
    }
}

TEST_F(LocomotionTest, AnArrivalMayGiveTheNextCommand) {
    StartWith("Character");
    // The callback gives a new command while the walk is just ending. If the walk cleared its
    // state after calling back, this turn would be lost and the hero would go on facing ahead.
    Locomotion().SetTarget({0, 0, 1}, {}, 0,
                           Callback<>::Unowned([] { Locomotion().SetRotation(-Axis::Right); }));
    Wait(1);
    EXPECT_THAT(Find("Hero")->Forward(), IsNear(-Axis::Right));
}

TEST_F(LocomotionTest, AFastRunnerStopsOnThePointItWasSentTo) {
    // At this speed a stride is longer than the band in which it counts as arrived, and it turns at once: it
    // could step back and forth over the point for ever.
    StartWith("Character", "{locomotion: {runSpeed: 20, angularSpeed: 100000}}");
    int arrivals = 0;
    Locomotion().SetTarget({0, 0, 3.1f}, {}, 0, Callback<>::Unowned([&] { ++arrivals; }));
    Wait(2);
    EXPECT_EQ(arrivals, 1);
    // At 60 frames a second one stride would be 20 / 60 = 0.33, far more than the 0.01 allowed
    // here, so the last stride has to be cut short.
    EXPECT_THAT(Place(), IsNear({0, 0, 3.1f}, 0.01f));
}

TEST_F(LocomotionTest, ItFollowsWithinItsBand) {
    for (const bool navigates : {true, false}) {
        StartWith("Character", fmt::format("{{locomotion: {{canUseNavigationMesh: {}}}}}", navigates),
                  "\n- {name: Lead, position: [3, 0, 0]}");
        // The band is 2 to 4. A lead 3 away is inside it, so the hero stays; at x = 7 the lead is
        // too far off, and the hero closes in until about 2 remain, near x = 5.
        Locomotion().FollowTarget(Find("Lead"), 2, 4);
        Wait(0.5);
        EXPECT_THAT(Place(), IsNear({}));
        Find("Lead")->SetPosition({7, 0, 0});
        Wait(3);
        EXPECT_THAT(Place(), IsNear({5.05f, 0, 0}, 0.1f));
    }
}

TEST_F(LocomotionTest, JumpsKeepTheirIntervalAndOnlyARealFallLands) {
    StartWith("Character", "{locomotion: {jumpTimes: 2}}");
    std::vector<float> landings;
    Hero().onLand.Add(&Hero(), [&](float speed) { landings.push_back(speed); });
    // Jump answers with the number of the jump, or -1 when it refuses. After 0.4 s it is too soon
    // for another, after 0.6 s the second is granted, and after 1.2 s both permitted jumps are
    // spent.
    EXPECT_EQ(Locomotion().Jump(), 1);
    Wait(0.4);
    EXPECT_EQ(Locomotion().Jump(), -1);
    Wait(0.2);
    EXPECT_EQ(Locomotion().Jump(), 2);
    Wait(0.6);
    EXPECT_EQ(Locomotion().Jump(), -1);
    Wait(2);
    // This weak hop must come down without raising onLand. The one landing in the list is that of
    // the double jump, and its speed is negative because it points down.
    Locomotion().Jump(1);
    Wait(1);
    EXPECT_THAT(landings, ElementsAre(testing::Lt(-6)));
}

TEST_F(LocomotionTest, APauseMovesNothingAndSpoilsNoDash) {
    StartWith("Character");
    Time::SetScale(0);
    Frames();
    // Begun while time stands still, the dash is accepted but must not use itself up in frames of
    // zero length: it covers its 5 units once time runs again.
    EXPECT_TRUE(Hero().Dash(Axis::Right, 2, 0.2f, 10));
    Frames(10);
    EXPECT_THAT(Place(), IsNear({}));
    Time::SetScale(1);
    Wait(1);
    EXPECT_THAT(Place(), IsNear({5, 0, 0}, 0.5f));
    // The head is checked as well, so that the figure cannot be left behind by the character that
    // moves it.
    EXPECT_THAT(Bone(HumanBone::Head)->Position(), IsNear(Place() + Axis::Up, 0.2f));

    const Vec3 dashed = Place();
    Hero().Dash(Axis::Right, 2, 0.2f, 0);
    // Started in the same frame, the root movement replaces the dash: the hero ends 3 ahead along
    // z and no further to the right.
    Hero().RootMovement(3, 1, 1, Curve::Line(0, 1), {}, {});
    Wait(1.5);
    EXPECT_THAT(Place(), IsNear(dashed + Vec3(0, 0, 3), 0.06f));
}

TEST_F(LocomotionTest, GoingBackwardsItRunsAtHalfSpeedUntilItHasTurned) {
    StartWith("Character");
    const auto speed = [] { return glm::length(Hero().GetCharacterState().forwardSpeed); };
    Locomotion().SetDirectionalDirection(-Axis::Forward);
    Frames();
    // Full speed is 4. One frame after the command the hero still faces the other way and goes at
    // 2.
    EXPECT_NEAR(speed(), 2, 0.05);
    Wait(0.5);
    EXPECT_NEAR(speed(), 4, 0.05);
    EXPECT_THAT(Find("Hero")->Forward(), IsNear(-Axis::Forward));
}

TEST_F(LocomotionTest, TurningSharplyItWalksUntilItRunsAgain) {
    StartWith("Character");
    Locomotion().SetDirectionalDirection({1, 0, 1});
    Wait(1.3);
    Locomotion().SetDirectionalDirection({-1, 0, -1});
    // While it faces away it goes at exactly half its speed, which is where a walk becomes a run.
    std::vector<int> motions;
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        motions.push_back(Hero().GetCharacterMotion());
    }
    EXPECT_EQ(motions.front(), 1);
    EXPECT_EQ(motions.back(), 2);
    // Sorted means one change from 1 to 2 and no way back: 1, 1, 2, 2 passes, while 1, 2, 1, 2
    // would show the animation flickering at the border.
    EXPECT_TRUE(std::ranges::is_sorted(motions)) << testing::PrintToString(motions);
}

TEST_F(LocomotionTest, EveryDashComesToAnEnd) {
    // Without a speed to fall below it would creep on; pulled along by its drag it would speed up.
    const struct {
        const char* locomotion;
        float drag;
        // The bound for x at the end. The dash with a drag of -1 must hardly leave the origin.
        float reach;
    } cases[] = {{"{runSpeed: 0}", 10, 10}, {"{}", -1, 0.01f}};
    for (const auto& [locomotion, drag, reach] : cases) {
        StartWith("Character", fmt::format("{{locomotion: {}}}", locomotion));
        EXPECT_TRUE(Hero().Dash(Axis::Right, 2, 0.2f, drag));
        Wait(2);
        EXPECT_EQ(Hero().GetCharacterState().isDashing, 0) << locomotion;
        const Vec3 stopped = Place();
        Wait(1);
        EXPECT_THAT(Place(), IsNear(stopped)) << locomotion;
        EXPECT_LT(Place().x, reach) << locomotion;
    }
}

TEST_F(LocomotionTest, ItCanFaceThePointer) {
    StartWith("Character");
    Locomotion().overrideFaceDirection = CharacterLocomotion::OVERRIDE_FACE_DIRECTION::GroundPlaneCursor;
    // The camera at (0, 8, -8) is pitched by 45 degrees, so the middle of the screen shows the
    // hero at the origin. A pointer at the same height but further right meets the ground straight
    // to its right.
    Ask("down 0.9 0.5");
    Wait(1);
    EXPECT_THAT(Find("Hero")->Forward(), IsNear(Axis::Right));
}

TEST_F(LocomotionTest, AClipMayHoldItInPlaceOrKeepItGoing) {
    using enum CharacterLocomotion::ANIM_CONSTRAINT;
    StartWith("Character");
    Locomotion().SetAnimatorConstraint(KEEP_POSITION);
    Locomotion().SetDirectionalDirection(Axis::Right);
    Wait(0.5);
    Locomotion().SetAnimatorConstraint(KEEP_MOVEMENT);
    Locomotion().SetDirectionalDirection({});
    Wait(0.5);
    // While held in place the hero did not turn towards x either. Kept going without a direction
    // it runs the way it faces: 4 a second for 0.5 s makes 2 along z.
    EXPECT_THAT(Place(), IsNear({0, 0, 2}, 0.1f));

    // A walk to a point goes on regardless.
    Locomotion().SetAnimatorConstraint(KEEP_POSITION);
    Locomotion().SetTarget({2, 0, 2}, {}, 0, {});
    Wait(1.5);
    EXPECT_THAT(Place(), IsNear({2, 0, 2}, 0.06f));
}

TEST_F(LocomotionTest, ItSlidesOffASlopeThatIsTooSteepAndStandsOnAGentleOne) {
    for (const int slope : {30, 60}) {
        StartWith("Character", "{}",
                  fmt::format("\n- {{position: [0, 4, 0], rotation: [{}, 0, 0], "
                              "components: [BoxCollider: {{size: [4, 0.2, 10]}}]}}",
                              slope));
        Locomotion().Teleport({0, 5, 0});
        Wait(4);
        // The hero drops onto the middle of the slope at a height of about 4. At 30 degrees it
        // stays up there; at 60 it slides down to the floor, and by then it no longer counts as
        // sliding.
        EXPECT_EQ(Place().y < 1, slope == 60) << slope << " ends at " << Place().y;
        EXPECT_EQ(Hero().GetCharacterState().isSliding, 0) << slope;
    }
}

TEST_F(LocomotionTest, ItPushesLooseBodies) {
    StartWith("Character", "{}",
              "\n- {name: Crate, position: [0, 0.5, 2], components: [BoxCollider, RigidBody]}");
    Locomotion().SetDirectionalDirection(Axis::Forward);
    Wait(1.5);
    EXPECT_GT(Find("Crate")->Position().z, 2.5);
}

TEST_F(LocomotionTest, AProfileBringsBackWhereItStood) {
    StartWith("Player", "{save: true}");
    Locomotion().Teleport({3, 0, 4}, FromEuler({0, 90, 0}));
    Tessarin::SaveLoadManager::Instance()->Save(0);
    // The new scene puts the hero back at the origin, so only the saved profile can return it to
    // (3, 0, 4).
    StartWith("Player", "{save: true}");
    EXPECT_NE(Ask("pref gamedata:00:character:player"), "null");
    Tessarin::SaveLoadManager::Instance()->Load(0);
    Frames(10);
    EXPECT_THAT(Place(), IsNear({3, 0, 4}));
    EXPECT_THAT(Find("Hero")->Forward(), IsNear(Axis::Right));
}

}  // namespace
