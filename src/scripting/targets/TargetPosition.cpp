/*
 * Resolves a described source into a point, a rotation or a direction at the time of each call.
 * Sources that stand for an object go through `AnchorOf`, and variables through the selector's
 * value, which `PointIn` turns into a point. Both records read their short form with `ReadPoint`.
 */
#include "scripting/targets/TargetPosition.h"

#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

namespace {

/// The object of the kinds Player, Camera and Transform.
template <class T>
Ref<SceneObject> AnchorOf(const T& selector) {
    if (selector.target == T::Target::Player) return HookPlayer::Marked();
    if (selector.target == T::Target::Camera) return HookCamera::Marked();
    // Null means both a missing object and a kind that has none; callers then try their next
    // source.
    return selector.target == T::Target::Transform ? selector.targetTransform : nullptr;
}

// With `Self`, an offset of (0, 0, 1) lands one unit along the anchor's own z axis; with `World`
// it is added unturned. Another space leaves the offset out.
Vec3 Beside(const SceneObject& anchor, Vec3 offset, Space space) {
    if (space == Space::Self) return anchor.Position() + anchor.Rotation() * offset;
    return space == Space::World ? anchor.Position() + offset : anchor.Position();
}

// A `Vec2` gets a z of 0 and an object gives its position. An empty value, a null object or
// another type ends as the origin.
Vec3 PointIn(const Value& value) {
    if (const auto flat = value.TryAs<Vec2>()) return {*flat, 0};
    if (const auto object = value.TryAs<Ref<SceneObject>>(); object && *object) return (*object)->Position();
    return value.TryAs<Vec3>().value_or(Vec3(0));
}

/// Reads `[x, y, z]` into `point`, `$id` or a kind.
template <class T>
bool ReadPoint(T& selector, Vec3& point, typename T::Target pointKind, const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        ReadObjectOrKind(node, reader, selector.target, T::Target::Transform, selector.targetTransform);
    } else if (node.IsList()) {
        selector.target = pointKind;
        reader.Read(point, node);
    }
    return !node.IsMap();
}

}  // namespace

void TargetPosition::Describe(Type<TargetPosition>& type) {
    using T = TargetPosition;
    type.Base<Selector>().Field("offset", &T::offset);
    type.Field("targetTransform", &T::targetTransform).Field("targetPosition", &T::targetPosition);
    type.ShortForm([](T& self, const Node& node, Reader& reader) {
        return ReadPoint(self, self.targetPosition, Target::Position, node, reader);
    });
}

Vec3 TargetPosition::GetPosition(Ref<SceneObject> invoker, Space offsetSpace) const {
    if (target == Target::Position) return targetPosition;
    if (target == Target::Invoker) return invoker ? invoker->Position() + offset : Vec3(0);
    const Ref<SceneObject> anchor = AnchorOf(*this);
    // For a missing player the selector has no variable to read, so `PointIn` gets an empty value
    // and gives the origin.
    return anchor ? Beside(*anchor, offset, offsetSpace) : PointIn(VariableValue(invoker));
}

Quat TargetPosition::GetRotation(Ref<SceneObject> invoker) const {
    // The camera gives a point, but not its rotation.
    Ref<SceneObject> source = target == Target::Camera ? nullptr : AnchorOf(*this);
    // A variable that holds a plain point has no object either, so the rotation falls through to
    // the invoker's.
    if (!source) source = VariableObject(invoker);
    if (!source) source = invoker;
    return source ? source->Rotation() : Quat();
}

void TargetDirection::Describe(Type<TargetDirection>& type) {
    using T = TargetDirection;
    type.Base<Selector>().Field("offset", &T::offset);
    type.Field("targetTransform", &T::targetTransform).Field("targetPoint", &T::targetPoint);
    type.ShortForm([](T& self, const Node& node, Reader& reader) {
        return ReadPoint(self, self.targetPoint, Target::Point, node, reader);
    });
}

Vec3 TargetDirection::GetDirection(Ref<SceneObject> invoker, Space offsetSpace) const {
    if (!invoker) return {};
    // From an invoker at (1, 0, 0), the point (4, 0, 4) differs by (3, 0, 4), which has length 5,
    // and gives (0.6, 0, 0.8).
    const auto towards = [&](Vec3 point) { return Normalized(point - invoker->Position()); };
    switch (target) {
        case Target::CurrentDirection: return Normalized(invoker->Forward());
        case Target::Point: return towards(targetPoint);
        case Target::LocalVariable:
        case Target::GlobalVariable:
        case Target::ListVariable: return towards(PointIn(VariableValue(invoker)));
        default: break;
    }
    const Ref<SceneObject> anchor = AnchorOf(*this);
    // The offset moves the point aimed at, before the result is normalised; it is not added to the
    // direction.
    return anchor ? towards(Beside(*anchor, offset, offsetSpace)) : Vec3(0);
}

}  // namespace Tessarin::Core
