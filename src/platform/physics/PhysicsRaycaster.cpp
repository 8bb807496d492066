/*
 * Turns a screen point into a pointer hit by casting from the camera on the same object; without a
 * running camera, nothing is hit.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

std::optional<PointerHit> PhysicsRaycaster::Raycast(Vec2 screenPoint) {
    const Ref<Camera> camera = Owner()->Get<Camera>();
    const auto hit =
        camera && camera->IsRunning() ? Physics::RaycastFrom(*camera, screenPoint) : std::nullopt;
    if (!hit) return std::nullopt;
    return PointerHit{hit->collider->Owner(), hit->point, hit->normal, hit->distance, camera};
}
