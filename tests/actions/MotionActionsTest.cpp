/*
 * Moves and turns a cart, first comparing where each action ends, then stopping one move midway
 * and destroying the cart during another. The cart starts at x = 1 turned by 90 degrees, so it
 * faces +X and its own axes give other results than the world's.
 */
#include "actions/LeafTest.h"

namespace {

class MotionActions : public LeafTest {
protected:
    MotionActions() { stage = "- {name: Cart, id: cart, position: [1, 0, 0], rotation: [0, 90, 0]}"; }
};

TEST_F(MotionActions, EndAtTheirGoal) {
    // In Self space [0, 0, 1] points along +X and leads from x = 1 to x = 2. A rotation of 90
    // without a space adds to the cart's 90, and 180 is -Forward.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"ActionTransformMove: {target: $cart, moveTo: [1, 0, 5]}", {1, 0, 5}, Axis::Forward},
        {"ActionTransformMove: {target: $cart, moveTo: [1, 0, 5], duration: 0}", {1, 0, 5}, Axis::Forward},
        {"ActionTransformMove: {target: $cart, moveTo: [1, 0, 5], rotate: false}", {1, 0, 5}, Axis::Right},
        {"ActionTransformMove: {target: $cart, moveTo: [0, 0, 1], space: Self}", {2, 0, 0}, Axis::Right},
        {"ActionTransformRotate: {target: $cart, rotation: [0, 90, 0]}", {1, 0, 0}, -Axis::Forward},
        {"ActionTransformRotate: {target: $cart, space: World, duration: 0}", {1, 0, 0}, Axis::Forward},
        {"ActionTransformRotateTowards: {target: $cart}", {1, 0, 0}, -Axis::Right}};
    for (const auto& [action, position, forward] : cases) {
        Perform(action);
        EXPECT_THAT(Find("Cart")->Position(), IsNear(position)) << action;
        EXPECT_THAT(Find("Cart")->Forward(), IsNear(forward)) << action;
    }
}

TEST_F(MotionActions, EaseStopAndOutliveTheirObject) {
    Begin("ActionTransformMove: {target: $cart, moveTo: [9, 0, 0]}, ActionDebugMessage: done");
    Wait(0.25);
    Ask("call Script Actions.Stop");
    Wait(1);
    // One eighth of the way from 1 to 9, reached after 0.25 s; the further second shows that Stop
    // holds the cart there.
    EXPECT_THAT(Find("Cart")->Position(), IsNear(Vec3(2, 0, 0)));

    Ask("call Script Actions.Execute");
    // The move loses its target while it runs, and the list still has to reach the message after
    // it.
    Destroy(Find("Cart"));
    Frames(4);
    EXPECT_EQ(Said(), "done");
}

}  // namespace
