/*
 * Pushes rigid bodies, sets their properties, sets off explosions, changes gravity and stores what
 * lies under the pointer. The first two types act on one target object through ActOn and leave it
 * alone if it has no body. The others work from Run, on the physics world as a whole or on what a
 * query finds. Property values are read for the invoker on each run, so two runs of one action may
 * use different numbers.
 */
#include "actions/Families.h"
#include "actions/HookedCamera.h"
#include "actions/ObjectAction.h"
#include "platform/content/TypeRegistry.h"
#include "platform/physics/RigidBody.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

class ActionPhysics final : public ObjectAction {
public:
    Vec3 force;
    ForceMode forceMode = ForceMode::Impulse;
    Space spaceMode = Space::Self;

    static void Describe(Type<ActionPhysics>& type) {
        using A = ActionPhysics;
        type.Field("force", &A::force).Field("forceMode", &A::forceMode).Field("spaceMode", &A::spaceMode);
    }

    void ActOn(SceneObject& object, Ref<SceneObject>) override {
        // In Self space the force is turned with the object: (0, 0, 5) on an object turned 90
        // degrees about y pushes along world x as (5, 0, 0). In any other space it is used as it
        // stands.
        if (const Ref<RigidBody> body = object.Get<RigidBody>())
            body->AddForce(spaceMode == Space::Self ? object.Rotation() * force : force, forceMode);
    }
};

class ActionRigidbody final : public ObjectAction {
public:
    // Accepted from content, but all three values are written every time.
    bool changeMass = false;
    bool changeUseGravity = false;
    bool changeIsKinematic = false;

    NumberProperty mass{1};
    BoolProperty useGravity{true};
    // Starts as true, so a run with the default values leaves the body out of reach of forces.
    BoolProperty isKinematic{true};

    static void Describe(Type<ActionRigidbody>& type) {
        using A = ActionRigidbody;
        type.Field("changeMass", &A::changeMass).Field("changeUseGravity", &A::changeUseGravity);
        type.Field("changeIsKinematic", &A::changeIsKinematic);
        type.Field("mass", &A::mass)
            .Field("useGravity", &A::useGravity)
            .Field("isKinematic", &A::isKinematic);
    }

    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        const Ref<RigidBody> body = object.Get<RigidBody>();
        if (!body) return;
        body->mass = mass.GetValue(invoker);
        body->useGravity = useGravity.GetValue(invoker);
        body->isKinematic = isKinematic.GetValue(invoker);
        // A sleeping body is not simulated until something wakes it, so it is woken last, with the
        // new values already in place.
        body->WakeUp();
    }
};

/// A body is pushed once for each solid collider on its own object.
class ActionExplosion final : public InstantAction {
public:
    // When true, `position` plays no part.
    bool useActionPosition = true;
    TargetPosition position{TargetPosition::Target::Invoker};
    NumberProperty radius{5};
    NumberProperty force{10};

    static void Describe(Type<ActionExplosion>& type) {
        using A = ActionExplosion;
        type.Field("useActionPosition", &A::useActionPosition).Field("position", &A::position);
        type.Field("radius", &A::radius).Field("force", &A::force);
    }

    void Run(Ref<SceneObject> invoker) override {
        // Owner() is the object that holds the action, which need not be the invoker.
        const Vec3 center = useActionPosition ? Owner()->Position() : position.GetPosition(invoker);
        // Reach and strength are read once, before the loop, so every body is pushed with the same
        // numbers.
        const float reach = radius.GetValue(invoker);
        const float strength = force.GetValue(invoker);
        // The body is looked for on the collider's own object, so a collider on a child does not
        // pass the push to a body on its parent. With triggers left out, a body whose only
        // colliders are triggers is not pushed.
        for (const Ref<Collider> collider : Physics::OverlapSphere(center, reach, {}, Triggers::Ignore)) {
            if (const Ref<RigidBody> body = collider->Owner()->Get<RigidBody>())
                body->AddExplosionForce(strength, center, reach, 0, ForceMode::Impulse);
        }
    }
};

class ActionGravity final : public InstantAction {
public:
    Vector3Property gravity{Vec3(0, -9.81f, 0)};

    static void Describe(Type<ActionGravity>& type) { type.Field("gravity", &ActionGravity::gravity); }

    // Gravity belongs to the whole physics world, not to the invoker, and the new value stays when
    // this action goes.
    void Run(Ref<SceneObject> invoker) override { Physics::SetGravity(gravity.GetValue(invoker)); }
};

class ActionStoreRaycastMouse final : public InstantAction {
public:
    VariableProperty storePoint;
    VariableProperty storeSceneObject;

    static void Describe(Type<ActionStoreRaycastMouse>& type) {
        using A = ActionStoreRaycastMouse;
        type.Field("storePoint", &A::storePoint).Field("storeSceneObject", &A::storeSceneObject);
    }

    void Run(Ref<SceneObject> invoker) override {
        const std::optional<RayHit> hit = HitUnderPointer();
        // A miss leaves both variables as they were, so they may still hold the point and object
        // of an earlier hit.
        if (!hit) return;
        storePoint.Set(hit->point, invoker);
        storeSceneObject.Set(hit->collider->Owner(), invoker);
    }
};

}  // namespace

void RegisterBodyActions(TypeRegistry& types) {
    types.Add<ActionPhysics, ObjectAction>("ActionPhysics");
    types.Add<ActionRigidbody, ObjectAction>("ActionRigidbody");
    // The last three are entered under IAction, as they act on no target object and so have no use
    // for the fields of ObjectAction.
    types.Add<ActionExplosion, IAction>("ActionExplosion");
    types.Add<ActionGravity, IAction>("ActionGravity");
    types.Add<ActionStoreRaycastMouse, IAction>("ActionStoreRaycastMouse");
}

}  // namespace Tessarin::Core
