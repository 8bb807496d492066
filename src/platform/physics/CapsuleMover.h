#pragma once

#include "platform/physics/Physics.h"

/// Hears, at the end of `CapsuleMover::Move`, of each thing that the mover on its object ran into. The
/// mover's `Velocity` is then still the one that it came with.
class MoverListener {
public:
    virtual void WhenMoverHit(const RayHit& hit) = 0;

protected:
    ~MoverListener() = default;
};

/// An upright capsule that goes only where it is told to, and slides along whatever solid is in its way. It
/// sets off triggers without a rigid body.
class CapsuleMover final : public CapsuleCollider {
public:
    /// The steepest slope that it walks up, in degrees, and the highest step.
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    /// Whether bodies and other movers bump into it.
    bool detectCollisions = true;

    static void Describe(Type<CapsuleMover>& type);

    /// Does nothing while disabled.
    void Move(Vec3 motion);
    /// The last move was stopped from below.
    bool IsGrounded() const { return grounded; }
    /// What the last move really covered, per second of its frame.
    Vec3 Velocity() const { return velocity; }

    bool IsSolid() const override { return detectCollisions && !isTrigger; }

private:
    bool grounded = false;
    Vec3 velocity;
};
