#pragma once

#include "scripting/targets/Selector.h"

namespace Tessarin::Core {

DESCRIBED_ENUM(PositionSource, Player, Camera, Invoker, Transform, Position, LocalVariable, GlobalVariable,
               ListVariable);
DESCRIBED_ENUM(DirectionSource, Player, Camera, CurrentDirection, Transform, Point, LocalVariable,
               GlobalVariable, ListVariable);

/// Names a point and a rotation. A source that is missing gives the origin.
struct TargetPosition : Selector<PositionSource> {
    using Target = PositionSource;

    TargetPosition() : Selector(Target::Position) {}
    explicit TargetPosition(Target target) : Selector(target) {}

    static void Describe(Type<TargetPosition>& type);

    /// `Space::Self` turns the offset with the object that the point comes from.
    Vec3 GetPosition(Ref<SceneObject> invoker, Space offsetSpace = Space::World) const;
    /// The invoker's, where the source has none.
    Quat GetRotation(Ref<SceneObject> invoker) const;

    Vec3 offset;
    Ref<SceneObject> targetTransform;
    Vec3 targetPosition;
};

/// Names a unit direction, as seen from the invoker. A source that is missing gives zero.
struct TargetDirection : Selector<DirectionSource> {
    using Target = DirectionSource;

    TargetDirection() : Selector(Target::CurrentDirection) {}
    explicit TargetDirection(Target target) : Selector(target) {}

    static void Describe(Type<TargetDirection>& type);

    Vec3 GetDirection(Ref<SceneObject> invoker, Space offsetSpace = Space::World) const;

    Vec3 offset;
    Ref<SceneObject> targetTransform;
    Vec3 targetPoint;
};

}  // namespace Tessarin::Core
