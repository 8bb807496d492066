/*
 * Resolves a selector to a scene object, and builds the component lookup and a readable label on
 * it. No result is kept, so a new player, camera or variable value shows at the next call.
 */
#include "scripting/targets/TargetSceneObject.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

void TargetSceneObject::Describe(Type<TargetSceneObject>& type) {
    type.Base<Selector>().Field("sceneObject", &TargetSceneObject::sceneObject);
    type.Field("eventChangeVariable", &TargetSceneObject::eventChangeVariable);
    type.ShortForm([](TargetSceneObject& self, const Node& node, Reader& reader) {
        if (node.IsScalar())
            ReadObjectOrKind(node, reader, self.target, Target::SceneObject, self.sceneObject);
        return node.IsScalar();
    });
}

Ref<SceneObject> TargetSceneObject::GetSceneObject(Ref<SceneObject> invoker) const {
    switch (target) {
        case Target::Player: return HookPlayer::Marked();
        case Target::Camera: return HookCamera::Marked();
        case Target::Invoker: return invoker;
        case Target::SceneObject: return sceneObject;
        // The three variable kinds end here. A variable that holds something other than an object
        // gives null.
        default: return VariableObject(invoker);
    }
}

Ref<Component> TargetSceneObject::GetComponent(Ref<SceneObject> invoker, std::string_view typeName) const {
    const Ref<SceneObject> object = GetSceneObject(invoker);
    // The type is found by name at run time; an unknown name gives null, just as a missing object
    // does.
    const TypeInfo* type = Application::Types().Find(typeName);
    return object && type ? object->Get(*type) : nullptr;
}

std::string TargetSceneObject::ToString() const {
    // A local variable named "score" prints as "local[score]", while player, camera and invoker
    // print the name of their kind.
    switch (target) {
        case Target::Player:
        case Target::Camera:
        case Target::Invoker: return EnumName(target);
        case Target::SceneObject: return sceneObject ? sceneObject->name : "(null)";
        case Target::LocalVariable: return fmt::format("local[{0}]", local.name);
        case Target::GlobalVariable: return fmt::format("global[{0}]", global.name);
        case Target::ListVariable: break;
    }
    return "(unknown)";
}

}  // namespace Tessarin::Core
