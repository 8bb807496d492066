/*
 * Drives an animator, a tween and a timeline on one door through actions, and reads the outcome
 * from the door itself. The door's tween and timeline do not start by themselves, so what a test
 * sees comes from its action.
 */
#include "actions/LeafTest.h"
#include "platform/animation/Animator.h"

namespace {

class AnimationActions : public LeafTest {
protected:
    AnimationActions() {
        stage = R"(
- name: Door
  id: door
  components:
    - Animator
    - TweenAnimation: {value: 2, ease: Linear, autoPlay: false}
    - TimelineDirector: {playOnEnable: false, stopped: [{target: $door, call: SetActive, with: false}]})";
    }
};

TEST_F(AnimationActions, SetParametersByType) {
    const std::pair<const char*, float> cases[] = {{"Trigger", 1}, {"Int", 3}, {"Float", 0.5f}, {"Bool", 0}};
    for (const auto& [type, value] : cases) {
        Begin(fmt::format(R"(ActionAnimate: {{animator: $door, parameterName: P, parameterType: {},
                                              parameterInteger: 3, parameterFloat: 0.5, parameterBool: false}})",
                          type));
        // All four types are read back as a float, so a trigger that was set counts as 1 and a
        // false bool as 0.
        EXPECT_EQ(Get<Animator>("Door")->GetFloat("P"), value) << type;
    }
}

TEST_F(AnimationActions, RetuneAndPlayATween) {
    const std::pair<const char*, float> cases[] = {
        {"ActionSetTweenEndValue", 2}, {"ActionSetTweenTimeValue", 0.25f}, {"ActionSetTweenDelayValue", 0}};
    // Linear easing makes the places exact after half a second: an end of 4 gives 2, a time of 4
    // gives 2 * 0.5 / 4 = 0.25, and a delay of 4 leaves the door at 0.
    for (const auto& [action, afterHalfASecond] : cases) {
        Begin(fmt::format("{}: {{tweenAnimation: $door, amount: 4, createTween: true}}", action));
        Wait(0.5);
        EXPECT_NEAR(Find("Door")->Position().x, afterHalfASecond, 0.01f) << action;
    }
}

TEST_F(AnimationActions, StoppingATimelineThatPlaysReportsItsEnd) {
    Begin("ActionTimeline: $door");
    EXPECT_TRUE(Find("Door")->IsActive());
    // The stopped hook turns the door off, so an inactive door is the proof that the stop was
    // reported.
    Begin("ActionTimeline: $door, ActionTimeline: {director: $door, operation: Stop}");
    EXPECT_FALSE(Find("Door")->IsActive());
}

}  // namespace
