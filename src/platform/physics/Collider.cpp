/*
 * Keeps the list of enabled colliders and turns each one's settings into a shape in the world.
 * `WorldShape` caches that shape and calls the subclass's `MakeShape` again only when the object's
 * placement or the collider's dimensions differ from those it was built with. Enabling and
 * disabling maintain the list that `All` hands out by reference.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/physics/RigidBody.h"

namespace {

PerRun<std::vector<Ref<Collider>>> enabledColliders;
PerRun<int> enableCount;

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("collidesWith", &Collider::collidesWith);
}

const std::vector<Ref<Collider>>& Collider::All() {
    return *enabledColliders;
}

const Shape& Collider::WorldShape() const {
    const SceneObject& object = *Owner();
    const uint32_t placement = object.PlacementVersion();
    const Dimensions dimensions = CurrentDimensions();
    // `shapePlacement` starts empty, which differs from every version, so the first call builds
    // the shape. A field missing from `CurrentDimensions` could change without the shape
    // following.
    if (placement != shapePlacement || dimensions != shapeDimensions) {
        shape = MakeShape(object);
        shapePlacement = placement;
        shapeDimensions = dimensions;
    }
    return shape;
}

Ref<RigidBody> Collider::Body() const {
    return RigidBody::Carrying(*Owner());
}

bool Collider::Meets(const Collider& other) const {
    return collidesWith.Has(other.Owner()->layer) && other.collidesWith.Has(Owner()->layer);
}

void Collider::WhenEnabled() {
    // A collider that is enabled again gets a new, higher number and goes to the end, so the list
    // stays sorted by this number.
    enableOrder = ++*enableCount;
    enabledColliders->emplace_back(this);
}

void Collider::WhenDisabled() {
    std::erase(*enabledColliders, this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Shape BoxCollider::MakeShape(const SceneObject& object) const {
    return Shape::Box(object.ToWorldPoint(center), object.Rotation(), size * object.WorldScale());
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::MakeShape(const SceneObject& object) const {
    const Vec3 scale = glm::abs(object.WorldScale());
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    return Shape::Sphere(object.ToWorldPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::center).Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
}

Shape CapsuleCollider::MakeShape(const SceneObject& object) const {
    // Used as an index into vectors below, so it must stay within 0 to 2.
    const int axis = Clamp(static_cast<int>(direction), 0, 2);
    const Vec3 scale = glm::abs(object.WorldScale());
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 half;
    // From the middle to the centre of one round end: height 2 and radius 0.5 give 0.5. A height
    // below twice the radius gives 0, which leaves a sphere.
    half[axis] = std::max(height * scale[axis] / 2 - worldRadius, 0.0f);
    half = object.Rotation() * half;
    const Vec3 middle = object.ToWorldPoint(center);
    return Shape::Capsule(middle - half, middle + half, worldRadius);
}
