/*
 * Finds the collider under the mouse and tells its listeners of entering, staying, leaving and
 * pressing, by comparing it with the one in `hovered` from the call before.
 */
#include "platform/core/PerRun.h"
#include "platform/input/Input.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace {

PerRun<Ref<Collider>> hovered;

void Tell(Ref<Collider> collider, void (MouseListener::*hook)()) {
    if (collider)
        NotifyListeners<MouseListener>(*collider, [&](MouseListener& listener) { (listener.*hook)(); });
}

}  // namespace

std::optional<RayHit> Physics::RaycastFrom(const Camera& camera, Vec2 screenPoint) {
    // A collider must be on a layer that the camera's mask and the default ray layers share.
    return Raycast(camera.ScreenPointToRay(screenPoint), camera.farClip,
                   {camera.cullingMask.bits & DefaultRayLayers.bits});
}

void Physics::NotifyMouse() {
    // With no camera or no colliders `now` is null, yet the code below still runs, so the last one
    // hovered hears that the mouse left.
    const Ref<Camera> camera = Collider::All().empty() ? nullptr : Camera::Main();
    const auto hit = camera ? RaycastFrom(*camera, Input::MousePosition()) : std::nullopt;
    const Ref<Collider> now = hit ? hit->collider : nullptr;
    const Ref<Collider> before = std::exchange(*hovered, now);
    if (now != before) Tell(before, &MouseListener::WhenMouseExited);
    Tell(now, now == before ? &MouseListener::WhileMouseOver : &MouseListener::WhenMouseEntered);
    if (Input::WentDown(KeyCode::Mouse0)) Tell(now, &MouseListener::WhenMousePressed);
}
