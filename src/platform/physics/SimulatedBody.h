#pragma once

#include "platform/physics/Bullet.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

/// Bullet's side of a rigid body that is not kinematic, with all its solid colliders; or of any other solid
/// collider by itself, as an obstacle. It is in the world for as long as it exists.
class SimulatedBody {
public:
    using Colliders = std::vector<Ref<Collider>>;

    /// `body` is none for an obstacle.
    SimulatedBody(btDynamicsWorld& world, Ref<RigidBody> body, const Colliders& colliders);
    ~SimulatedBody();

    static SimulatedBody& Of(const btCollisionObject& object) {
        return *static_cast<SimulatedBody*>(object.getUserPointer());
    }

    /// False once it has other colliders, or they have changed their size, place or layer within it.
    bool Fits(const Colliders& colliders) const;
    /// Takes over whatever the game has changed since the last step.
    void BeforeStep(Vec3 gravity);
    void AfterStep();
    /// Wakes it and whatever it may be holding up.
    void WakeSurroundings();

    /// By the index that a contact point gives. None for a body without colliders.
    Ref<Collider> ColliderAt(int index) const;
    btRigidBody& Native() { return *native; }

private:
    /// A collider, with where it is in the object's axes, leaving the scale aside.
    struct Part {
        Ref<Collider> collider;
        Vec3 center;
        Quat rotation;
        Vec3 size;
        int layer;
        LayerMask collidesWith;
    };

    Part Measure(Ref<Collider> collider) const;
    void AddShape(const Shape& shape, btCompoundShape& compound);
    btTransform Placement() const;
    void DriveObstacle(bool moved);
    void DriveBody(bool moved, Vec3 gravity);

    btDynamicsWorld& world;
    Ref<RigidBody> body;
    Ref<SceneObject> object;
    std::vector<Part> parts;
    /// In the object's axes.
    Vec3 centerOfMass;

    // As they were after the last step.
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;

    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> native;
};
