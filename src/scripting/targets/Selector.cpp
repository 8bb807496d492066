/*
 * Ties an event to the changes of a global, local or list variable. The registered callbacks share
 * a cell that points to the event, and `Silence` blanks that cell when the watch goes or is
 * assigned to.
 */
#include "scripting/targets/Selector.h"

#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Core {

VariableWatch& VariableWatch::operator=(const VariableWatch& other) {
    if (&other == this) return *this;
    Silence();
    return *this;
}

void VariableWatch::Silence() {
    // The callbacks may still be registered and co-own the cell, so they find null in it and do
    // nothing.
    if (event) *std::exchange(event, nullptr) = nullptr;
}

void VariableWatch::Listen(bool on, const VariableAccessors& accessors, Variable::VarType scope,
                           Ref<SceneObject> invoker, const Event<>& changed) {
    // Made once and kept, so that removal passes the same callbacks that were registered.
    if (!event) {
        event = std::make_shared<const Event<>*>(&changed);
        const auto raise = [event = event] {
            if (*event) (*event)->Raise();
        };
        variableListener = Callback<std::string>::Unowned(raise);
        listListener = Callback<int, Value, Value>::Unowned(raise);
    }
    VariablesEvents& events = VariablesManager::Events();
    using E = VariablesEvents;
    if (scope == Variable::VarType::GlobalVariable) {
        std::invoke(on ? &E::SetOnChangeGlobal : &E::RemoveChangeGlobal, events, variableListener,
                    accessors.global.name);
    } else if (scope == Variable::VarType::LocalVariable) {
        std::invoke(on ? &E::SetOnChangeLocal : &E::RemoveChangeLocal, events, variableListener,
                    accessors.local.GetSceneObject(invoker), accessors.local.name);
    } else {
        std::invoke(on ? &E::StartListenListAny : &E::StopListenListAny, events, listListener,
                    accessors.list.GetSceneObject(invoker));
    }
}

}  // namespace Tessarin::Core
