/*
 * Enters the physics component types in a type registry, each under a string equal to its class
 * name; a type given as second argument is added before the types that name it.
 */
#include "platform/physics/Register.h"

#include "platform/content/TypeRegistry.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/physics/RigidBody.h"

void RegisterPhysics(TypeRegistry& types) {
    types.Add<Collider>("Collider");
    types.Add<BoxCollider, Collider>("BoxCollider");
    types.Add<SphereCollider, Collider>("SphereCollider");
    types.Add<CapsuleCollider, Collider>("CapsuleCollider");
    types.Add<MeshCollider, Collider>("MeshCollider");
    types.Add<CapsuleMover, CapsuleCollider>("CapsuleMover");
    types.Add<RigidBody>("RigidBody");
    types.Add<Joint>("Joint");
    types.Add<PhysicsRaycaster>("PhysicsRaycaster");
}
