/*
 * Does arithmetic on script variables: one operation with a constant, a random number, a written
 * formula, a rounded difference and a product. Every action here follows the same path within one
 * call, reading its inputs, working out a number and writing it to a variable. They differ in
 * whether the invoker is passed along, which decides if a variable that depends on it can be used.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Random.h"
#include "platform/text/ExpressionEvaluator.h"
#include "platform/text/Format.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Variables {
namespace {

/// Replaces a variable's number by what it makes of that and `value`.
class ActionVariableOperationBase : public InstantAction {
public:
    VariableProperty variable;
    float value = 1;

    static void Describe(Type<ActionVariableOperationBase>& type) {
        using A = ActionVariableOperationBase;
        type.Base<IAction>().Field("variable", &A::variable).Field("value", &A::value);
    }

private:
    // The one thing a new operation has to supply. It only calculates; reading and writing stay in
    // Run.
    virtual float Apply(float current) const = 0;

    // Final, so that no operation can change the order of read, calculate and write. The same
    // invoker serves both ends. The number passes through a float, so whole numbers beyond
    // 16,777,216 may lose their last digits.
    void Run(Ref<SceneObject> target) final { variable.Set(Apply(variable.GetNumber(target)), target); }
};

class ActionVariableAdd final : public ActionVariableOperationBase {
    float Apply(float current) const override { return current + value; }
};

class ActionVariableSubtract final : public ActionVariableOperationBase {
    // The variable comes first: 10 with a `value` of 4 becomes 6, not -6.
    float Apply(float current) const override { return current - value; }
};

class ActionVariableMultiply final : public ActionVariableOperationBase {
    float Apply(float current) const override { return current * value; }
};

class ActionVariableDivide final : public ActionVariableOperationBase {
    // Nothing is rounded: 10 by 4 gives 2.5. With IEEE floats a `value` of 0 gives an infinity, or
    // NaN for 0 / 0, and raises no exception.
    float Apply(float current) const override { return current / value; }
};

class ActionVariableRandom final : public InstantAction {
public:
    NESTED_ENUM(Step, Integer, Decimal);

    float minValue = 0;
    /// `Integer` never gives it.
    float maxValue = 10;
    // Chooses the kind of number and, with it, whether the bounds keep their fractions.
    Step step = Step::Decimal;
    VariableProperty variable;

    static void Describe(Type<ActionVariableRandom>& type) {
        using A = ActionVariableRandom;
        type.Field("minValue", &A::minValue).Field("maxValue", &A::maxValue);
        type.Field("step", &A::step).Field("variable", &A::variable);
    }

    // The type of the bounds picks the overload of Range. For Integer both are cut towards zero
    // first, so 0.9 to 3.9 becomes 0 to 3 and gives 0, 1 or 2.
    void Run(Ref<SceneObject> target) override {
        if (step == Step::Decimal) return variable.Set(Random().Range(minValue, maxValue), target);
        variable.Set(Random().Range(TruncateToInt(minValue), TruncateToInt(maxValue)), target);
    }
};

/// In `expression`, {0} is `result`, {1} `variable1` and {2} `variable2`.
class ActionVariableMath final : public InstantAction {
public:
    std::string expression = "{0} + 1";
    VariableProperty result;
    VariableProperty variable1;
    VariableProperty variable2;

    static void Describe(Type<ActionVariableMath>& type) {
        using A = ActionVariableMath;
        type.Field("expression", &A::expression).Field("result", &A::result);
        type.Field("variable1", &A::variable1).Field("variable2", &A::variable2);
    }

    // A braced list is evaluated from left to right, which C++ does not promise for the arguments
    // of a function call. All three variables are read, even those the expression does not
    // mention.
    void Run(Ref<SceneObject> target) override {
        // Read in order, as reading from a list moves its iterator.
        const std::array<FormatArgument, 3> numbers = {Value(result.GetNumber(target)),
                                                       Value(variable1.GetNumber(target)),
                                                       Value(variable2.GetNumber(target))};
        // The invariant culture writes 2.5 with a point on every device; a decimal comma could not
        // be relied on in a formula. With `result` at 5, the default expression becomes "5 + 1",
        // and 6 is written back.
        const std::string text = FormatList(Culture::Invariant(), expression, numbers);
        result.Set(ExpressionEvaluator::Evaluate(text), target);
    }
};

/// Writes `numberToSubstract` less `value`, each rounded first. `result` is reached without the invoker.
class ActionSubtractByNumberAndSetResult final : public InstantAction {
public:
    VariableProperty result;
    NumberProperty numberToSubstract;
    NumberProperty value;

    static void Describe(Type<ActionSubtractByNumberAndSetResult>& type) {
        using A = ActionSubtractByNumberAndSetResult;
        type.Field("result", &A::result).Field("numberToSubstract", &A::numberToSubstract);
        type.Field("value", &A::value);
    }

    // Rounding first can change the outcome: 2.6 less 1.4 is 3 - 1 = 2, while the rounded
    // difference would be 1. The inputs, unlike `result`, are read with the invoker.
    void Run(Ref<SceneObject> target) override {
        // As an int64_t it makes the subtraction below a 64-bit one.
        const int64_t whole = RoundToInt(numberToSubstract.GetValue(target));
        result.Set(whole - RoundToInt(value.GetValue(target)));
    }
};

/// Reads and writes without the invoker, so it serves global variables and those of a fixed object.
class ActionVariableMultiplicationHelper final : public InstantAction {
public:
    VariableProperty result;
    NumberProperty multiplied;
    NumberProperty value;

    static void Describe(Type<ActionVariableMultiplicationHelper>& type) {
        using A = ActionVariableMultiplicationHelper;
        type.Field("result", &A::result).Field("multiplied", &A::multiplied).Field("value", &A::value);
    }

    void Run(Ref<SceneObject>) override {
        // Read in a statement of its own, because C++ leaves open which operand of a product is
        // evaluated first.
        const float first = multiplied.GetValue(nullptr);
        // `result` is overwritten; its old value has no part in the product.
        result.Set(first * value.GetValue(nullptr));
    }
};

}  // namespace
}  // namespace Tessarin::Variables

// ActionVariableOperationBase is abstract and is not listed; its four operations stand under
// IAction directly.
void Tessarin::Core::RegisterArithmeticActions(TypeRegistry& types) {
    types.Add<ActionVariableAdd, IAction>("ActionVariableAdd");
    types.Add<ActionVariableSubtract, IAction>("ActionVariableSubtract");
    types.Add<ActionVariableMultiply, IAction>("ActionVariableMultiply");
    types.Add<ActionVariableDivide, IAction>("ActionVariableDivide");
    types.Add<ActionVariableRandom, IAction>("ActionVariableRandom");
    types.Add<ActionVariableMath, IAction>("ActionVariableMath");
    types.Add<ActionSubtractByNumberAndSetResult, IAction>("ActionSubtractByNumberAndSetResult");
    types.Add<ActionVariableMultiplicationHelper, IAction>("ActionVariableMultiplicationHelper");
}
