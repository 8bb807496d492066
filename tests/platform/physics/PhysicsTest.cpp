/*
 * Plays small scenes through the physics step and compares positions, velocities and logged
 * notices with values worked out from the scene's numbers. A probe component writes what its
 * listeners hear to the log, and tests read it back as one line of words, so the order of the
 * notices is checked along with their content. Ray and overlap queries are asked directly between
 * frames and must already see objects that were just moved or disabled. The probe's type is
 * registered before a scene names it.
 */
#include "platform/core/Time.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace {

/// Says what it is told, and switches the other object off if asked.
class ContactProbe final : public Component,
                           public TriggerListener,
                           public CollisionListener,
                           public MouseListener {
public:
    bool removes = false;

    static void Describe(Type<ContactProbe>& type) { type.Field("removes", &ContactProbe::removes); }

    void WhenTriggerEntered(Ref<Collider> other) override {
        Log::Info("in:{}", other->Owner()->name);
        // When asked to, it switches the other object off and destroys it from inside the notice,
        // while further notices about that object may still be due.
        if (!removes) return;
        other->Owner()->SetActive(false);
        Destroy(other->Owner());
    }
    void WhenTriggerExited(Ref<Collider> other) override { Log::Info("out:{}", other->Owner()->name); }
    void WhenCollisionEntered(const Collision& hit) override { Log::Info("hit:{}", hit.object->name); }
    void WhenMouseEntered() override { Log::Info("over:{}", Owner()->name); }
    void WhenMousePressed() override { Log::Info("press:{}", Owner()->name); }
    void WhenMouseExited() override { Log::Info("off:{}", Owner()->name); }
};

class PhysicsTest : public GameTest {
protected:
    PhysicsTest() { types.Add<ContactProbe>("ContactProbe"); }

    void StartOnFloor(const std::string& objects) {
        // The floor's top lies at y 0. The objects are appended to the same YAML list, so their
        // text has to begin with a line break and a list entry.
        Start("\n- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [100, 1, 100]}]}" +
              objects);
    }
};

TEST_F(PhysicsTest, RaysAndOverlapsSeeCollidersWhereTheyAreNow) {
    Start(R"(
- {name: Box, position: [0, 0, 5], rotation: [0, 45, 0], scale: 2, components: [BoxCollider]}
- {name: Ball, position: [5, 0, 5], layer: Target, components: [SphereCollider: {isTrigger: true}]}
- {name: Pill, position: [10, 0, 5], components: [CapsuleCollider: {direction: X, height: 4}]}
- {name: Ghost, position: [15, 0, 5], layer: IgnoreRaycast, components: [BoxCollider]})");
    const auto reach = [](float x, auto... filter) {
        const auto hit = Physics::Raycast({{x, 0, 0}, Axis::Forward}, 20, filter...);
        return hit ? hit->distance : -1;
    };
    // Box has sides of 2 and is turned by 45 degrees, so its edge stands the square root of 2 in
    // front of its centre. Pill reaches from x 8 to 12 with round ends: at 11.8 the ray is 0.3 off
    // the end's centre, where a radius of 0.5 leaves a depth of 0.4, hence 5 - 0.4 = 4.6. A miss
    // reads as -1.
    const std::pair<float, float> cases[] = {
        {0, 5 - std::sqrt(2.0f)}, {5, 4.5f}, {5.6f, -1}, {11, 4.5f}, {11.8f, 4.6f}, {12.1f, -1}, {15, -1}};
    for (const auto& [x, distance] : cases) EXPECT_NEAR(reach(x), distance, 1e-4) << x;
    EXPECT_EQ(reach(5, LayerMask(), Triggers::Ignore), -1);
    EXPECT_EQ(reach(0, LayerMask::Of(Layer::Target)), -1);
    // The ray begins inside Box and goes up, so a collider round the starting point is not
    // reported.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 5}, Axis::Up}));

    // This point lies inside the upright bounds of the turned Box but about 0.84 from its real
    // face, more than the radius of 0.5. A test against bounds alone would wrongly find it.
    EXPECT_THAT(Physics::OverlapSphere({1.3f, 0, 6.3f}, 0.5f), IsEmpty());
    Find("Ball")->SetPosition({2, 0, 5});
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 0, 5}, 0.2f),
                ElementsAre(Get<Collider>("Box"), Get<Collider>("Ball")));

    const ColliderSnapshot snapshot({});
    // Pill's top is at y 0.5, so a sphere of radius 0.1 is stopped with its centre at 0.6, and
    // that centre is the point returned. Without a radius the same cast ends at 0.55, short of the
    // surface.
    EXPECT_THAT(snapshot.Cast({10, 1, 5}, {10, 0.55f, 5}, 0.1f)->point, IsNear({10, 0.6f, 5}));
    EXPECT_FALSE(snapshot.Cast({10, 1, 5}, {10, 0.55f, 5}));
    Get<Collider>("Box")->SetEnabled(false);
    EXPECT_EQ(reach(0), -1);
}

