/*
 * Pushes a crate, searches for the nearest object and casts a ray from the pointer. All three
 * tests share one layout around Script, which stands at the origin and serves as invoker: Crate is
 * 2 away, Mid 3, Far 4. Moving any of them changes which object the searches should find. Results
 * of searches pass through the global variables O and V or through the list on Eye.
 */
#include "actions/LeafTest.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace {

class PhysicsActions : public LeafTest {
protected:
    PhysicsActions() {
        Write(GlobalsPath, DefiningGlobals("{name: O, type: SceneObject}, {name: V, type: Vector3}"));
        stage = R"(
- {name: Eye, id: list, position: [2, 0, -10], components: [Camera, HookCamera, HookPlayer, ListVariables]}
- {name: Far, position: [-4, 0, 0], tag: Fire, layer: Target, components: [BoxCollider, Light]}
- {name: Crate, id: crate, position: [2, 0, 0], rotation: [0, 90, 0], components: [BoxCollider, RigidBody: {mass: 2, useGravity: false}]}
- {name: Mid, position: [0, 3, 0], tag: Fire, components: [BoxCollider, LocalVariables: {references: [{name: is-hot, type: Bool}]}]})";
    }
};

TEST_F(PhysicsActions, PushBodies) {
    // Crate is turned by 90 degrees and has mass 2, so a force of 4 along its own Z gives 4 / 2 =
    // 2 along +X. In World space with VelocityChange, neither the turn nor the mass counts. An
    // explosion of radius 1 around the origin does not reach x = 2.
    const std::pair<const char*, Vec3> cases[] = {
        {"ActionPhysics: {target: $crate, force: [0, 0, 4]}", {2, 0, 0}},
        {"ActionPhysics: {target: $crate, force: [0, 0, 4], spaceMode: World, forceMode: VelocityChange}",
         {0, 0, 4}},
        {"ActionExplosion: {radius: 1}", {}}};
    for (const auto& [action, velocity] : cases) {
        Begin(action);
        // Read straight after Execute, before another frame can change the velocity.
        EXPECT_THAT(Get<RigidBody>("Crate")->velocity, IsNear(velocity)) << action;
    }
    Begin("ActionExplosion");
    EXPECT_GT(Get<RigidBody>("Crate")->velocity.x, 1);
    // The default explosion starts at Script, left of Crate, and drives it to +X; one at x = 4
    // drives it back to -X.
    Begin("ActionExplosion: {useActionPosition: false, position: [4, 0, 0]}");
    EXPECT_LT(Get<RigidBody>("Crate")->velocity.x, -1);

    Begin("ActionGravity: {gravity: [0, 5, 0]}, ActionRigidbody: {target: $crate, isKinematic: false}");
    Wait(1);
    // From rest, 0.5 * 5 * 1 * 1 = 2.5. Crate starts with useGravity off, so the list must also
    // have let gravity act on it.
    EXPECT_NEAR(Find("Crate")->Position().y, 2.5f, 0.2f);
    EXPECT_EQ(Get<RigidBody>("Crate")->mass, 1) << "written without its change flag";
}

TEST_F(PhysicsActions, FindTheNearest) {
    const std::string search = "origin: Invoker, storeInVariable: {global: O}}";
    const std::string gather = "origin: Invoker, radius: 9, listVariables: $list}";
    const std::string first =
        ", ActionVariablesAssignSceneObject: {variable: {global: O}, valueFrom: ListVariable, list: $list}";
    // Far and Mid are both tagged Fire, and Mid wins with 3 against 4. The name ' is hot ' has to
    // match the variable is-hot. In the last case the tag finds two objects and the collider
    // three; a count of 3 shows that the second gathering does not simply add to the first, which
    // would make 5.
    Try({{"ActionNearestInLayer: {" + search, "var O", R"("Crate")"},
         {"ActionNearestInLayer: {layerMask: [Target], " + search, "var O", R"("Far")"},
         {"ActionNearestComponent: {" + search, "var O", R"("Far")"},
         {"ActionNearestTag: {tagName: Fire, " + search, "var O", R"("Mid")"},
         {"ActionNearestVariable: {variableName: ' is hot ', " + search, "var O", R"("Mid")"},
         {"ActionGatherTagsByDistance: {withTag: Fire, " + gather + first, "var O", R"("Mid")"},
         {"ActionGatherTagsByDistance: {withTag: Fire, " + gather +
              ", ActionGatherComponentsByDistance: {component: Collider, " + gather,
          "get Eye ListVariables.count", "3"}});
}

TEST_F(PhysicsActions, StoreWhatIsUnderThePointer) {
    Begin("ActionStoreRaycastMouse: {storePoint: {global: V}, storeSceneObject: {global: O}}");
    EXPECT_EQ(Ask("var O"), "null");
    // Puts the pointer in the middle of the view. Eye looks along +Z from x = 2, so the ray meets
    // Crate on its near face, at z = -0.5.
    Ask("move 0.5 0.5");
    Ask("call Script Actions.Execute");
    EXPECT_EQ(Ask("var O"), R"("Crate")");
    EXPECT_NEAR(game->Run("var V").items[2].AsNumber(), -0.5, 1e-3);
}

}  // namespace
