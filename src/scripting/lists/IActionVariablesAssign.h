#pragma once

#include "platform/content/Type.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Accessors.h"

namespace Tessarin::Core {

/// The base of the actions that assign a value to a variable. `valueFrom` says where the value comes from.
class IActionVariablesAssign : public InstantAction {
public:
    NESTED_ENUM(ValueFrom, Player, Invoker, Constant, GlobalVariable, LocalVariable, ListVariable);

    ValueFrom valueFrom = ValueFrom::Constant;
    HelperGlobalVariable global;
    HelperLocalVariable local;
    HelperGetListVariable list;

    static void Describe(Type<IActionVariablesAssign>& type) {
        using A = IActionVariablesAssign;
        type.Field("valueFrom", &A::valueFrom)
            .Field("global", &A::global)
            .Field("local", &A::local)
            .Field("list", &A::list);
    }

protected:
    virtual void ExecuteAssignement(Ref<SceneObject> target) = 0;

private:
    void Run(Ref<SceneObject> target) final { ExecuteAssignement(target); }
};

}  // namespace Tessarin::Core
