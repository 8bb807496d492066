/*
 * Plays clips on a character, lets it fall, makes it reach and look, and swaps its model, then
 * measures bones, clip weights and the cursor. Most tests start a scene with one character, act on
 * it through Hero() and Animation(), let time pass and read the outcome from the bones. The waits
 * are matched to the fade times passed in, so changing one calls for changing the other. The
 * hotspot tests add an object named Sign through the fixture's helper.
 */
#include "characters/CharacterTest.h"
#include "characters/body/CharacterAttachments.h"
#include "characters/body/CharacterHandIK.h"
#include "characters/body/CharacterHeadTrack.h"
#include "platform/render/Cursor.h"

namespace {

class BodyTest : public CharacterTest {
protected:
    /// Starts with `character` and an object named Sign at `position` with these components.
    void StartWithSign(const std::string& character, const std::string& position,
                       const std::string& components) {
        // `components` follows the first "- " directly, so further entries must bring their own
        // line break and the indentation of four spaces.
        StartWith(
            character, "{}",
            fmt::format("\n- name: Sign\n  position: {}\n  components:\n    - {}", position, components));
    }
};
using enum HumanBone;
using enum CharacterAnimation::Layer;

TEST_F(BodyTest, AReplacedStateHoldsFadesOutAndIsRemoved) {
    StartWith("Character");
    // A reference to the live list, so the later checks see states come and go without fetching it
    // again.
    const auto& states = Animation().characterAnimation.States();
    const auto weights = [&] {
        std::vector<int> percent;
        for (const auto& state : states) percent.push_back(RoundToInt(state->Input().weight * 100));
        return percent;
    };
    const float standing = Bone(Hips)->Position().y;
    Animation().SetState(Clip("Lie"), nullptr, 1, 0, 1, Layer1);
    Frames();
    EXPECT_LT(Bone(Hips)->Position().y, standing - 0.3f);

    Animation().SetState(Clip("Wave"), nullptr, 1, 0.5f, 1, Layer1);
    Wait(0.25);
    // Wave is halfway through its fade of 0.5 s while Lie still has its full weight. If Lie faded
    // at the same time, the body would partly return to standing in between.
    EXPECT_THAT(weights(), ElementsAre(100, 50));
    Wait(0.5);
    // At 0.75 s Wave has been complete for 0.25 s, and Lie, which began to fade only then, is
    // about half gone. By 1.05 s it has been removed.
    EXPECT_THAT(weights(), ElementsAre(testing::AllOf(testing::Gt(40), testing::Lt(60)), 100));
    Wait(0.3);
    EXPECT_THAT(weights(), ElementsAre(100));

    // A higher layer stays on top of what comes later.
    Animation().SetState(Clip("Lie"), nullptr, 1, 0, 1, Layer2);
    // Set after Lie but on the lower layer, so the hips must stay down.
    Animation().SetState(Clip("Cheer"), nullptr, 1, 0, 1, Layer1);
    Frames(2);
    EXPECT_LT(Bone(Hips)->Position().y, standing - 0.3f);
    for (const auto layer : {Layer1, Layer2}) Animation().ResetState(0.1f, layer);
    Wait(0.2);
    EXPECT_THAT(states, IsEmpty());
    EXPECT_NEAR(Bone(Hips)->Position().y, standing, 0.03);
}

TEST_F(BodyTest, AnEndingGestureFreezesUntilTheNextHasFadedIn) {
    StartWith("Character");
    const auto& gestures = Animation().characterAnimation.Gestures();
    Animation().CrossFadeGesture(Clip("StandUp"), 1, nullptr, 0, 0);
    Wait(Clip("StandUp")->length - 0.1);
    // Comes 0.1 s before the first gesture ends, with a fade-in of 0.5 s. The first has to hold
    // its last pose for the remaining 0.4 s, or the body would drop out of it too early.
    Animation().CrossFadeGesture(Clip("StandUp"), 1, nullptr, 0.5f, 0.1f);
    Wait(0.45);
    ASSERT_EQ(gestures.size(), 2);
    // 0.45 s into the fade the old gesture still has its full weight; at 0.55 s it is gone.
    EXPECT_EQ(gestures[0]->Input().weight, 1);
    Wait(0.1);
    EXPECT_EQ(gestures.size(), 1);
    Animation().StopGesture(0.2f);
    Wait(0.25);
    EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(BodyTest, AStoppedGestureFadesOutFromWhereItWas) {
    // While it fades in, and with a quarter of a second left of its fade-out.
    const struct {
        float fadeIn;
        double stopAt;
        // In the first case 0.2 s of a fade-in of 1 s gives 0.2. In the second, a negative stopAt
        // counts back from the clip's end: 0.25 s left of a fade-out of 0.5 s gives 0.5.
        float weight;
    } cases[] = {{1, 0.2, 0.2f}, {0, -0.25, 0.5f}};
    for (const auto& [fadeIn, stopAt, weight] : cases) {
        StartWith("Character");
        const auto& gestures = Animation().characterAnimation.Gestures();
        Animation().CrossFadeGesture(Clip("StandUp"), 1, nullptr, fadeIn, 0.5f);
        Wait(stopAt < 0 ? Clip("StandUp")->length + stopAt : stopAt);
        Animation().StopGesture(0.5f);
        float last = gestures.at(0)->Input().weight;
        EXPECT_NEAR(last, weight, 0.05) << stopAt;
        for (int frame = 0; frame < 40 && !gestures.empty(); ++frame) {
            Frames();
            // The gesture is removed during one of these frames, and gestures[0] would then not
            // exist.
            if (gestures.empty()) break;
            const float now = gestures[0]->Input().weight;
            EXPECT_LE(now, last) << stopAt;
            // Together with the check above, the weight may neither rise nor fall by 0.05 or more
            // in one frame, so stopping causes no jump.
            EXPECT_GT(now, last - 0.05f) << stopAt;
            last = now;
        }
        EXPECT_THAT(gestures, IsEmpty()) << stopAt;
    }
}

TEST_F(BodyTest, OnlyAClipThatShowsMakesSteps) {
    // A walk at weight 0.3 is too faint to be heard, while at 0.5 it makes two steps within the
    // 0.6 s below.
    for (const auto& [weight, steps] : {std::pair{0.3f, 0}, {0.5f, 2}}) {
        StartWith("Character");
        int heard = 0;
        Hero().onStep.Add(&Hero(), [&] { ++heard; });
        Animation().SetState(Clip("Walk"), nullptr, weight, 0, 1, Layer1);
        Wait(0.6);
        EXPECT_EQ(heard, steps);
    }
}

TEST_F(BodyTest, ARagdollFallsRestsAndStandsUpOnlyIfAsked) {
    for (const bool standsUp : {true, false}) {
        StartWith("Character");
        // The character is already moving when it goes limp, so the fall carries it on; the check
        // that z exceeds 1.5 depends on this.
        Locomotion().SetDirectionalDirection(Axis::Forward);
        Wait(0.3);
        Hero().SetRagdoll(true, standsUp);
        ASSERT_TRUE(game->WaitUntil([&] { return Bone(Head)->Position().y < 0.4f; }));
        Wait(6);
        // After six seconds only the character asked to stand up by itself has done so; the other
        // stays limp until told.
        EXPECT_EQ(Hero().IsRagdoll(), !standsUp);
        // The lower leg keeps its distance from its parent bone, so the fall has not pulled the
        // joints apart.
        EXPECT_NEAR(glm::length(Bone(LeftLowerLeg)->LocalPosition()), 0.23, 0.02);
        EXPECT_GT(Place().z, 1.5);
        Hero().SetRagdoll(false);
        Wait(2);
        EXPECT_NEAR(Place().y, 0, 0.01);
        EXPECT_THAT(Bone(Head)->Position(), IsNear(Place() + Axis::Up, 0.1f));
    }
}

TEST_F(BodyTest, ALimpModelGoesWithItsCharacter) {
    StartWith("Character");
    Hero().SetRagdoll(true);
    Frames(5);
    Destroy(Find("Hero"));
    Frames(3);
    // No Animator may be left in the scene once the character is gone, even though its model was
    // limp at the time.
    EXPECT_EQ(Ask("find Animator"), "[]");
}

TEST_F(BodyTest, HeadHandsAndFeetGoWhereTheyAreWanted) {
    StartWith("Character", "{}", "\n- {name: Cup, position: [0.3, 0.9, 0.25]}");
    // Brings the yaw into a signed angle around zero, so that a head turned left reads as -60 and
    // not as 300.
    const auto headYaw = [] { return DeltaAngle(0, Bone(Head)->EulerAngles().y); };
    Hero().GetHeadTracker()->Track(Vec3(-5, 1, 2), 0.2f);
    // Cup lies at x = 0.3, on the character's right, so the nearest hand is the right one checked
    // below.
    Animation().GetCharacterHandIK()->Reach(CharacterHandIK::Limb::NearestHand, Find("Cup"), 0.5f);
    Wait(1);
    EXPECT_LT(headYaw(), -35);
    EXPECT_THAT(Bone(RightHand)->Position(), IsNear(Find("Cup")->Position(), 0.02f));
    Hero().GetHeadTracker()->Untrack(CharacterHeadTrack::MOVE_HEAD_SPEED);
    Wait(0.3);
    EXPECT_NEAR(headYaw(), 0, 3);
    Hero().GetHeadTracker()->Track(Vec3(-5, 1, 2), 0.2f);
    Wait(1);
    // The target is still being tracked, so the head turns back because of this switch alone.
    Animation().useSmartHeadIK = false;
    Wait(0.6);
    EXPECT_GT(headYaw(), -20);

    Find("Floor")->SetEulerAngles({0, 0, 20});
    Wait(1.5);
    for (const HumanBone foot : {LeftFoot, RightFoot}) {
        // Measures straight down from each foot to the tilted floor. Both have to be 0.1 above it,
        // which on a slope of 20 degrees means different heights. A ray that misses makes value()
        // throw and the test fail.
        const auto ground =
            Get<Collider>("Floor")->WorldShape().Raycast({Bone(foot)->Position(), -Axis::Up}, 1);
        EXPECT_NEAR(ground.value().distance, 0.1, 0.02);
    }
}

TEST_F(BodyTest, AModelWithoutAnAnimatorIsRefusedAndTheOldOneStays) {
    Write("templates/Statue", "object: {name: Statue}");
    StartWith("Character");
    // Made limp first, so the test can tell that a refused model leaves this state alone too.
    Hero().SetRagdoll(true);
    const Ref<SceneObject> head = Bone(Head);
    EXPECT_EQ(ErrorOf([] { Animation().ChangeModel(Content::Load<SceneObject>("templates/Statue")); }),
              CharacterAnimator::EXC_NO_ANIMATOR);
    Frames(2);
    // A Ref turns false once its object is destroyed, so the old model must have outlived the
    // failed change.
    EXPECT_TRUE(head);
    EXPECT_EQ(Bone(Head), head);
    EXPECT_TRUE(Hero().IsRagdoll());
    EXPECT_FALSE(Find("Hero")->Find("Statue"));
}

TEST_F(BodyTest, AttachmentsMoveOverToANewModel) {
    StartWith("Character", "{}", "\n- {name: Torch}");
    // Taken before the model changes and used again after it, so the same CharacterAttachments has
    // to survive the change.
    CharacterAttachments& attachments = *Animation().GetCharacterAttachments();
    attachments.Attach(RightHand, Find("Torch"), {0, 0.2f, 0});
    const Ref<SceneObject> oldHand = Bone(RightHand);
    Animation().ChangeModel(Content::Load<SceneObject>("templates/figures/Figure"));
    Frames(2);
    EXPECT_FALSE(oldHand);
    EXPECT_EQ(Find("Torch")->Parent(), Bone(RightHand));
    // The offset given to Attach must be kept under the new hand, and not be worked out afresh
    // from where the torch happened to be.
    EXPECT_THAT(Find("Torch")->LocalPosition(), IsNear({0, 0.2f, 0}));
    attachments.Detach(RightHand);
    EXPECT_FALSE(Find("Torch")->Parent());
}

TEST_F(BodyTest, AHotspotSetsTheCursorWhileThePointerIsOnItAndRestoresItWhenItGoes) {
    Write("sprites/Dot", "Sprite: {svg: '<circle r=\"9\"/>'}");
    StartWithSign("Character", "[3, 0.5, 2]",
                  "BoxCollider\n    - Hotspot: {cursorData: {enabled: true, mouseOverCursor: sprites/Dot, "
                  "cursorPosition: [2, 3]}}");
    Ask("tap Sign");
    Frames();
    EXPECT_EQ(Cursor::Current().texture, Content::Load<Texture2D>("sprites/Dot"));
    EXPECT_EQ(Cursor::Current().hotspot, Vec2(2, 3));
    // The pointer is still on Sign when it goes, so the cursor must be restored without the
    // pointer having left.
    Destroy(Find("Sign"));
    Frames(2);
    EXPECT_FALSE(Cursor::Current().texture);
    EXPECT_EQ(Cursor::Current().hotspot, Vec2());
}

TEST_F(BodyTest, AHotspotShowsItselfAndDrawsTheEyeWhileThePlayerIsNear) {
    Write("templates/Marker", "object: {name: Marker}");
    for (const bool listed : {true, false}) {
        StartWithSign("Player", "[6, 1, 0]",
                      fmt::format("Hotspot: {{proximityData: {{enabled: true, radius: 3, template: "
                                  "templates/Marker, offset: [0, 1, 0]}}, headTrackData: {{enabled: true, "
                                  "radius: 3, characters: [{}]}}}}",
                                  listed ? "Player" : ""));
        // (4, 0, -1) is about 2.4 from Sign at (6, 1, 0), inside the radius of 3, while the origin
        // used later is more than 6 away.
        Locomotion().Teleport({4, 0, -1});
        Wait(2);
        EXPECT_THAT(Ask("where Marker"), HasSubstr("true"));
        // The marker appears in both rounds, but the head turns toward Sign only when the
        // character is on the list.
        EXPECT_EQ(Bone(Head)->Forward().x > 0.5, listed);
        Locomotion().Teleport({});
        Wait(1);
        EXPECT_THAT(Ask("where Marker"), HasSubstr("false"));
        EXPECT_LT(Bone(Head)->Forward().x, 0.4);
    }
}

}  // namespace
