#pragma once

#include <string>

#include "platform/content/Reader.h"
#include "platform/core/SceneObject.h"

/// One thing about a scene object that content can animate, with its value as up to four numbers.
///
/// It is written as `position`, `rotation` (degrees), `scale` (all three local), `active`, or `Type.member`
/// for a number, truth value, vector or colour of a component, as in `CanvasGroup.alpha`.
struct Channel {
    enum class Kind : uint8_t { Position, Rotation, Scale, Active, Member };
    enum class Holds : uint8_t { Truth, Number, Vector2, Vector3, Vector4, Colour };

    /// Raises a `ContentError` if `name` is none of the above.
    static Channel Named(const Node& name);
    /// A truth value, a number (which fills all four), a list or a colour.
    static Vec4 ReadValue(const Node& node);

    /// What has this channel: the object itself, one of its components, or none.
    Ref<Object> HolderOn(Ref<SceneObject> object) const;
    Vec4 Get(Object& holder) const;
    void Set(Object& holder, Vec4 value) const;

    bool operator==(const Channel& other) const { return kind == other.kind && member == other.member; }

    Kind kind = Kind::Position;
    Holds holds = Holds::Vector3;
    const TypeInfo* type = nullptr;
    const TypeInfo* declaring = nullptr;
    const MemberInfo* member = nullptr;
};