TEST_F(PhysicsTest, AMeshIsSolidToRaysBodiesAndMovers) {
    Start(R"(
- {name: Slab, scale: 2, components: [MeshRenderer: [{box: [5, 1, 5]}], MeshCollider]}
- {name: Stone, position: [2, 3, 0], components: [MeshRenderer: [{box: [1, 1, 1]}], MeshCollider, RigidBody]}
- {name: Walker, position: [-2, 3, 0], components: [CapsuleMover]})");
    EXPECT_THAT(Physics::Raycast({{0, 5, 0}, -Axis::Up}).value().point, IsNear({0, 1, 0}));
    Get<CapsuleMover>("Walker")->Move({0, -5, 0});
    Wait(2);
    // Slab's scale of 2 puts its top at y 1. The mover's origin comes to rest 1 above that, and
    // Stone, a cube with sides of 1, half a unit above it.
    EXPECT_NEAR(Find("Walker")->Position().y, 2, 0.01);
    EXPECT_NEAR(Find("Stone")->Position().y, 1.5, 0.03);
}

TEST_F(PhysicsTest, TheMouseEntersPressesAndLeavesTheNearestCollider) {
    Start(R"(
- {name: Eye, components: [Camera]}
- {name: Near, position: [0, 0, 4], components: [BoxCollider, ContactProbe]}
- {name: Far, position: [0, 0, 8], components: [BoxCollider, ContactProbe]})");
    Ask("tap 0.5 0.5");
    Ask("tap 0.1 0.1");
    EXPECT_EQ(Said(), "over:Near press:Near off:Near");
}

TEST_F(PhysicsTest, ABodyFallsSleepsAndWakesWhenItsSupportGoes) {
    StartOnFloor(R"(
- {name: Shelf, position: [0, 1, 0], components: [BoxCollider]}
- name: Crate
  position: [0, 3, 0]
  components: [RigidBody, ContactProbe]
  children: [{name: Hull, position: [0, 0.5, 0], components: [BoxCollider]}])");
    Wait(4);
    // The collider belongs to the child Hull, raised by 0.5, so Crate's own origin is level with
    // the bottom of the box. It therefore rests at the shelf's top, 1.5, and later at the floor's,
    // 0.
    EXPECT_THAT(Find("Crate")->Position(), IsNear({0, 1.5f, 0}, 0.02f));
    EXPECT_TRUE(Get<RigidBody>("Crate")->IsSleeping());
    Destroy(Find("Shelf"));
    Wait(2);
    EXPECT_NEAR(Find("Crate")->Position().y, 0, 0.02);
    EXPECT_EQ(Said(), "hit:Shelf hit:Floor");
}

TEST_F(PhysicsTest, ForcesAndExplosionsChangeTheVelocity) {
    Start(
        "[{name: Ball, position: [1, 0, 0], components: [SphereCollider, RigidBody: {mass: 2, useGravity: "
        "false}]}]");
    RigidBody& body = *Get<RigidBody>("Ball");
    using enum ForceMode;
    for (const auto& [mode, speed] :
         {std::pair{Force, 0.1f}, {Impulse, 5.0f}, {VelocityChange, 10.0f}, {Acceleration, 0.2f}}) {
        body.AddForce({10, 0, 0}, mode);
        // With mass 2 and a step of 0.02 seconds, a force of 10 gives 10 / 2 * 0.02 = 0.1 and an
        // impulse gives 10 / 2 = 5. The exchange sets the velocity back to zero so that the modes
        // do not add up.
        EXPECT_FLOAT_EQ(std::exchange(body.velocity, {}).x, speed);
    }
    body.AddExplosionForce(8, {}, 0.5f, 0, Impulse);
    // The ball's centre is 1 away, outside the first blast's radius of 0.5. Here the strength
    // falls to 8 * (1 - 1 / 4) = 6, which at mass 2 is a speed of 3 and takes the ball from x 1 to
    // 4 in a second.
    body.AddExplosionForce(8, {}, 4, 0, Impulse);
    Wait(1);
    EXPECT_THAT(Find("Ball")->Position(), IsNear({4, 0, 0}, 0.07f));
}

TEST_F(PhysicsTest, FastBulletsDoNotPassThroughThinTargets) {
    Start(R"(
- {name: Paper, position: [0, 0, 13], components: [BoxCollider: {size: [2, 2, 0.01], isTrigger: true}]}
- {name: Plate, position: [0, 0, 21], components: [BoxCollider: {size: [2, 2, 0.01]}]}
- {name: Behind, position: [0, 0, 22], components: [BoxCollider: {isTrigger: true}]}
- name: Bullet
  components: [SphereCollider: {radius: 0.03}, RigidBody: {useGravity: false, velocity: [0, 0, 400]}, ContactProbe])");
    // At 400 a second the bullet covers 8 in a step of 0.02, so its steps end at 8, 16 and 24.
    // Both sheets, at 13 and 21, lie between two such ends and would be missed by a test at the
    // ends alone.
    Wait(0.5);
    EXPECT_EQ(Said(), "in:Paper out:Paper hit:Plate");
    EXPECT_LT(Find("Bullet")->Position().z, 21);
}

