/*
 * Mirrors the game's free rigid bodies, solid colliders and joints in a Bullet world and steps it.
 * Each step first matches Bullet's objects to what now exists, bodies before joints because a
 * joint points at its bodies. The bodies then take over the game's changes, Bullet advances once,
 * contacts are collected, and fast bodies that leapt too far are pulled back. Last, each body
 * finishes its step, parents before children. Bodies and joints are kept between steps, and only
 * those that no longer match are built again.
 */
#include "platform/physics/Simulation.h"

#include <map>

#include "platform/core/Time.h"
#include "platform/physics/SimulatedBody.h"

namespace {

// None counts as not free, so callers may pass a collider's body unchecked.
bool IsFree(Ref<RigidBody> body) {
    return body && !body->isKinematic;
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// A body of several colliders goes by the layer and the mask of its first.
struct LayerFilter : btOverlapFilterCallback {
    // Bullet asks this when two bounds begin to overlap, not at each step, so a new layer counts
    // only once MatchBodies has replaced the body. A body without colliders meets nothing.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first.isKinematicObject() && second.isKinematicObject()) return false;
        const Ref<Collider> one = SimulatedBody::Of(first).ColliderAt(0);
        const Ref<Collider> other = SimulatedBody::Of(second).ColliderAt(0);
        return one && other && one->Meets(*other);
    }
};

/// Bullet's side of a joint. It is in the world for as long as it exists.
class SimulatedJoint {
public:
    SimulatedJoint(btDynamicsWorld& world, Joint& joint, SimulatedBody& own, SimulatedBody* connected)
        : own(&own), connected(connected), world(world) {
        const SceneObject& object = *joint.Owner();
        const Quat base = joint.connectedBody ? joint.connectedBody->Owner()->Rotation() : Quat();
        // The joint keeps the rest rotation of its first build. If the object stood at 30 degrees
        // then and at 50 when its body is replaced, the anchor's frame still stands at 30 and the
        // joint reads 20, so a rebuild does not shift the limits.
        if (!joint.restRotation) joint.restRotation = glm::conjugate(base) * object.Rotation();
        const Quat axes = LookRotation(glm::cross(joint.axis, joint.swingAxis), joint.swingAxis);

        btRigidBody& anchor = connected ? connected->Native() : btTypedConstraint::getFixedBody();
        // Both frames sit at the object's position, each told in its own body's space. Bullet's
        // linear limits start out locked, so the two points are held together.
        const auto frameIn = [&](const btRigidBody& body, Quat rotation) {
            return body.getWorldTransform().inverseTimes(ToBullet(object.Position(), rotation * axes));
        };
        native = std::make_unique<btGeneric6DofSpring2Constraint>(anchor, own.Native(),
                                                                  frameIn(anchor, base * *joint.restRotation),
                                                                  frameIn(own.Native(), object.Rotation()));
        // Bullet measures these angles the other way round, and cannot tell them apart at a first swing
        // of 90.
        const float swing1 = std::min(joint.swing1Limit, 85.0f);
        // Negating a range swaps its ends: a twist from -20 to 70 becomes -70 to 20.
        native->setAngularLowerLimit(
            ToBullet(-glm::radians(Vec3(joint.highTwistLimit, swing1, joint.swing2Limit))));
        native->setAngularUpperLimit(
            ToBullet(glm::radians(Vec3(-joint.lowTwistLimit, swing1, joint.swing2Limit))));
        // True stops the two joined bodies from colliding with each other.
        world.addConstraint(native.get(), true);
    }

    // Needs the world and `own` to be alive still, so joints must go before bodies. Without the
    // waking, a sleeping body that the joint held could stay hanging in the air.
    ~SimulatedJoint() {
        world.removeConstraint(native.get());
        own->WakeSurroundings();
    }

    SimulatedBody* const own;
    SimulatedBody* const connected;

private:
    btDynamicsWorld& world;
    std::unique_ptr<btGeneric6DofSpring2Constraint> native;
};

/// Where a collider that is fast for its size would have met `obstacle`, had it not leapt by `motion`.
std::optional<SurfaceHit> Crossing(const Shape& shape, Vec3 motion, const Collider& obstacle) {
    // Deep enough for the next step to see a contact.
    constexpr float Depth = 0.005f;
    Bounds region = shape.bounds;
    region.Encapsulate(Bounds{region.center + motion, region.size});
    std::optional<SurfaceHit> first;
    obstacle.WorldShape().ForEachConvexPiece(region, [&](const Shape& piece) {
        // A piece that it touches at the start is left to Bullet's own contacts. Counting it would
        // hold back a body that merely slides along the ground.
        if (Separate(shape, {}, piece).distance <= 0) return;
        const auto hit = Sweep(shape, {}, motion, piece, std::min(Depth, shape.bounds.Extents().y / 2));
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    });
    return first;
}

}  // namespace

