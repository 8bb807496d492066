#pragma once

#include "platform/core/Layers.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {

/// The base of the actions that store the nearest object with a collider within `radius`, or none.
class IActionNearest : public InstantAction {
public:
    VariableProperty storeInVariable;
    TargetSceneObject origin{TargetSceneObject::Target::Player};
    float radius = 10;

    static void Describe(Type<IActionNearest>& type);

protected:
    IActionNearest() = default;

    virtual bool FilterCondition(Ref<SceneObject> /*item*/) { return true; }
    virtual LayerMask FilterLayerMask() { return {}; }

private:
    void Run(Ref<SceneObject> target) final;
};

}  // namespace Tessarin::Core
