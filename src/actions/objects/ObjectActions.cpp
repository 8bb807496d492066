/*
 * Implements actions that change whole scene objects: switching them on or off, destroying,
 * retagging, adding or switching components, calling operations by name and spawning copies. The
 * ones built on ObjectAction do their work in ActOn, which gets the object to change and the
 * invoker. The two spawning actions share SpawnAction, whose Run resolves the template and the
 * place and hands both to the Spawn override. Describe ties content keys to fields, and
 * RegisterObjectActions enters the types under the names that content uses, so renaming a string
 * in either breaks stored content.
 */
#include "actions/Families.h"
#include "actions/ObjectAction.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/LookAtConstraint.h"
#include "platform/content/Copy.h"
#include "platform/content/TypeRegistry.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/RectTransform.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/VideoPlayer.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/timeline/TimelineDirector.h"
#include "scripting/services/PoolManager.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

class ActionSetActive final : public ObjectAction {
public:
    bool active = true;

    static void Describe(Type<ActionSetActive>& type) { type.Field("active", &ActionSetActive::active); }

    void ActOn(SceneObject& object, Ref<SceneObject>) override { object.SetActive(active); }
};

class ActionToggleActive final : public ObjectAction {
    // Looks at the object's own flag, not at its parents, so an object that is on beneath an
    // inactive parent is switched off.
    void ActOn(SceneObject& object, Ref<SceneObject>) override { object.SetActive(!object.IsActiveSelf()); }
};

class ActionDestroy final : public ObjectAction {
    void ActOn(SceneObject& object, Ref<SceneObject>) override { Destroy(&object); }
};

class ActionChangeTag final : public ObjectAction {
public:
    std::string newTag;

    static void Describe(Type<ActionChangeTag>& type) { type.Field("newTag", &ActionChangeTag::newTag); }

    void ActOn(SceneObject& object, Ref<SceneObject>) override { object.tag = newTag; }
};

/// A name that is not that of a component does nothing.
class ActionAddComponent final : public ObjectAction {
public:
    /// Whatever follows a comma only says where the type comes from.
    std::string componentName = "Light";
    // When true, an object that already has the component is left as it is.
    bool unique = false;

    static void Describe(Type<ActionAddComponent>& type) {
        using A = ActionAddComponent;
        type.Field("componentName", &A::componentName).Field("unique", &A::unique);
    }

    void ActOn(SceneObject& object, Ref<SceneObject>) override {
        // With no comma, find gives npos and substr keeps the whole name. "Light, Extra" and
        // "Light" are thus both looked up as "Light".
        const TypeInfo* type = Application::Types().Find(componentName.substr(0, componentName.find(',')));
        // The null test has to come first, as the other two read through the pointer. Abstract
        // component types are turned away as well, since no instance of one can be made.
        if (!type || type->family != TypeInfo::Family::Component || type->IsAbstract()) return;
        // Without `unique`, every run asks for one more component, even if one is there. With it,
        // the second of two runs finds what the first one added and stops.
        if (!unique || !object.Get(*type)) object.Add(*type);
    }
};

/// Switches renderers, colliders, animators, audio sources and every scripted behaviour, interface graphics
/// among them. The platform's other kinds are left as they are: `ActionRigidbody` stills a body, for one.
class ActionEnableComponent final : public ObjectAction {
public:
    std::string componentName;
    BoolProperty enable{true};

    static void Describe(Type<ActionEnableComponent>& type) {
        using A = ActionEnableComponent;
        type.Field("componentName", &A::componentName).Field("enable", &A::enable);
    }

    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        const TypeInfo* type = Application::Types().Find(componentName);
        // An unknown type name ends as a null component, so the one test below covers it.
        const Ref<Component> component = type ? object.Get(*type) : nullptr;
        // `enable` is read for the invoker, not for the object being changed, and only once there
        // is something to switch.
        if (component && HasSwitch(component)) component->SetEnabled(enable.GetValue(invoker));
    }

private:
    // Works by exclusion: three kinds are accepted outright, the listed kinds are refused, and
    // whatever is left passes, which is how scripted behaviours and colliders get through. A
    // further platform kind that must not be switched has to be added to the list, or it passes
    // too.
    static bool HasSwitch(Ref<Component> component) {
        if (component.As<Renderer>() || component.As<Animator>() || component.As<AudioSource>()) return true;
        return !OneOfKinds<Camera, Light, Canvas, CanvasGroup, RectTransform, RigidBody, Joint,
                           NavigationAgent, ParticleEffect, LookAtConstraint, TimelineDirector, VideoPlayer,
                           ReflectionProbe>(component);
    }

    template <class... Kinds>
    static bool OneOfKinds(Ref<Component> component) {
        // The fold stops at the first kind that matches.
        return (... || static_cast<bool>(component.As<Kinds>()));
    }
};

