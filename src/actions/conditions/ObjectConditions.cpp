/*
 * Tests a scene object or component: whether it is active, exists, is enabled, carries a tag, or
 * has a rigid body in a given state. Conditions with a TargetSceneObject resolve it again at each
 * check, for the invoker they are given. ConditionEnabledComponent refers to its component
 * directly and needs no invoker.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/physics/RigidBody.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ConditionActiveObject final : public ICondition {
public:
    TargetSceneObject target;
    BoolProperty isActive{true};

    static void Describe(Type<ConditionActiveObject>& type) {
        using C = ConditionActiveObject;
        type.Field("target", &C::target).Field("isActive", &C::isActive).ShortForm(MainField<&C::target>);
    }

    bool Check(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> object = target.GetSceneObject(invoker);
        // A missing object fails for either value of isActive, so asking for an inactive object is
        // not met by one that is absent.
        return object && object->IsActive() == isActive.GetValue(invoker);
    }
};

class ConditionExistsObject final : public ICondition {
public:
    TargetSceneObject target;

    static void Describe(Type<ConditionExistsObject>& type) {
        using C = ConditionExistsObject;
        type.Field("target", &C::target).ShortForm(MainField<&C::target>);
    }

    // Looks only at whether the selector finds an object; an inactive one that it finds counts
    // too.
    bool Check(Ref<SceneObject> invoker) override { return bool(target.GetSceneObject(invoker)); }
};

class ConditionEnabledComponent final : public ICondition {
public:
    NESTED_ENUM(CheckStatus, IsEnabled, IsDisabled);

    Ref<Component> component;
    CheckStatus state = CheckStatus::IsEnabled;

    static void Describe(Type<ConditionEnabledComponent>& type) {
        using C = ConditionEnabledComponent;
        type.Field("component", &C::component).Field("state", &C::state);
    }

    // The right-hand side is the wanted running state: true for IsEnabled, false for IsDisabled. A
    // component that is not running therefore gives false == false and holds for IsDisabled. A
    // missing component fails both.
    bool Check() override { return component && component->IsRunning() == (state == CheckStatus::IsEnabled); }
};

class ConditionTag final : public ICondition {
public:
    TargetSceneObject targetSceneObject;
    std::string conditionTag;

    static void Describe(Type<ConditionTag>& type) {
        using C = ConditionTag;
        type.Field("targetSceneObject", &C::targetSceneObject).Field("conditionTag", &C::conditionTag);
    }

    bool Check(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> object = targetSceneObject.GetSceneObject(invoker);
        // Compares the whole tag; the object test comes first because the tag is read through the
        // reference.
        return object && object->tag == conditionTag;
    }
};

// Asks whether an object's rigid body is kinematic or asleep. Kinematic is read as a setting of
// the body, sleeping is asked of it at the time of the check.
class ConditionRigidbody final : public ICondition {
public:
    NESTED_ENUM(Condition, IsKinematic, IsSleeping);

    TargetSceneObject target;
    Condition condition = Condition::IsKinematic;

    static void Describe(Type<ConditionRigidbody>& type) {
        type.Field("target", &ConditionRigidbody::target).Field("condition", &ConditionRigidbody::condition);
    }

    bool Check(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> object = target.GetSceneObject(invoker);
        // Unlike the other conditions, this one holds for an object that has gone.
        if (!object) return true;
        // An object that is there but has no rigid body fails both conditions, in contrast to an
        // object that is missing.
        const Ref<RigidBody> body = object->Get<RigidBody>();
        return body && (condition == Condition::IsKinematic ? body->isKinematic : body->IsSleeping());
    }
};

}  // namespace

void RegisterObjectConditions(TypeRegistry& types) {
    types.Add<ConditionActiveObject, ICondition>("ConditionActiveObject");
    types.Add<ConditionExistsObject, ICondition>("ConditionExistsObject");
    types.Add<ConditionEnabledComponent, ICondition>("ConditionEnabledComponent");
    types.Add<ConditionTag, ICondition>("ConditionTag");
    types.Add<ConditionRigidbody, ICondition>("ConditionRigidbody");
}

}  // namespace Tessarin::Core
