#pragma once

#include "actions/ShortForms.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Core {

/// An instant action on the object that `target` names; with no such object it does nothing. Its short form
/// is the target.
class ObjectAction : public InstantAction {
public:
    TargetSceneObject target;

    static void Describe(Type<ObjectAction>& type) {
        type.Base<IAction>()
            .Field("target", &ObjectAction::target)
            .ShortForm(MainField<&ObjectAction::target>);
    }

protected:
    virtual void ActOn(SceneObject& object, Ref<SceneObject> invoker) = 0;

private:
    void Run(Ref<SceneObject> invoker) final {
        if (const Ref<SceneObject> object = target.GetSceneObject(invoker)) ActOn(*object, invoker);
    }
};

}  // namespace Tessarin::Core
