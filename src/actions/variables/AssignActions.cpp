/*
 * Sets script variables from constants, other variables, the player or the invoker, and also
 * toggles, resets and logs them. Two templates carry the assignments: Assignment writes the
 * constant it holds, and SourcedAssignment replaces that step with a choice by `valueFrom`. The
 * concrete classes then add little more than a type, a default, or the way an object turns into a
 * value. The remaining actions stand alone and write, reset or print directly.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/core/Hooks.h"
#include "scripting/lists/IActionVariablesAssign.h"
#include "scripting/variables/VariableProperty.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Core {
namespace {

/// Writes its constant, whatever `valueFrom` says.
template <class T>
class Assignment : public IActionVariablesAssign {
public:
    VariableProperty variable;
    T value;

    static void Describe(Type<Assignment>& type) {
        type.template Base<IActionVariablesAssign>();
        type.Field("variable", &Assignment::variable).Field("value", &Assignment::value);
    }

protected:
    // Without an argument the constant is value-initialised: an empty reference, an empty string
    // and so on. Classes that want another default pass it in here.
    explicit Assignment(T value = {}) : value(std::move(value)) {}

    // The invoker goes along with the write, so the variable may be one that depends on it.
    void ExecuteAssignement(Ref<SceneObject> target) override { variable.Set(value, target); }
};

/// Writes what `valueFrom` names.
template <class T>
class SourcedAssignment : public Assignment<T> {
protected:
    /// What the player or the invoker stands for; nothing to write if it is absent and has no name or place.
    virtual std::optional<Value> Of(Ref<SceneObject> object) const = 0;

    // Final, so a new type supplies Of and leaves the choice of source alone. An empty result
    // skips the write, and the variable keeps its old value.
    void ExecuteAssignement(Ref<SceneObject> target) final {
        if (const std::optional<Value> value = Source(target)) this->variable.Set(*value, target);
    }

private:
    // Just the player and the invoker go through Of, being objects that must first be turned into
    // a value. What the variables hold is handed on as it is, whatever `T` may be.
    std::optional<Value> Source(Ref<SceneObject> target) const {
        using From = IActionVariablesAssign::ValueFrom;
        switch (this->valueFrom) {
            // Looked up on each run, so a player marked later is found by the next run.
            case From::Player: return Of(HookPlayer::Marked());
            case From::Invoker: return Of(target);
            case From::Constant: return Value(this->value);
            // The one variable source that is read without the invoker.
            case From::GlobalVariable: return this->global.Get();
            case From::LocalVariable: return this->local.Get(target);
            case From::ListVariable: return this->list.Get(target);
        }
        // Reached when `valueFrom` matches none of the cases; nothing is then written. With no
        // default label, a compiler can warn about an enumerator that has no case.
        return std::nullopt;
    }
};

class ActionVariablesAssignBool final : public Assignment<bool> {
public:
    ActionVariablesAssignBool() : Assignment(true) {}
};

class ActionVariablesAssignColor final : public Assignment<Color> {
public:
    ActionVariablesAssignColor() : Assignment(Color::White()) {}
};

class ActionVariablesAssignNumber final : public Assignment<float> {
public:
    ActionVariablesAssignNumber() : Assignment(1) {}
};

// Needs no constructor, as an empty reference is the default. Run with that default, it clears the
// variable.
class ActionVariablesAssignSprite final : public Assignment<Ref<Sprite>> {};
class ActionVariablesAssignTexture2D final : public Assignment<Ref<Texture2D>> {};

/// An absent player or invoker is written as none.
class ActionVariablesAssignSceneObject final : public SourcedAssignment<Ref<SceneObject>> {
    // The optional is filled even for an empty reference, so the write takes place. The string and
    // vector versions return nothing instead and leave the variable alone.
    std::optional<Value> Of(Ref<SceneObject> object) const override { return Value(object); }
};

class ActionVariablesAssignString final : public SourcedAssignment<std::string> {
    // An object with an empty name still counts: the empty string is written. Only a missing
    // object skips the write.
    std::optional<Value> Of(Ref<SceneObject> object) const override {
        return object ? std::optional<Value>(object->name) : std::nullopt;
    }
};

class ActionVariablesAssignVector3 final : public SourcedAssignment<Vec3> {
    std::optional<Value> Of(Ref<SceneObject> object) const override {
        // Takes the position at this moment; the variable does not follow the object afterwards.
        return object ? std::optional<Value>(object->Position()) : std::nullopt;
    }
};

// Despite its name it does not convert to a number: what the source holds is passed on as read.
class ActionSetVariableNumberToOtherVariable final : public InstantAction {
public:
    VariableProperty sourceVariable;
    VariableProperty targetVariable;

    static void Describe(Type<ActionSetVariableNumberToOtherVariable>& type) {
        using A = ActionSetVariableNumberToOtherVariable;
        type.Field("sourceVariable", &A::sourceVariable).Field("targetVariable", &A::targetVariable);
    }

    // The source is read without the invoker, so it is global or on a fixed object.
    void Run(Ref<SceneObject> target) override { targetVariable.Set(sourceVariable.Get(), target); }
};

class ActionVariablesToggleBool final : public InstantAction {
public:
    VariableProperty variable;

    static void Describe(Type<ActionVariablesToggleBool>& type) {
        type.Field("variable", &ActionVariablesToggleBool::variable);
    }

    void Run(Ref<SceneObject> target) override {
        // A variable that holds nothing stays that way. Without the test it would be given a
        // boolean it never had.
        if (const Value held = variable.Get(target); !held.IsNone()) variable.Set(!held.As<bool>(), target);
    }
};

}  // namespace
}  // namespace Tessarin::Core

namespace Tessarin::Variables {
namespace {

// Has no field to pick a variable and ignores the invoker; the manager's Reset settles what is
// affected.
class ActionVariablesReset final : public InstantAction {
    void Run(Ref<SceneObject>) override { VariablesManager::Reset(); }
};

class ActionVariableDebug final : public InstantAction {
public:
    VariableProperty variable;

    static void Describe(Type<ActionVariableDebug>& type) {
        type.Field("variable", &ActionVariableDebug::variable);
    }

    void Run(Ref<SceneObject> target) override {
        // The value is read with the invoker, so the log shows what other actions run by the same
        // invoker would read.
        Log::Info("{0}: {1}", variable.ToString(), variable.ToStringValue(target));
    }
};

}  // namespace
}  // namespace Tessarin::Variables

// The two templates are not listed, just the concrete classes, each straight under IAction. One
// function covers the classes of both namespaces above.
void Tessarin::Core::RegisterAssignActions(TypeRegistry& types) {
    types.Add<ActionVariablesAssignBool, IAction>("ActionVariablesAssignBool");
    types.Add<ActionVariablesAssignColor, IAction>("ActionVariablesAssignColor");
    types.Add<ActionVariablesAssignNumber, IAction>("ActionVariablesAssignNumber");
    types.Add<ActionVariablesAssignSprite, IAction>("ActionVariablesAssignSprite");
    types.Add<ActionVariablesAssignTexture2D, IAction>("ActionVariablesAssignTexture2D");
    types.Add<ActionVariablesAssignSceneObject, IAction>("ActionVariablesAssignSceneObject");
    types.Add<ActionVariablesAssignString, IAction>("ActionVariablesAssignString");
    types.Add<ActionVariablesAssignVector3, IAction>("ActionVariablesAssignVector3");
    types.Add<ActionSetVariableNumberToOtherVariable, IAction>("ActionSetVariableNumberToOtherVariable");
    types.Add<ActionVariablesToggleBool, IAction>("ActionVariablesToggleBool");
    types.Add<ActionVariablesReset, IAction>("ActionVariablesReset");
    types.Add<ActionVariableDebug, IAction>("ActionVariableDebug");
}
