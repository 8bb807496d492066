#pragma once

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Shape.h"

class Model;
class RigidBody;

/// Gives its object a solid shape, or a volume that reports overlaps. It follows the object's placement and
/// takes part only while it is enabled. Its sizes are in the object's own axes.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// Two colliders meet only if each has the other's layer here. Rays and overlaps have their own masks.
    LayerMask collidesWith;

    static void Describe(Type<Collider>& type);
    /// The enabled colliders, in the order in which they were enabled.
    static const std::vector<Ref<Collider>>& All();

    /// As it is now, also while disabled.
    const Shape& WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().bounds; }
    /// The enabled rigid body on its object or on the nearest one above.
    Ref<RigidBody> Body() const;
    bool Meets(const Collider& other) const;
    virtual bool IsSolid() const { return !isTrigger; }
    /// Rises each time that any collider is enabled.
    int EnableOrder() const { return enableOrder; }

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// Every field that the shape depends on, so that a change to one is noticed.
    struct Dimensions {
        Vec3 center;
        Vec3 size;
        bool operator==(const Dimensions&) const = default;
    };

    Collider() = default;
    virtual Dimensions CurrentDimensions() const = 0;
    virtual Shape MakeShape(const SceneObject& object) const = 0;

private:
    int enableOrder = 0;
    mutable Shape shape;
    mutable Dimensions shapeDimensions;
    mutable std::optional<uint32_t> shapePlacement;
};

class BoxCollider final : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

    static void Describe(Type<BoxCollider>& type);

private:
    Dimensions CurrentDimensions() const override { return {center, size}; }
    Shape MakeShape(const SceneObject& object) const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    static void Describe(Type<SphereCollider>& type);

private:
    Dimensions CurrentDimensions() const override { return {center, Vec3(radius)}; }
    Shape MakeShape(const SceneObject& object) const override;
};

class CapsuleCollider : public Collider {
public:
    NESTED_ENUM(Direction, X, Y, Z);

    Vec3 center;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Direction direction = Direction::Y;

    static void Describe(Type<CapsuleCollider>& type);

private:
    Dimensions CurrentDimensions() const override {
        return {center, {radius, height, static_cast<float>(direction)}};
    }
    Shape MakeShape(const SceneObject& object) const override;
};

/// The triangles of a model. On a body that is not kinematic it is their convex hull that collides.
class MeshCollider final : public Collider {
public:
    /// With none, the model that its object shows.
    Ref<Model> model;

    static void Describe(Type<MeshCollider>& type);

private:
    Ref<Model> ModelInUse() const;
    Dimensions CurrentDimensions() const override;
    Shape MakeShape(const SceneObject& object) const override;
};
