/*
 * Mirrors a rigid body, or colliders that have none to move them, as one btRigidBody in Bullet's
 * world. The constructor measures the colliders into parts and builds their Bullet shapes, and
 * Fits tells whether those measurements still hold. BeforeStep hands placement, velocity and
 * gravity to Bullet and has to come before the world's step; AfterStep writes the outcome back.
 * The stored placement and velocities are those last exchanged, so a different value on the object
 * or body shows that something else changed it.
 */
#include "platform/physics/SimulatedBody.h"

#include "platform/core/Time.h"

namespace {

bool Near(Vec3 a, Vec3 b, float tolerance) {
    return glm::distance(a, b) <= tolerance;
}

bool Near(Quat a, Quat b, float tolerance) {
    // A quaternion and its negative are the same rotation, so the nearer of the two counts.
    return std::min(glm::length(a - b), glm::length(a + b)) <= tolerance;
}

Vec3 Damped(Vec3 velocity, float drag) {
    // With a step of 0.02, a drag of 5 keeps 0.9 of the velocity. From a drag of 50 on, the clamp
    // stops the body instead of reversing it.
    return velocity * Clamp01(1 - drag * Time::PhysicsStep());
}

}  // namespace

// Without a body, `colliders` must not be empty, since its first entry supplies the object.
SimulatedBody::SimulatedBody(btDynamicsWorld& world, Ref<RigidBody> body, const Colliders& colliders)
    : world(world), body(body), object(body ? body->Owner() : colliders.front()->Owner()) {
    position = object->Position();
    rotation = object->Rotation();
    if (body) centerOfMass = glm::conjugate(rotation) * (body->CenterOfMass() - position);

    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Ref<Collider> collider : colliders) {
        // Each collider adds one part and one child shape, so both have the same index. ColliderAt
        // depends on that.
        parts.push_back(Measure(collider));
        AddShape(collider->WorldShape(), *compound);
    }
    // Bullet works out inertia from the shape, so a body without colliders gets a sphere to stand
    // for it.
    if (colliders.empty()) {
        shapes.push_back(std::make_unique<btSphereShape>(0.5));
    } else {
        shapes.push_back(std::move(compound));
    }

    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get());
    info.m_startWorldTransform = Placement();
    info.m_friction = 0.75;
    info.m_linearSleepingThreshold = 0.1;
    info.m_angularSleepingThreshold = 0.3;
    native = std::make_unique<btRigidBody>(info);
    native->setUserPointer(this);
    // Without this flag, adding the body to the world would give it the world's gravity. DriveBody
    // sets its own.
    native->setFlags(native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!body) {
        native->setMassProps(0, {0, 0, 0});
        native->updateInertiaTensor();
        native->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // The flags and mass must be set by now, because Bullet sorts bodies into moving and fixed
    // ones as they are added.
    world.addRigidBody(native.get());
    WakeSurroundings();
}

SimulatedBody::~SimulatedBody() {
    // Has to come before the removal, which takes away the broadphase entry that it reads.
    WakeSurroundings();
    world.removeRigidBody(native.get());
}

SimulatedBody::Part SimulatedBody::Measure(Ref<Collider> collider) const {
    const Shape& shape = collider->WorldShape();
    const SceneObject& owner = *collider->Owner();
    const Quat inverse = glm::conjugate(object->Rotation());
    Part part{collider,
              inverse * (shape.bounds.center - object->Position()),
              inverse * owner.Rotation(),
              shape.halfSize,
              owner.layer,
              collider->collidesWith};
    if (shape.kind == Shape::Kind::Capsule) {
        // The capsule's reach along each of the object's axes: ends 2 apart along y with radius
        // 0.5 give (0.5, 2.5, 0.5).
        part.size = glm::abs(inverse * (shape.points[1] - shape.points[0])) + shape.radius;
    } else if (shape.kind == Shape::Kind::Mesh) {
        // The bounds of a mesh follow the world's axes and change as it turns, so the owner's
        // position is used instead of their centre.
        part.center = inverse * (owner.Position() - object->Position());
        // Multiplied by the triangle count, so that a mesh with more or fewer triangles no longer
        // fits.
        part.size = owner.WorldScale() * static_cast<float>(shape.triangles->size());
    }
    return part;
}

bool SimulatedBody::Fits(const Colliders& colliders) const {
    // A different number or order of colliders does not fit either. The tolerance for size grows
    // with the size, to allow for rounding in large values.
    return std::ranges::equal(parts, colliders, [&](const Part& part, Ref<Collider> collider) {
        if (part.collider != collider) return false;
        const Part now = Measure(collider);
        return Near(now.center, part.center, 1e-3f) && Near(now.rotation, part.rotation, 1e-3f) &&
               Near(now.size, part.size, 1e-3f * std::max(1.0f, glm::length(part.size))) &&
               now.layer == part.layer && now.collidesWith == part.collidesWith;
    });
}

