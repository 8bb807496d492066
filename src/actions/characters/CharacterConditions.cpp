/*
 * Answers yes-or-no questions about a character: whether it is busy, whether it has room for a
 * given capsule, and whether one of its movement properties holds. Each condition resolves its
 * character afresh in Check, against the object passed in, and keeps nothing between checks, so
 * the answer follows the character's present state.
 */
#include "actions/Families.h"
#include "characters/TargetCharacter.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/triggers/ICondition.h"

namespace Tessarin::Characters {
namespace {

class ConditionCharacterBusy final : public ICondition {
public:
    NESTED_ENUM(State, IsBusy, IsNotBusy);

    TargetCharacter character;
    State state = State::IsBusy;

    static void Describe(Type<ConditionCharacterBusy>& type) {
        type.Field("character", &ConditionCharacterBusy::character)
            .Field("state", &ConditionCharacterBusy::state);
    }

    bool Check(Ref<SceneObject> target) override {
        const Ref<Character> subject = character.GetCharacter(target);
        // Comparing the two bools covers both states: for IsNotBusy the right side is false, so
        // the check holds when isBusy is false. With no character both states fail, so IsNotBusy
        // is not simply the negation of IsBusy.
        return subject && subject->characterLocomotion.isBusy == (state == State::IsBusy);
    }
};

/// Holds where the character would have room at that size.
class ConditionCharacterCapsule final : public ICondition {
public:
    TargetCharacter character;
    float height = 1;
    float radius = 0.3f;
    LayerMask layerMask;

    static void Describe(Type<ConditionCharacterCapsule>& type) {
        using C = ConditionCharacterCapsule;
        type.Field("character", &C::character).Field("height", &C::height).Field("radius", &C::radius);
        type.Field("layerMask", &C::layerMask);
    }

    // Holds when every overlapping collider belongs to the character's own object or lies beneath
    // it, and so also when nothing overlaps. Without that exception the character's own collider
    // could block it.
    bool Check(Ref<SceneObject> target) override {
        const Ref<Character> subject = character.GetCharacter(target);
        if (!subject) return false;
        // The centre of the lower cap. The extra 0.01 lifts the capsule just clear of the object's
        // position, so that ground at that level does not count as an obstacle.
        const Vec3 bottom = subject->Owner()->Position() + Axis::Up * (radius + 0.01f);
        // With height 1 and radius 0.3 the centres lie 0.31 and 0.71 up, so the capsule spans 0.01
        // to 1.01. A height below twice the radius gives a sphere: at height 0.5 the space tested
        // is still 0.6 tall.
        const Shape room =
            Shape::Capsule(bottom, bottom + Axis::Up * std::max(0.0f, height - 2 * radius), radius);
        // Every collider in the room is looked at: a cap on their number would miss what stands beyond it.
        return std::ranges::all_of(
            Physics::Overlapping(room, layerMask, Triggers::Ignore),
            [&](Ref<Collider> other) { return other->Owner()->IsWithin(subject->Owner()); });
    }
};

class ConditionCharacterProperty final : public ICondition {
public:
    NESTED_ENUM(Property, IsControllable, IsIdle, IsWalking, IsRunning, IsGrounded, IsOnAir, CanRun, CanJump);

    TargetCharacter target;
    Property property = Property::IsIdle;

    static void Describe(Type<ConditionCharacterProperty>& type) {
        type.Field("target", &ConditionCharacterProperty::target);
        type.Field("property", &ConditionCharacterProperty::property);
    }

    bool Check(Ref<SceneObject> invoker) override {
        const Ref<Character> subject = target.GetCharacter(invoker);
        // Unlike the others, it holds for no character.
        if (!subject) return true;
        switch (property) {
            case Property::IsControllable: return subject->IsControllable();
            // The three motion checks compare exactly, so at most one of them can hold at a time.
            case Property::IsIdle: return subject->GetCharacterMotion() == 0;
            case Property::IsWalking: return subject->GetCharacterMotion() == 1;
            case Property::IsRunning: return subject->GetCharacterMotion() == 2;
            case Property::IsGrounded: return subject->IsGrounded();
            case Property::IsOnAir: return !subject->IsGrounded();
            case Property::CanRun: return subject->characterLocomotion.canRun;
            case Property::CanJump: return subject->characterLocomotion.canJump;
        }
        // Reached only if property holds a value outside the enum, as each case above returns.
        return true;
    }
};

}  // namespace
}  // namespace Tessarin::Characters

void Tessarin::Core::RegisterCharacterConditions(TypeRegistry& types) {
    using namespace Characters;
    types.Add<ConditionCharacterBusy, ICondition>("ConditionCharacterBusy");
    types.Add<ConditionCharacterCapsule, ICondition>("ConditionCharacterCapsule");
    types.Add<ConditionCharacterProperty, ICondition>("ConditionCharacterProperty");
}
