/*
 * Checks the figure template as a whole: limbs that reach for goals, a head that looks at a point,
 * the base controller, the clips and the parts a figure can wear. Goals are set from a listener
 * while the rig is being solved, which is why the tests hand over a function and then run frames.
 * Positions are compared in the figure's own space, so where it stands doesn't enter into the
 * numbers.
 */
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "support/GameTest.h"

namespace {

struct Puppeteer final : Component, IkListener {
    // An empty function is allowed and leaves the rig without goals for that frame.
    void WhenSolvingIk(HumanoidRig& rig) override {
        if (pull) pull(rig);
    }

    std::function<void(HumanoidRig&)> pull;
};

class Figures : public GameTest {
protected:
    // The figure stands off the origin and turned by 90 degrees, so a mix-up of local and world
    // space can't pass unnoticed.
    void SetUp() override {
        Start(
            "[{template: templates/figures/Figure, position: [5, 0, 0], rotation: [0, 90, 0], with: {clip: "
            "Hold}}]");
        figure = Find("Figure");
        animator = figure->Get<Animator>();
    }
    // Replaces the function of the one Puppeteer on the figure, adding the component on the first
    // call. The frames must follow, as the function takes effect only when the rig is next solved.
    void Pull(std::function<void(HumanoidRig&)> pull) {
        figure->GetOrAdd<Puppeteer>()->pull = std::move(pull);
        Frames(3);
    }
    Vec3 Local(HumanBone bone) { return figure->ToLocalPoint(animator->Bone(bone)->Position()); }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
};

TEST_F(Figures, LimbsReachTheirGoalsOrPointAtThemAndLetGo) {
    Frames();
    const Vec3 resting = Local(HumanBone::RightHand);
    const Vec3 step{-0.1f, 0.3f, 0.05f};
    const Vec3 handle{0.35f, 1.05f, 0.25f};
    Pull([&](HumanoidRig& rig) {
        rig.SetGoalPosition(IkGoal::LeftFoot, figure->ToWorldPoint(step), 1);
        rig.SetGoalPosition(IkGoal::RightHand, figure->ToWorldPoint(handle), 1);
        // Far out of reach, so the arm can only stretch towards it. The hand then stands a full
        // arm's length, 0.41, above the shoulder joint.
        rig.SetGoalPosition(IkGoal::LeftHand, figure->ToWorldPoint({-0.26f, 50, 0}), 1);
    });
    EXPECT_LT(glm::distance(Local(HumanBone::LeftFoot), step), 2e-3);
    EXPECT_GT(Local(HumanBone::LeftLowerLeg).z, 0.15f) << "a knee bends forward";
    EXPECT_LT(glm::distance(Local(HumanBone::RightHand), handle), 2e-3);
    EXPECT_LT(Local(HumanBone::RightLowerArm).y, 0.95f) << "an elbow hangs down";
    EXPECT_NEAR(Local(HumanBone::LeftHand).y - Local(HumanBone::LeftUpperArm).y, 0.41f, 2e-3);
    // Goals last only as long as a listener sets them, so with none the hand goes back to its
    // resting place.
    Pull({});
    EXPECT_LT(glm::distance(Local(HumanBone::RightHand), resting), 0.01);
}

TEST_F(Figures, TheHeadTurnsByItsWeightButNoFurtherThanANeckAllows) {
    // A point 10 ahead and 10 to the right is at 45 degrees, and the mirrored one at half weight
    // gives -22.5. The third is almost straight behind, at about 174 degrees, and is held at 85.
    const std::tuple<Vec3, float, float> cases[] = {
        {{10, 1, 10}, 1, 45}, {{-10, 1, 10}, 0.5f, -22.5f}, {{1, 1, -10}, 1, 85}};
    for (const auto& [point, weight, yaw] : cases) {
        Pull([&](HumanoidRig& rig) { rig.SetLookAt(figure->ToWorldPoint(point), weight); });
        // 90 is the figure's own turn, taken off to leave the head's yaw relative to the body.
        EXPECT_NEAR(DeltaAngle(90, animator->Bone(HumanBone::Head)->EulerAngles().y), yaw, 5);
    }
}

TEST_F(Figures, TheBaseControllerFollowsACharacterAndTakesMoreStates) {
    Start(R"([{template: templates/figures/Figure, with: {controller: {include: animations/figure/Base,
              with: {triggers: [onHit], anyState: [{to: Dizzy, when: [onHit]}]}}}}])");
    animator = Get<Animator>("Figure");
    // Waits first and then names the current clip, so each call moves the test on and the order of
    // the checks matters.
    const auto clipAfter = [&](double seconds) {
        Wait(seconds);
        return animator->CurrentState().clip->AssetName();
    };
    animator->SetFloat("Movement", 0.5f);
    EXPECT_EQ(clipAfter(0.1), "Walk");
    animator->SetFloat("Movement", 1);
    animator->SetTrigger("Jump");
    animator->SetFloat("IsGrounded", 0);
    EXPECT_EQ(clipAfter(1), "Fall");
    // Movement is still 1 from before the jump, so landing leads to Run and not to Walk.
    animator->SetFloat("IsGrounded", 1);
    EXPECT_EQ(clipAfter(0.5), "Run");
    Ask("call Figure Animator.CrossFade Cheer");
    EXPECT_EQ(clipAfter(0.1), "Cheer");
    // anyState lets the added trigger interrupt even Cheer, which was entered by a direct call.
    animator->SetTrigger("onHit");
    EXPECT_EQ(clipAfter(0.1), "Dizzy");
}

TEST_F(Figures, EveryClipFindsItsBonesAndKeepsTheFeetAboveTheFloor) {
    for (const std::string& path : Content::PathsOf(TypeOf<AnimationClip>(), "animations/figure")) {
        const auto clip = Content::Load<AnimationClip>(path);
        if (!clip) continue;
        for (const AnimationTrack& track : clip->tracks.all)
            EXPECT_TRUE(FindAnimated(figure, track.path)) << path << ": " << track.path;
        // Starts above any height that could pass for a foot near the floor, and then only falls.
        // Impose holds for one frame, so the pose is set again for every step of 0.02 s.
        float lowest = 1;
        for (float time = 0; time < clip->length; time += 0.02f) {
            animator->Impose(clip, time);
            Frames();
            lowest = std::min({lowest, Local(HumanBone::LeftFoot).y, Local(HumanBone::RightFoot).y});
        }
        EXPECT_GT(lowest, 0.04f) << path;
    }
}

TEST_F(Figures, EveryHairHatAndExtraFitsTogether) {
    Start(R"(
      - {repeat: {each: [short, spiky, curly, ponytail, long, bun, bald]}, template: templates/figures/Figure,
         with: {hair: =item, body: female}}
      - {repeat: {each: [police, fire, beanie, cap, medic]}, template: templates/figures/Figure, with: {hat: =item}}
      - {name: Dandy, template: templates/figures/Figure, with: {rightHand: [{name: Cane}], clip: Aim,
         extras: [beard, moustache, glasses, shades, mask, headset, badge, tie, belt, stripes, skirt]}})");
    Frames();
    // Dandy isn't rotated, so the world's z is its forward. Both 0.95 limits allow the cane a tilt
    // of about 18 degrees.
    EXPECT_GT(Find("Cane")->Forward().z, 0.95f);
    EXPECT_GT(Find("Cane")->Up().y, 0.95f);
}

}  // namespace