/// Calls `method` on every component of the object that has such an operation with no arguments.
class ActionSendMessage final : public ObjectAction {
public:
    std::string method = "MyMethod";

    static void Describe(Type<ActionSendMessage>& type) { type.Field("method", &ActionSendMessage::method); }

    void ActOn(SceneObject& object, Ref<SceneObject>) override {
        bool received = false;
        // Loops over a copy of the list, because an operation called here may add or remove
        // components on this very object and so change the list under the loop.
        for (const Ref<Component> component : std::vector(object.Components()))
            received |= SendTo(*component);
        // One warning for the whole object, and only if none of its components had a fitting
        // operation.
        if (!received) Log::Warning("Nothing on {} takes the message \"{}\"", object.Path(), method);
    }

private:
    // Calls at most one operation per component, the first found that takes no parameters;
    // overloads with parameters are passed over. The result tells that such an operation exists,
    // not how the call went.
    bool SendTo(Component& component) const {
        for (const auto [declaring, operation] : component.GetType().FindOperations(method)) {
            if (!operation->parameters.empty()) continue;
            // The operation may come from a base type of the component, so it is invoked on the
            // part that belongs to the declaring type.
            Guarded(&component, [&] { operation->invoke(declaring->PartOf(component), {}); });
            return true;
        }
        return false;
    }
};

/// Puts a copy of a template at `initLocation`.
class SpawnAction : public InstantAction {
public:
    // The underscore is there because `template` is a C++ keyword; content still writes the key as
    // "template".
    TargetSceneObject template_;
    TargetPosition initLocation;

    static void Describe(Type<SpawnAction>& type) {
        type.Base<IAction>().Field("template", &SpawnAction::template_);
        type.Field("initLocation", &SpawnAction::initLocation);
    }

private:
    // `source` is not null here, since Run returns before the call when the template resolves to
    // nothing.
    virtual void Spawn(Ref<SceneObject> source, Vec3 position, Quat rotation, Ref<SceneObject> invoker) = 0;

    // Being final, it keeps the null test and the placing the same for both spawners; a subclass
    // only decides how the instance is obtained.
    void Run(Ref<SceneObject> invoker) final {
        const Ref<SceneObject> source = template_.GetSceneObject(invoker);
        if (!source) return;
        const Vec3 position = initLocation.GetPosition(invoker, Space::Self);
        Spawn(source, position, initLocation.GetRotation(invoker), invoker);
    }
};

class ActionInstantiate final : public SpawnAction {
public:
    VariableProperty storeInstance;

    static void Describe(Type<ActionInstantiate>& type) {
        type.Field("storeInstance", &ActionInstantiate::storeInstance);
    }

    // The place goes straight into CopyOf, so the new copy needs no move afterwards. The copy is
    // then stored for the invoker, where later actions can pick it up.
    void Spawn(Ref<SceneObject> source, Vec3 position, Quat rotation, Ref<SceneObject> invoker) override {
        storeInstance.Set(CopyOf(source, position, rotation), invoker);
    }
};

class ActionInstantiatePool final : public SpawnAction {
    // Pick is told only the source, so the instance is placed afterwards. Both position and
    // rotation are set on every run, because a reused instance may still stand where its last use
    // left it. Nothing keeps a reference to it here.
    void Spawn(Ref<SceneObject> source, Vec3 position, Quat rotation, Ref<SceneObject>) override {
        const Ref<SceneObject> instance = PoolManager::Instance()->Pick(source);
        instance->SetPosition(position);
        instance->SetRotation(rotation);
    }
};

}  // namespace

void RegisterObjectActions(TypeRegistry& types) {
    types.Add<ActionSetActive, ObjectAction>("ActionSetActive");
    types.Add<ActionToggleActive, ObjectAction>("ActionToggleActive");
    types.Add<ActionDestroy, ObjectAction>("ActionDestroy");
    types.Add<ActionChangeTag, ObjectAction>("ActionChangeTag");
    types.Add<ActionAddComponent, ObjectAction>("ActionAddComponent");
    types.Add<ActionEnableComponent, ObjectAction>("ActionEnableComponent");
    types.Add<ActionSendMessage, ObjectAction>("ActionSendMessage");
    // The spawners name SpawnAction as their base, because "template" and "initLocation" are
    // described there and not repeated. ActionInstantiatePool has no Describe of its own at all.
    types.Add<ActionInstantiate, SpawnAction>("ActionInstantiate");
    types.Add<ActionInstantiatePool, SpawnAction>("ActionInstantiatePool");
}

}  // namespace Tessarin::Core
