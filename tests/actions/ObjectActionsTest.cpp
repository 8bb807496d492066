/*
 * Runs actions that switch, tag, destroy, extend, spawn and place scene objects, and reads the
 * result from the scene. Box is the plain target at the origin, Shelf the turned anchor that tells
 * local from world coordinates, and Lamp carries one component of each kind whose switch is tried.
 * Every action list gets a freshly built scene, so a Box destroyed or retagged by one case is
 * whole again for the next.
 */
#include "actions/LeafTest.h"

namespace {

class ObjectActions : public LeafTest {
protected:
    ObjectActions() {
        stage = R"(
- {name: Box, id: box, components: [HookPlayer, Actions: [ActionDebugMessage: heard]]}
- {name: Shelf, id: shelf, position: [10, 0, 0], rotation: [0, 90, 0], components: [RigidBody: {isKinematic: true}, Joint]}
- {name: Lamp, id: lamp, components: [Light, Camera, CanvasGroup, Text, AudioSource, SphereCollider]})";
    }
};

TEST_F(ObjectActions, ChangeObjectsAndComponents) {
    // An inactive Box still has to answer this query, since "false" is read from Box itself.
    const std::string active = "get Box SceneObject.active";
    Try({{"ActionSetActive: {target: $box, active: false}", active, "false"},
         {"ActionToggleActive: $box", active, "false"},
         {"ActionToggleActive: $box, ActionSetActive: $box", active, "true"},
         {"ActionDestroy: $box", "find HookPlayer", "[]"},
         {"ActionChangeTag: {target: $box, newTag: Fire}", "get Box SceneObject.tag", R"("Fire")"},
         {"ActionAddComponent: {target: $shelf, componentName: HookCamera}", "find HookCamera",
          R"(["Shelf"])"},
         {"ActionAddComponent: {target: $shelf, componentName: Variable}", "find HookCamera", "[]"},
         {"ActionEnableComponent: {target: $box, componentName: HookPlayer, enable: false}",
          "get Box HookPlayer.enabled", "false"},
         {"ActionEnableComponent: {target: $shelf, componentName: RigidBody, enable: false}",
          "get Shelf RigidBody.enabled", "true"},
         {"ActionEnableComponent: {target: $shelf, componentName: Joint, enable: false}",
          "get Shelf Joint.enabled", "true"},
         {"ActionSendMessage: {target: $box, method: Execute}", "log",
          R"([{"level":"info","text":"heard"}])"}});

    // Only renderers, colliders, animators, audio sources and scripted behaviours have a switch to turn.
    const std::pair<const char*, const char*> switches[] = {
        {"Light", "true"}, {"Camera", "true"},       {"CanvasGroup", "true"},
        {"Text", "false"}, {"AudioSource", "false"}, {"SphereCollider", "false"}};
    for (const auto& [kind, enabled] : switches) {
        Perform(
            fmt::format("ActionEnableComponent: {{target: $lamp, componentName: {}, enable: false}}", kind));
        // "true" here means that the action ran and left the component as it was.
        EXPECT_EQ(Ask(fmt::format("get Lamp {}.enabled", kind)), enabled) << kind;
    }

    // Box already has one Actions, so the unique request adds none and the plain one adds a
    // second. Ignoring `unique` would give 3.
    Perform(R"(ActionAddComponent: {target: $box, componentName: Actions, unique: true},
               ActionAddComponent: {target: $box, componentName: Actions})");
    EXPECT_EQ(Find("Box")->GetAll<Tessarin::Actions>().size(), 2u);
}

TEST_F(ObjectActions, SpawnAtAnOffsetThatTurnsWithItsAnchor) {
    Write("templates/Spark", "object: {name: Spark, tag: Spark}");
    for (const std::string action : {"ActionInstantiate", "ActionInstantiatePool"}) {
        Perform(action + R"(: {template: templates/Spark,
                               initLocation: {target: Transform, targetTransform: $shelf, offset: [0, 0, 2]}})");
        // Shelf stands at x = 10 and is turned by 90 degrees, so the offset of 2 along its forward
        // axis points along +X: 10 + 2 = 12. An offset taken in world axes would give (10, 0, 2).
        EXPECT_THAT(FindWithTag("Spark")->Position(), IsNear(Vec3(12, 0, 0))) << action;
        EXPECT_THAT(FindWithTag("Spark")->Forward(), IsNear(Axis::Right)) << action;
    }
}

TEST_F(ObjectActions, PlaceAndTurn) {
    // Without their change flags, position and rotation are ignored, so the first case leaves Box
    // at the origin. Under Shelf, moveTo and turnTo still count in world space, while Local
    // relativity puts [0, 0, 1] at x = 10 + 1 = 11. Looking at [3, 4, 0] is flattened to +X unless
    // freezeRotation is all zero; then the direction is (3, 4, 0) / 5 = (0.6, 0.8, 0).
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"ActionTransform: {position: [1, 2, 3], rotation: [0, 90, 0]}", {}, Axis::Forward},
        {"ActionTransform: {under: $shelf, moveTo: [1, 2, 3], turnTo: [0, 180, 0]}",
         {1, 2, 3},
         -Axis::Forward},
        {"ActionTransform: {changeParent: ChangeParent, changePosition: true, position: $shelf}",
         {10, 0, 0},
         Axis::Forward},
        {R"(ActionTransform: {changeParent: ChangeParent, newParent: $shelf, changePosition: true, position: [0, 0, 1],
                              positionRelativity: Local, changeRotation: true, rotationRelativity: Local})",
         {11, 0, 0},
         Axis::Right},
        {"ActionLookAt: {target: $box, lookAtPosition: [3, 4, 0]}", {}, Axis::Right},
        {"ActionLookAt: {target: $box, lookAtPosition: [3, 4, 0], freezeRotation: [0, 0, 0]}",
         {},
         {0.6f, 0.8f, 0}},
        {"ActionLookAt: {target: $box, lookAtPosition: [3, 4, 0], freezeRotation: [1, 1, 1]}",
         {},
         Axis::Forward}};
    for (const auto& [action, position, forward] : cases) {
        Perform(action);
        EXPECT_THAT(Find("Box")->Position(), IsNear(position)) << action;
        EXPECT_THAT(Find("Box")->Forward(), IsNear(forward)) << action;
    }
}

}  // namespace
