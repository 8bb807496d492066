#pragma once

#include "scripting/targets/TargetPosition.h"
#include "scripting/targets/TargetSceneObject.h"

// A selector that an action hands on is resolved later, for another object. These give a copy in which the
// invoker is the one of this run.
namespace Tessarin::Core {

inline TargetPosition Pinned(TargetPosition selector, Ref<SceneObject> invoker) {
    if (selector.target != TargetPosition::Target::Invoker) return selector;
    selector.target = TargetPosition::Target::Transform;
    selector.targetTransform = invoker;
    return selector;
}

inline TargetSceneObject Pinned(TargetSceneObject selector, Ref<SceneObject> invoker) {
    if (selector.target != TargetSceneObject::Target::Invoker) return selector;
    selector.target = TargetSceneObject::Target::SceneObject;
    selector.sceneObject = invoker;
    return selector;
}

}  // namespace Tessarin::Core
