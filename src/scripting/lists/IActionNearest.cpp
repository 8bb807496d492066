/*
 * Searches a sphere around the origin for colliders and stores the owner of the nearest one that
 * passes the layer mask and FilterCondition, both of which derived actions may override.
 */
#include "scripting/lists/IActionNearest.h"

#include "platform/physics/Physics.h"

namespace Tessarin::Core {

void IActionNearest::Describe(Type<IActionNearest>& type) {
    type.Field("storeInVariable", &IActionNearest::storeInVariable);
    type.Field("origin", &IActionNearest::origin).Field("radius", &IActionNearest::radius);
}

void IActionNearest::Run(Ref<SceneObject> target) {
    const Ref<SceneObject> from = origin.GetTransform(target);
    // Without an origin the variable keeps its value.
    if (!from) return;
    Ref<SceneObject> nearest;
    float least = INFINITY;
    for (const Ref<Collider> collider : Physics::OverlapSphere(from->Position(), radius, FilterLayerMask())) {
        const Ref<SceneObject> item = collider->Owner();
        // Measured to the object's position, not to its collider's surface, so a large object may
        // count as farther than radius.
        const float distance = glm::distance(item->Position(), from->Position());
        // The filter is asked only about objects that would win; of two equally near, the first
        // found stays.
        if (distance >= least || !FilterCondition(item)) continue;
        nearest = item;
        least = distance;
    }
    // If nothing passed, this stores an empty reference over the former value.
    storeInVariable.Set(nearest, target);
}

}  // namespace Tessarin::Core
