#pragma once

#include "platform/core/SceneObject.h"

/// A force or an acceleration acts for one physics step; the other two act at once.
DESCRIBED_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// Lets physics move its object, with the solid colliders on it and below it. Setting the object's placement
/// teleports the body. A kinematic body is moved only that way: it pushes others and ignores forces.
class RigidBody final : public Component {
public:
    float mass = 1;
    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vec3 velocity;
    /// In radians a second.
    Vec3 angularVelocity;

    static void Describe(Type<RigidBody>& type);
    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Ref<RigidBody>>& All();
    /// The enabled one on `object` or on the nearest object above.
    static Ref<RigidBody> Carrying(const SceneObject& object);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Off its centre of mass, it spins the body too.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Away from `center`, fading to nothing at `radius` unless that is 0. `upwardsModifier` aims it as if
    /// the explosion lay that much lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// It has come to rest, and stays so until something disturbs it.
    bool IsSleeping() const { return sleeping; }
    void WakeUp() { sleeping = false; }
    Vec3 CenterOfMass() const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class SimulatedBody;

    /// `mass`, kept above 0.
    float SafeMass() const { return std::max(mass, 1e-4f); }
    Vec3 ImpulseOf(Vec3 force, ForceMode mode) const;

    bool sleeping = false;
    /// What the next step turns into spin.
    Vec3 angularImpulse;
};

/// Holds its object's rigid body to another at the object's origin, within limits. The two do not collide.
class Joint final : public Component {
public:
    /// With none, it is held to the world.
    Ref<RigidBody> connectedBody;
    /// In the object's own axes: what it twists about, and the first of the two that it swings about.
    Vec3 axis{1, 0, 0};
    Vec3 swingAxis{0, 1, 0};
    /// Degrees. A swing is limited both ways, the first to less than 90.
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
    /// Its rotation within the connected body at which the angles are 0. With none, the one it first has.
    std::optional<Quat> restRotation;

    static void Describe(Type<Joint>& type);
    /// The enabled ones. A change to a field counts from the next time that the joint is enabled.
    static const std::vector<Ref<Joint>>& All();

    void WhenEnabled() override;
    void WhenDisabled() override;
};
