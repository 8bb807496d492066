#pragma once

#include "scripting/variables/Accessors.h"

namespace Tessarin::Core {

/// What the selectors share: a `Kind` that includes GlobalVariable, LocalVariable and ListVariable, and the
/// variable that these refer to.
template <class Kind>
struct Selector : VariableAccessors {
    explicit Selector(Kind target) : target(target) {}

    static void Describe(Type<Selector>& type) {
        type.template Base<VariableAccessors>().Field("target", &Selector::target);
        type.ShortForm([](Selector& selector, const Node& node, Reader& reader) {
            constexpr Kind Kinds[] = {Kind::GlobalVariable, Kind::LocalVariable, Kind::ListVariable};
            const auto scope = selector.ReadVariable(node, reader);
            if (scope) selector.target = Kinds[static_cast<int>(*scope)];
            return scope.has_value();
        });
    }

    /// The variable's value; none for a kind that is not a variable.
    Value VariableValue(Ref<SceneObject> invoker) const {
        if (target == Kind::GlobalVariable) return global.Get();
        if (target == Kind::LocalVariable) return local.Get(invoker);
        return target == Kind::ListVariable ? list.Get(invoker) : Value();
    }

    Ref<SceneObject> VariableObject(Ref<SceneObject> invoker) const {
        return VariableValue(invoker).template TryAs<Ref<SceneObject>>().value_or(nullptr);
    }

    Kind target;
};

/// Raises an event while the variable that a selector refers to is listened to. A copy is not listening.
class VariableWatch {
public:
    VariableWatch() = default;
    VariableWatch(const VariableWatch&) {}
    VariableWatch& operator=(const VariableWatch&);
    ~VariableWatch() { Silence(); }

    /// `changed` must be a field of the same record as this.
    template <class Kind>
    void Listen(bool on, const Selector<Kind>& selector, Ref<SceneObject> invoker, const Event<>& changed) {
        using enum Variable::VarType;
        if (selector.target == Kind::GlobalVariable) Listen(on, selector, GlobalVariable, invoker, changed);
        if (selector.target == Kind::LocalVariable) Listen(on, selector, LocalVariable, invoker, changed);
        if (selector.target == Kind::ListVariable) Listen(on, selector, ListVariable, invoker, changed);
    }

private:
    void Listen(bool on, const VariableAccessors& accessors, Variable::VarType scope,
                Ref<SceneObject> invoker, const Event<>& changed);
    void Silence();

    /// The listeners reach the event through this, which is cleared when the record goes.
    std::shared_ptr<const Event<>*> event;
    Callback<std::string> variableListener;
    Callback<int, Value, Value> listListener;
};

}  // namespace Tessarin::Core