void SimulatedBody::AddShape(const Shape& shape, btCompoundShape& compound) {
    // Bullet puts a body's origin at its centre of mass, so the child shapes are placed relative
    // to that.
    const btTransform toLocal = Placement().inverse();
    btTransform place = btTransform::getIdentity();
    const auto local = [&](Vec3 point) { return toLocal * ToBullet(point); };
    if (shape.kind == Shape::Kind::Box) {
        shapes.push_back(std::make_unique<btBoxShape>(ToBullet(shape.halfSize)));
        place = toLocal * ToBullet(shape.bounds.center, shape.rotation);
    } else if (shape.kind == Shape::Kind::Capsule) {
        const auto& ends = shape.points;
        shapes.push_back(std::make_unique<btCapsuleShape>(shape.radius, glm::distance(ends[0], ends[1])));
        place = toLocal * CapsulePlacement(ends[0], ends[1]);
    } else if (shape.triangles->empty()) {
        // An empty mesh still takes up a child, to keep the indices in step with the parts.
        shapes.push_back(std::make_unique<btEmptyShape>());
    } else if (body) {
        // Bullet's triangle mesh shape is only for objects that do not move dynamically, so a body
        // gets the convex hull, with any hollows filled.
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Triangle& triangle : *shape.triangles) {
            // `false` puts off working out the bounds, which is done once after the last point.
            for (const Vec3& corner : triangle) hull->addPoint(local(corner), false);
        }
        hull->optimizeConvexHull();
        hull->setMargin(0.005);
        hull->recalcLocalAabb();
        shapes.push_back(std::move(hull));
    } else {
        // The shape keeps only a pointer to the mesh, so `meshes` has to hold it for as long.
        btTriangleMesh& mesh = *meshes.emplace_back(std::make_unique<btTriangleMesh>());
        for (const auto& [a, b, c] : *shape.triangles) mesh.addTriangle(local(a), local(b), local(c));
        shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(&mesh, true));
    }
    compound.addChildShape(place, shapes.back().get());
}

btTransform SimulatedBody::Placement() const {
    return ToBullet(position + rotation * centerOfMass, rotation);
}

Ref<Collider> SimulatedBody::ColliderAt(int index) const {
    if (parts.empty()) return {};
    // An index that names no part falls back to the first one.
    return parts[index >= 0 && index < std::ssize(parts) ? index : 0].collider;
}

void SimulatedBody::WakeSurroundings() {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& own = *native->getBroadphaseHandle();
    world.getBroadphase()->aabbTest(own.m_aabbMin, own.m_aabbMax, waker);
}

void SimulatedBody::BeforeStep(Vec3 gravity) {
    const bool moved =
        !Near(object->Position(), position, 1e-4f) || !Near(object->Rotation(), rotation, 1e-4f);
    if (moved) {
        position = object->Position();
        rotation = object->Rotation();
        // Bullet's bounds are still those of the old place here, so this wakes what was resting on
        // it there.
        WakeSurroundings();
    }
    if (body) return DriveBody(moved, gravity);
    DriveObstacle(moved);
}

void SimulatedBody::DriveObstacle(bool moved) {
    // In Bullet, a kinematic object that is awake keeps waking what touches it, so one that has
    // not moved is put to sleep.
    native->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    native->setLinearVelocity({0, 0, 0});
    native->setAngularVelocity({0, 0, 0});
    if (!moved) return;
    // Bullet takes its speed from the difference. Only a kinematic body passes that on to what it touches.
    const bool pushes = static_cast<bool>(parts.front().collider->Body());
    // Reads the old placement before the next line replaces it. Without pushing, both become the
    // same and the speed comes out as 0.
    native->setInterpolationWorldTransform(pushes ? native->getWorldTransform() : Placement());
    native->setWorldTransform(Placement());
}

void SimulatedBody::DriveBody(bool moved, Vec3 gravity) {
    if (moved) native->setCenterOfMassTransform(Placement());
    btVector3 inertia;
    // Mass is a public field that may change at any time, so mass and inertia are set anew for
    // each step.
    native->getCollisionShape()->calculateLocalInertia(body->SafeMass(), inertia);
    native->setMassProps(body->SafeMass(), inertia);
    native->updateInertiaTensor();

    const btVector3 pull = ToBullet(body->useGravity ? gravity : Vec3());
    // AfterStep left equal velocities on both sides, so a difference is a change from outside.
    // Gravity must be compared before it is set below.
    const bool disturbed = body->velocity != velocity || body->angularVelocity != angularVelocity ||
                           body->angularImpulse != Vec3() || pull != native->getGravity();
    // WakeUp only clears `sleeping`; the second condition passes that on to Bullet.
    if (disturbed || (!body->sleeping && !native->isActive())) native->activate();
    native->setGravity(pull);
    native->setLinearVelocity(ToBullet(Damped(body->velocity, body->drag)));
    native->setAngularVelocity(ToBullet(Damped(body->angularVelocity, body->angularDrag)));
    // Comes after setAngularVelocity, which would overwrite it, and empties the impulse so that it
    // acts once.
    native->applyTorqueImpulse(ToBullet(std::exchange(body->angularImpulse, {})));
}

void SimulatedBody::AfterStep() {
    if (!body) return;
    body->sleeping = !native->isActive();
    body->velocity = velocity = FromBullet(native->getLinearVelocity());
    body->angularVelocity = angularVelocity = FromBullet(native->getAngularVelocity());
    if (!body->sleeping) {
        rotation = FromBullet(native->getWorldTransform().getRotation());
        // The reverse of Placement: from the centre of mass back to the object's origin.
        position = FromBullet(native->getWorldTransform().getOrigin()) - rotation * centerOfMass;
    }
    // Even a sleeper may have been carried off by a body above it.
    if (object->Position() == position && object->Rotation() == rotation) return;
    // The object now matches the stored placement, so the next BeforeStep does not take this for a
    // teleport.
    object->SetPosition(position);
    object->SetRotation(rotation);
}
