/*
 * Resolves a channel's name and carries its value in and out as four numbers. Named records the
 * kind, the member and how its value is held; HolderOn finds the object that has it; Get and Set
 * then work on that holder, and ReadValue brings content into the same form. For the built-in
 * kinds Get and Set cast the holder to a scene object unchecked, so pass what HolderOn returned
 * for the same channel, once it is known not to be none.
 */
#include "platform/tween/Channel.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"

namespace {

using Holds = Channel::Holds;

/// Found by what the member accepts. Only its codec tells a truth value from a number.
std::optional<Holds> HoldingOf(const MemberInfo& member) {
    if (!member.IsSettable()) return {};
    if (member.codec == CodecOf<bool>()) return Holds::Truth;
    const std::pair<Value, Holds> samples[] = {{0.0f, Holds::Number},
                                               {Vec2(), Holds::Vector2},
                                               {Vec3(), Holds::Vector3},
                                               {Vec4(), Holds::Vector4},
                                               {Color(), Holds::Colour}};
    // The first sample that the codec accepts decides, so the order counts for a codec that takes
    // several.
    for (const auto& [sample, holds] : samples) {
        if (member.codec->accepts(sample)) return holds;
    }
    return {};
}

Vec4 Numbers(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec4 Numbers(const Value& value, Holds holds) {
    switch (holds) {
        case Holds::Truth: return Vec4(value.As<bool>() ? 1 : 0);
        case Holds::Number: return Vec4(value.As<float>());
        case Holds::Vector2: return {value.As<Vec2>(), 0, 0};
        case Holds::Vector3: return {value.As<Vec3>(), 0};
        case Holds::Vector4: return value.As<Vec4>();
        case Holds::Colour: return Numbers(value.As<Color>());
    }
    return {};
}

Value Boxed(Vec4 numbers, Holds holds) {
    switch (holds) {
        // An animated truth value passes through fractions, and turns true only above one half:
        // 0.5 is still false.
        case Holds::Truth: return numbers.x > 0.5f;
        case Holds::Number: return numbers.x;
        case Holds::Vector2: return Vec2(numbers);
        case Holds::Vector3: return Vec3(numbers);
        case Holds::Vector4: return numbers;
        case Holds::Colour: return Color{numbers.r, numbers.g, numbers.b, numbers.a};
    }
    return {};
}

}  // namespace

Channel Channel::Named(const Node& name) {
    const std::string& text = name.AsText();
    if (text == "position") return {Kind::Position};
    if (text == "rotation") return {Kind::Rotation};
    if (text == "scale") return {Kind::Scale};
    if (text == "active") return {Kind::Active, Holds::Truth};

    // Split at the last dot, so the type's own name may contain dots: "A.B.c" is member "c" of
    // type "A.B".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) name.FailExpecting("position, rotation, scale, active or Type.member");
    const TypeInfo& type = Application::Types().Require(name.InPlace(text.substr(0, dot)));
    const std::string memberName = text.substr(dot + 1);
    const auto [declaring, member] = type.FindMember(memberName);
    if (!member)
        name.Fail("{} has no field \"{}\"{}", type.name, memberName,
                  Suggestion(memberName, type.FieldNames()));
    // Empty for a member that cannot be set, as well as for one of an unsupported kind.
    const std::optional<Holds> holds = HoldingOf(*member);
    if (!holds) name.Fail("{} cannot be animated", text);
    // Both types are kept: `type` finds the component on an object, and `declaring` picks the part
    // of it that the member is read from and written to.
    return {Kind::Member, *holds, &type, declaring, member};
}

Vec4 Channel::ReadValue(const Node& node) {
    if (node.IsScalar()) {
        if (node.text.starts_with('#')) return Numbers(Reader(Form::Content).Read<Color>(node));
        if (node.text == "true" || node.text == "false") return Vec4(node.AsBool() ? 1 : 0);
        return Vec4(static_cast<float>(node.AsNumber()));
    }
    if (node.AsList().size() > 4) node.FailExpecting("at most four numbers");
    // The fourth is a colour's alpha, if anything.
    Vec4 numbers(0, 0, 0, 1);
    // Numbers that the list leaves out keep their defaults: [1, 2] gives 1, 2, 0, 1.
    for (int i = 0; i < std::ssize(node.items); ++i)
        numbers[i] = static_cast<float>(node.items[i].AsNumber());
    return numbers;
}

Ref<Object> Channel::HolderOn(Ref<SceneObject> object) const {
    // The object itself is the holder for the built-in kinds and for members of its own type;
    // other members need a component.
    if (!object || kind != Kind::Member || type->Includes(*object)) return object;
    return object->Get(*type);
}

Vec4 Channel::Get(Object& holder) const {
    if (kind == Kind::Member) return Numbers(member->Get(declaring->PartOf(holder)), holds);
    const auto& object = static_cast<SceneObject&>(holder);
    switch (kind) {
        case Kind::Position: return {object.LocalPosition(), 0};
        case Kind::Scale: return {object.LocalScale(), 0};
        case Kind::Active: return Vec4(object.IsActiveSelf() ? 1 : 0);
        default: break;
    }
    const Vec3 angles = object.LocalEulerAngles();
    // Each angle becomes its signed distance from 0, so 350 degrees reads as -10 and a change to 0
    // turns by 10 degrees, not 350.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
}

void Channel::Set(Object& holder, Vec4 value) const {
    // The cast waits until a case calls for it, since the holder of a member may be a component
    // and not a scene object.
    const auto object = [&]() -> SceneObject& { return static_cast<SceneObject&>(holder); };
    switch (kind) {
        case Kind::Position: return object().SetLocalPosition(value);
        case Kind::Rotation: return object().SetLocalEulerAngles(value);
        case Kind::Scale: return object().SetLocalScale(value);
        case Kind::Active: return object().SetActive(value.x > 0.5f);
        case Kind::Member: return member->Set(declaring->PartOf(holder), Boxed(value, holds));
    }
}