TEST_F(PhysicsTest, AHandlerMayRemoveWhatLaterNoticesAreAbout) {
    Start(R"(
- {name: First, components: [BoxCollider: {isTrigger: true}, ContactProbe: {removes: true}]}
- {name: Second, components: [BoxCollider: {isTrigger: true}, ContactProbe]}
- {name: Scenery, components: [BoxCollider]}
- {name: Ball, components: [SphereCollider, RigidBody]})");
    // The objects share one place, so a single step yields several notices about Ball. The first
    // handler removes it, and after that neither Second's entry nor a leaving notice may be heard.
    Wait(0.2);
    EXPECT_EQ(Said(), "in:Ball");
}

TEST_F(PhysicsTest, AJointHoldsItsBodyWithinItsLimits) {
    for (const float pull : {-10.0f, 10.0f}) {
        Start(R"(
- name: Arm
  components:
    - CapsuleCollider: {center: [0, -1, 0], radius: 0.1}
    - RigidBody
    - Joint: {lowTwistLimit: -10, highTwistLimit: 60})");
        Physics::SetGravity({0, 0, pull});
        Wait(2);
        // The arm hangs below its pivot and gravity pulls it sideways, so it swings until a limit
        // stops it: 60 degrees one way, -10 the other. DeltaAngle keeps the comparison right if
        // the angle is given as 350 instead of -10.
        EXPECT_NEAR(DeltaAngle(0, Find("Arm")->EulerAngles().x), pull < 0 ? 60 : -10, 3);
        EXPECT_THAT(Find("Arm")->Position(), IsNear({}, 0.03f));
    }
}

TEST_F(PhysicsTest, APileEndsTheSameInEveryRunWhetherOrNotTimeStoodStill) {
    const auto run = [&](bool pause) {
        StartOnFloor(R"(
- {name: Box, repeat: {count: 8, step: [0.2, 1.1, 0.1]}, position: [0, 1, 0], components: [BoxCollider, RigidBody]})");
        Wait(1);
        if (pause) {
            const Vec3 before = Find("Box 8")->Position();
            Time::SetScale(0);
            Wait(1);
            EXPECT_EQ(Find("Box 8")->Position(), before);
            Time::SetScale(1);
        }
        Wait(2);
        std::vector<Vec3> places;
        for (const Ref<RigidBody> body : RigidBody::All()) places.push_back(body->Owner()->Position());
        return places;
    };
    const std::vector<Vec3> first = run(false);
    // Eight boxes still standing in a stack would have the top one at 7.5, so a height under 4
    // shows that the pile has toppled. The comparisons below are exact, without a tolerance.
    EXPECT_LT(first.back().y, 4);
    EXPECT_EQ(run(false), first);
    EXPECT_EQ(run(true), first);
}

TEST_F(PhysicsTest, AMoverClimbsStepsAndGentleSlopesAndSlidesAlongWalls) {
    // The mover goes 120 * 0.05 = 6 forward. A ledge of 0.25 is climbed, while one of 0.45 stops
    // it at its face, z 2, less the radius of 0.3. The wall at 45 degrees is touched at z 1.58;
    // half of the remaining 4.42 goes into x and half into z, which gives 2.21 and 3.79.
    const struct {
        const char* obstacle;
        Vec3 end;
    } cases[] = {
        {"position: [0, 0, 12], scale: [20, 0.5, 20]", {0, 0.25f, 6}},
        {"position: [0, 0, 12], scale: [20, 0.9, 20]", {0, 0, 1.7f}},
        {"position: [0, 0, 2], rotation: [-60, 0, 0], scale: [20, 0.001, 20]", {0, 0, 1.83f}},
        {"position: [0, 0, 2], rotation: [-20, 0, 0], scale: [20, 0.001, 20]", {0, 1.3f, 5.53f}},
        {"position: [0, 0, 2], rotation: [0, -45, 0], scale: [20, 9, 0.001]", {2.21f, 0, 3.79f}},
    };
    for (const auto& [obstacle, end] : cases) {
        StartOnFloor(fmt::format(R"(
- {{name: Obstacle, {}, components: [BoxCollider]}}
- {{name: Walker, components: [CapsuleMover: {{center: [0, 1, 0], radius: 0.3}}]}})",
                                 obstacle));
        CapsuleMover& mover = *Get<CapsuleMover>("Walker");
        for (int step = 0; step < 120; ++step) mover.Move({0, -0.1f, 0.05f});
        EXPECT_THAT(Find("Walker")->Position(), IsNear(end, 0.06f)) << obstacle;
        EXPECT_TRUE(mover.IsGrounded()) << obstacle;
    }
}

}  // namespace