class Simulation::World {
public:
    World() {
        native.getPairCache()->setOverlapFilterCallback(&filter);
        native.setForceUpdateAllAabbs(false);
        native.getSolverInfo().m_numIterations = 20;
    }

    std::vector<Touching> Step(Vec3 gravity) {
        MatchBodies();
        MatchJoints();
        for (const auto& [id, body] : bodies) body->BeforeStep(gravity);
        // With no substeps allowed, Bullet takes one step of exactly this length instead of saving
        // up time.
        native.stepSimulation(Time::PhysicsStep(), 0);

        std::vector<Touching> touching = Contacts();
        std::vector<std::pair<int, SimulatedBody*>> byDepth;
        for (const Ref<RigidBody> body : RigidBody::All()) {
            if (!IsFree(body)) continue;
            // Not none here: MatchBodies has just made an entry for each free body, even one
            // without colliders.
            SimulatedBody* simulated = Find(body);
            CatchLeap(body, *simulated, touching);
            byDepth.emplace_back(DepthOf(*body->Owner()), simulated);
        }
        std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [depth, body] : byDepth) body->AfterStep();
        return touching;
    }

private:
    /// What is simulated, by the id of a free rigid body or else of a collider.
    struct Group {
        Ref<RigidBody> body;
        SimulatedBody::Colliders colliders;
    };

    // A kinematic body has no entry of its own, so a collider on its object stands for it. Where
    // this gives none, a joint is fixed to the world instead.
    SimulatedBody* Find(Ref<RigidBody> body) const {
        if (!body) return nullptr;
        const Ref<Collider> obstacle = body->isKinematic ? body->Owner()->Get<Collider>() : nullptr;
        const auto found = bodies.find(obstacle ? obstacle->InstanceId() : body->InstanceId());
        return found == bodies.end() ? nullptr : found->second.get();
    }

    void MatchBodies() {
        std::map<int, Group> groups;
        for (const Ref<RigidBody> body : RigidBody::All()) {
            if (IsFree(body)) groups[body->InstanceId()].body = body;
        }
        for (const Ref<Collider> collider : Collider::All()) {
            if (!collider->IsSolid()) continue;
            const Ref<RigidBody> body = collider->Body();
            // A free body 7 with colliders 8 and 9 gives the one group 7, while a wall 12 gives a
            // group 12. Bodies and colliders share the map, so their ids must not coincide.
            groups[IsFree(body) ? body->InstanceId() : collider->InstanceId()].colliders.push_back(collider);
        }
        std::erase_if(bodies, [&](const auto& entry) {
            const auto group = groups.find(entry.first);
            const SimulatedBody* body = entry.second.get();
            if (group != groups.end() && body->Fits(group->second.colliders)) return false;
            // Joints go first, as their destructor still uses the body. MatchJoints builds them
            // anew in the same step.
            std::erase_if(joints,
                          [&](const auto& j) { return j.second.own == body || j.second.connected == body; });
            return true;
        });
        for (const auto& [id, group] : groups) {
            if (!bodies.contains(id))
                bodies[id] = std::make_unique<SimulatedBody>(native, group.body, group.colliders);
        }
    }

    void MatchJoints() {
        const std::vector<Ref<Joint>>& all = Joint::All();
        std::erase_if(joints, [&](const auto& entry) {
            return std::ranges::none_of(all,
                                        [&](Ref<Joint> joint) { return joint->InstanceId() == entry.first; });
        });
        for (const Ref<Joint> joint : all) {
            if (joints.contains(joint->InstanceId())) continue;
            const Ref<RigidBody> body = joint->Owner()->Get<RigidBody>();
            // A joint whose own body is not free is left out, and tried again at the next step.
            SimulatedBody* own = IsFree(body) ? Find(body) : nullptr;
            if (own)
                joints.try_emplace(joint->InstanceId(), native, *joint, *own, Find(joint->connectedBody));
        }
    }

    std::vector<Touching> Contacts() {
        constexpr double TouchDistance = 0.005;
        std::vector<Touching> touching;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                // Bullet also keeps points that are merely near. One at 0.02 counts only if it
                // pushed during the step, one at 0.004 does in any case. The first that counts
                // stands for the whole manifold.
                if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
                touching.push_back({SimulatedBody::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                                    SimulatedBody::Of(*manifold.getBody1()).ColliderAt(point.m_index1),
                                    FromBullet(point.getPositionWorldOnB()),
                                    FromBullet(point.m_normalWorldOnB)});
                break;
            }
        }
        return touching;
    }

    /// Takes a fast body back to the first solid that it leapt into or over, and notes the triggers up to
    /// there. Its object has not moved yet.
    void CatchLeap(Ref<RigidBody> body, SimulatedBody& simulated, std::vector<Touching>& touching) {
        btRigidBody& moving = simulated.Native();
        const Vec3 motion = FromBullet(moving.getLinearVelocity()) * Time::PhysicsStep();
        const float length = glm::length(motion);
        if (length < 0.01f) return;

        float free = length;
        std::vector<std::pair<float, Touching>> triggers;
        for (const Ref<Collider> own : body->Owner()->GetAllInChildren<Collider>()) {
            const Shape& exact = own->WorldShape();
            const Vec3 reach = exact.bounds.Extents();
            // A collider that moved less than its smallest extent is left to the ordinary
            // contacts. Those of a body nested further down are skipped, since they move with that
            // one.
            if (!own->IsRunning() || length < std::min({reach.x, reach.y, reach.z}) || own->Body() != body)
                continue;
            // A mesh is swept as the box around it.
            const Shape shape = exact.kind == Shape::Kind::Mesh
                                    ? Shape::Box(exact.bounds.center, {}, exact.bounds.size)
                                    : exact;
            for (const Ref<Collider> other : Collider::All()) {
                if (!own->Meets(*other)) continue;
                const auto hit = Crossing(shape, motion, *other);
                if (!hit || other->Body() == body) continue;
                if (own->isTrigger || other->isTrigger) {
                    triggers.push_back({hit->distance, {.first = own, .second = other, .isTrigger = true}});
                } else if (own->IsSolid() && other->IsSolid() && !Outruns(*other, motion, hit->normal)) {
                    free = std::min(free, hit->distance);
                }
            }
        }
        // Bullet has already moved the body the whole way, so this goes back by the rest: with a
        // length of 2 and 0.5 free, it moves by -0.75 of the motion.
        if (free < length) moving.translate(ToBullet(motion * (free / length - 1)));
        for (const auto& [distance, crossed] : triggers) {
            // Triggers behind the solid that stopped it were not reached.
            if (distance <= free) touching.push_back(crossed);
        }
    }

    /// Whether a body gets out of the way about as fast as the other comes, as when two fall together.
    static bool Outruns(const Collider& obstacle, Vec3 motion, Vec3 normal) {
        const Ref<RigidBody> body = obstacle.Body();
        const Vec3 own = IsFree(body) ? body->velocity * Time::PhysicsStep() : Vec3();
        // Both products are negative when the two move against the normal. If the body comes at
        // -1, an obstacle moving at -0.6 outruns it and one at -0.4 does not.
        return glm::dot(own, normal) < glm::dot(motion, normal) / 2;
    }

    // The order of these members matters: the world is built from those above it, and the bodies
    // and joints below are destroyed while it still exists.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerFilter filter;
    btDiscreteDynamicsWorld native{&dispatcher, &broadphase, &solver, &configuration};

    // Ordered by id, so that every run adds the same bodies in the same order.
    std::map<int, std::unique_ptr<SimulatedBody>> bodies;
    // Stays after `bodies`, so that joints are destroyed first.
    std::map<int, SimulatedJoint> joints;
};

// Defined here because the unique_ptr needs the whole of World to destroy it.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

std::vector<Touching> Simulation::Step(Vec3 gravity) {
    // Dropping the world also drops its bodies and joints; the next free body starts a new one.
    if (std::ranges::none_of(RigidBody::All(), IsFree)) {
        world.reset();
        return {};
    }
    if (!world) world = std::make_unique<World>();
    return world->Step(gravity);
}
