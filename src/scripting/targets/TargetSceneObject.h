#pragma once

#include "scripting/targets/Selector.h"

namespace Tessarin::Core {

DESCRIBED_ENUM(SceneObjectSource, Player, Camera, Invoker, SceneObject, LocalVariable, ListVariable,
               GlobalVariable);

/// Names an object, which is looked up at each use. A source that is missing gives none.
struct TargetSceneObject : Selector<SceneObjectSource> {
    using Target = SceneObjectSource;

    TargetSceneObject() : Selector(Target::SceneObject) {}
    explicit TargetSceneObject(Target target) : Selector(target) {}

    static void Describe(Type<TargetSceneObject>& type);

    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;
    /// An object is its own transform.
    Ref<SceneObject> GetTransform(Ref<SceneObject> invoker) const { return GetSceneObject(invoker); }

    template <class T>
    Ref<T> GetComponent(Ref<SceneObject> invoker) const {
        const Ref<SceneObject> object = GetSceneObject(invoker);
        return object ? object->Get<T>() : nullptr;
    }
    Ref<Component> GetComponent(Ref<SceneObject> invoker, std::string_view typeName) const;

    /// In between, each change of its variable raises `eventChangeVariable`.
    void StartListeningVariableChanges(Ref<SceneObject> invoker) {
        watch.Listen(true, *this, invoker, eventChangeVariable);
    }
    void StopListeningVariableChanges(Ref<SceneObject> invoker) {
        watch.Listen(false, *this, invoker, eventChangeVariable);
    }

    std::string ToString() const;

    Ref<SceneObject> sceneObject;
    Event<> eventChangeVariable;

private:
    VariableWatch watch;
};

}  // namespace Tessarin::Core
