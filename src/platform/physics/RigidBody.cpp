/*
 * Keeps the lists of enabled bodies and joints for the run, and turns forces into changes of
 * velocity. Bodies and joints add themselves when enabled and drop out when disabled. The force
 * methods all go through AddForce, which changes the velocity at once, while spin is gathered in
 * angularImpulse until SimulatedBody::DriveBody takes it at the next step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace {

PerRun<std::vector<Ref<RigidBody>>> enabledBodies;
PerRun<std::vector<Ref<Joint>>> enabledJoints;

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass).Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag).Field("useGravity", &RigidBody::useGravity);
    type.Field("isKinematic", &RigidBody::isKinematic).Field("velocity", &RigidBody::velocity);
    type.Field("angularVelocity", &RigidBody::angularVelocity).Property("isSleeping", &RigidBody::IsSleeping);
    type.Operation("WakeUp", &RigidBody::WakeUp);
}

const std::vector<Ref<RigidBody>>& RigidBody::All() {
    return *enabledBodies;
}

Ref<RigidBody> RigidBody::Carrying(const SceneObject& object) {
    if (enabledBodies->empty()) return {};
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        for (const Ref<Component> component : above->Components()) {
            // RigidBody is final, so comparing the exact type is enough. One that is not running
            // is passed over and the climb goes on.
            if (&component->GetType() == &TypeOf<RigidBody>() && component->IsRunning())
                return component.As<RigidBody>();
        }
    }
    return {};
}

Vec3 RigidBody::ImpulseOf(Vec3 force, ForceMode mode) const {
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
    // AddForce divides by the mass, so modes that ignore it multiply by it here. With mass 2, a
    // VelocityChange of 3 becomes an impulse of 6 and then a change of 3 again.
    return force * (lasts ? Time::PhysicsStep() : 1) * (ignoresMass ? SafeMass() : 1);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic && IsRunning()) velocity += ImpulseOf(force, mode) / SafeMass();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic || !IsRunning()) return;
    AddForce(force, mode);
    angularImpulse += glm::cross(position - CenterOfMass(), ImpulseOf(force, mode));
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 middle = CenterOfMass();
    // Fades in a straight line: at distance 4 of radius 10 the share is 0.6. The distance is to
    // the true centre, which upwardsModifier does not shift.
    const float share = radius > 0 ? 1 - glm::distance(middle, center) / radius : 1;
    if (share <= 0) return;
    const Vec3 away = Normalized(middle - center + Axis::Up * upwardsModifier);
    // A zero direction, as when the body sits right at the centre, becomes straight up.
    AddForce((away == Vec3() ? Axis::Up : away) * force * share, mode);
}

Vec3 RigidBody::CenterOfMass() const {
    Vec3 sum;
    float count = 0;
    for (const Ref<Collider> collider : Owner()->GetAllInChildren<Collider>()) {
        // Colliders that belong to another body further down do not count. The rest are averaged
        // equally, whatever their size.
        if (!collider->IsRunning() || !collider->IsSolid() || collider->Body() != this) continue;
        sum += collider->WorldBounds().center;
        ++count;
    }
    return count > 0 ? sum / count : Owner()->Position();
}

void RigidBody::WhenEnabled() {
    sleeping = false;
    enabledBodies->emplace_back(this);
}

void RigidBody::WhenDisabled() {
    std::erase(*enabledBodies, this);
}

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody).Field("axis", &Joint::axis);
    type.Field("swingAxis", &Joint::swingAxis).Field("restRotation", &Joint::restRotation);
    type.Field("lowTwistLimit", &Joint::lowTwistLimit).Field("highTwistLimit", &Joint::highTwistLimit);
    type.Field("swing1Limit", &Joint::swing1Limit).Field("swing2Limit", &Joint::swing2Limit);
}

const std::vector<Ref<Joint>>& Joint::All() {
    return *enabledJoints;
}

void Joint::WhenEnabled() {
    enabledJoints->emplace_back(this);
}

void Joint::WhenDisabled() {
    std::erase(*enabledJoints, this);
}
