/*
 * Compares script variables, child counts and lists with wanted values. For a variable,
 * ConditionVariable takes the check and forwards it to Compare; VariableComparison adds the two
 * operands, and VariableEquality supplies the equality test for the types that have no order.
 * Numbers go through Holds instead, which the child count shares. The list conditions at the end
 * stand alone and fail when their list is missing.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

DESCRIBED_ENUM(NumberComparison, Equal, EqualInteger, Less, LessOrEqual, Greater, GreaterOrEqual);

// Left is the value found, right the wanted one.
bool Holds(float left, NumberComparison comparison, float right) {
    switch (comparison) {
        case NumberComparison::Equal: return Approximately(left, right);
        // Rounds both sides first, so 1.6 and 2.4 are equal, both being 2. In the default rounding
        // mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        case NumberComparison::EqualInteger: return std::nearbyint(left) == std::nearbyint(right);
        case NumberComparison::Less: return left < right;
        // The ordered comparisons have no tolerance, so two numbers that pass Equal can still fail
        // here by a tiny difference.
        case NumberComparison::LessOrEqual: return left <= right;
        case NumberComparison::Greater: return left > right;
        case NumberComparison::GreaterOrEqual: return left >= right;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Equality by type: colours and vectors match when they are close enough, anything else must be
// equal by its own ==.
template <class T>
bool Same(const T& a, const T& b) {
    // Compared with a squared distance, which saves the root; it allows a distance of about
    // 0.00001. A difference of 0.000005 on one axis squares to 2.5e-11 and passes, while 0.00002
    // squares to 4e-10 and fails.
    constexpr float SquaredTolerance = 9.99999944e-11f;
    if constexpr (std::same_as<T, Color>) {
        // Alpha is the fourth component, so colours that differ only in transparency are not the
        // same.
        return Same(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        return glm::dot(a - b, a - b) < SquaredTolerance;
    } else {
        return a == b;
    }
}

class ConditionVariable : public ICondition {
public:
    using Comparison = NumberComparison;

    /// Only numbers heed it.
    Comparison comparison = Comparison::Equal;

    static void Describe(Type<ConditionVariable>& type) {
        type.Base<ICondition>().Field("comparison", &ConditionVariable::comparison);
    }

    // Sealed here, so subclasses supply Compare instead.
    bool Check(Ref<SceneObject> target) final { return Compare(target); }

protected:
    virtual bool Compare(Ref<SceneObject> target) = 0;
};

template <class Other>
class VariableComparison : public ConditionVariable {
public:
    VariableProperty variable;
    Other compareTo;

    static void Describe(Type<VariableComparison>& type) {
        // The template keyword is needed because the type of the argument depends on Other;
        // without it, the < would be read as less-than.
        type.template Base<ConditionVariable>();
        type.Field("variable", &VariableComparison::variable);
        type.Field("compareTo", &VariableComparison::compareTo);
    }
};

/// An empty value equals an empty text or reference, and nothing else. A variable that does not exist holds
/// no text at all, so it equals no text either.
template <class T>
class VariableEquality : public VariableComparison<BaseProperty<T>> {
    bool Compare(Ref<SceneObject> target) final {
        const Value held = this->variable.Get(target);
        // Stops types that cannot be read from an empty value, so such a variable does not match a
        // default like false or a zero vector.
        if (held.IsNone() && !held.TryAs<T>()) return false;
        if constexpr (std::same_as<T, std::string>) {
            // An empty value can mean an empty text or no variable at all, and the value alone
            // does not tell which. The variable's data type does, so it is asked for in this case
            // only.
            if (held.IsNone() &&
                this->variable.GetVariableDataType(target) == Variables::Variable::DataType::Null)
                return false;
        }
        return Same(held.As<T>(), this->compareTo.GetValue(target));
    }
};

// These are classes and not aliases, so each is a type of its own that can be registered under its
// own name.
class ConditionVariableBool final : public VariableEquality<bool> {};
class ConditionVariableColor final : public VariableEquality<Color> {};
class ConditionVariableSprite final : public VariableEquality<Ref<Sprite>> {};
class ConditionVariableString final : public VariableEquality<std::string> {};
class ConditionVariableTexture2D final : public VariableEquality<Ref<Texture2D>> {};
class ConditionVariableVector2 final : public VariableEquality<Vec2> {};
class ConditionVariableVector3 final : public VariableEquality<Vec3> {};

class ConditionVariableNumber final : public VariableComparison<NumberProperty> {
    bool Compare(Ref<SceneObject> target) override {
        const float number = variable.GetNumber(target);
        return Holds(number, comparison, compareTo.GetValue(target));
    }
};

// Has its own Compare because compareTo is a selector: both sides are resolved to objects for the
// same target before they are compared.
class ConditionVariableSceneObject final : public VariableComparison<TargetSceneObject> {
    bool Compare(Ref<SceneObject> target) override {
        const Ref<SceneObject> held = variable.GetSceneObject(target);
        return held == compareTo.GetSceneObject(target);
    }
};

class ConditionCompareChildCount final : public ICondition {
public:
    using Comparison = NumberComparison;

    Comparison comparison = Comparison::Equal;
    // The object whose children are counted, referenced directly; despite the name, no script
    // variable is read.
    Ref<SceneObject> variable;
    NumberProperty compareTo;

    static void Describe(Type<ConditionCompareChildCount>& type) {
        using C = ConditionCompareChildCount;
        type.Field("comparison", &C::comparison).Field("variable", &C::variable);
        type.Field("compareTo", &C::compareTo);
    }

    bool Check(Ref<SceneObject> target) override {
        if (!variable) return false;
        // The count becomes a float to share Holds, which is exact up to 16777216.
        return Holds(static_cast<float>(variable->Children().size()), comparison, compareTo.GetValue(target));
    }
};

/// Never holds for the number 0.
class ConditionVariableNumberRemainderisZero final : public ICondition {
public:
    VariableProperty variable;
    NumberProperty denominator;

    static void Describe(Type<ConditionVariableNumberRemainderisZero>& type) {
        using C = ConditionVariableNumberRemainderisZero;
        type.Field("variable", &C::variable).Field("denominator", &C::denominator);
    }

    bool Check(Ref<SceneObject> target) override {
        const float number = variable.GetNumber(target);
        const float divisor = denominator.GetValue(target);
        // The remainder must be exactly zero: 7.5 over 2.5 holds, 7 over 3 leaves 1 and does not.
        // Negative numbers work too, as -6 over 3 leaves -0, which equals 0. A zero divisor is
        // refused before fmod, which would give NaN.
        return number != 0 && divisor != 0 && std::fmod(number, divisor) == 0;
    }
};

}  // namespace
}  // namespace Tessarin::Core

namespace Tessarin::Variables {
namespace {

class ConditionObjectInList final : public ICondition {
public:
    HelperListVariable listVariables;
    TargetSceneObject containsObject;

    static void Describe(Type<ConditionObjectInList>& type) {
        using C = ConditionObjectInList;
        type.Field("listVariables", &C::listVariables).Field("containsObject", &C::containsObject);
    }

    bool Check(Ref<SceneObject> target) override {
        const Ref<SceneObject> object = containsObject.GetSceneObject(target);
        const Ref<ListVariables> list = listVariables.GetListVariables(target);
        // The type is checked before the loop, so ObjectAt is called only on a list that holds
        // scene objects.
        if (!object || !list || list->type != Variable::DataType::SceneObject) return false;
        // Stops at the first match, so duplicates make no difference; an empty list falls through
        // to false.
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ObjectAt(i) == object) return true;
        }
        return false;
    }
};

class ConditionListVariableCount final : public ICondition {
public:
    // A set of its own, with Different and without a rounded equality, since both sides are
    // integers here.
    NESTED_ENUM(Comparison, Equals, Different, LessThan, GreaterThan);

    HelperListVariable listVariable;
    Comparison comparison = Comparison::Equals;
    int count = 0;

    static void Describe(Type<ConditionListVariableCount>& type) {
        using C = ConditionListVariableCount;
        type.Field("listVariable", &C::listVariable).Field("comparison", &C::comparison);
        type.Field("count", &C::count);
    }

    bool Check(Ref<SceneObject> target) override {
        const Ref<ListVariables> list = listVariable.GetListVariables(target);
        // A missing list is not taken for an empty one: it fails the four comparisons alike,
        // including Different and Equals with a count of 0.
        if (!list) return false;
        switch (comparison) {
            case Comparison::Equals: return list->Count() == count;
            case Comparison::Different: return list->Count() != count;
            case Comparison::LessThan: return list->Count() < count;
            case Comparison::GreaterThan: return list->Count() > count;
        }
        return false;
    }
};

}  // namespace
}  // namespace Tessarin::Variables

// Only the concrete conditions are entered; the abstract class and the templates they build on are
// not.
void Tessarin::Core::RegisterVariableConditions(TypeRegistry& types) {
    types.Add<ConditionVariableNumber, ICondition>("ConditionVariableNumber");
    types.Add<ConditionVariableBool, ICondition>("ConditionVariableBool");
    types.Add<ConditionVariableColor, ICondition>("ConditionVariableColor");
    types.Add<ConditionVariableSceneObject, ICondition>("ConditionVariableSceneObject");
    types.Add<ConditionVariableSprite, ICondition>("ConditionVariableSprite");
    types.Add<ConditionVariableString, ICondition>("ConditionVariableString");
    types.Add<ConditionVariableTexture2D, ICondition>("ConditionVariableTexture2D");
    types.Add<ConditionVariableVector2, ICondition>("ConditionVariableVector2");
    types.Add<ConditionVariableVector3, ICondition>("ConditionVariableVector3");
    types.Add<ConditionCompareChildCount, ICondition>("ConditionCompareChildCount");
    types.Add<ConditionVariableNumberRemainderisZero, ICondition>("ConditionVariableNumberRemainderisZero");
    types.Add<ConditionObjectInList, ICondition>("ConditionObjectInList");
    types.Add<ConditionListVariableCount, ICondition>("ConditionListVariableCount");
}
