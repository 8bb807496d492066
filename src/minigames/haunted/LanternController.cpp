/*
 * Turns the lantern and moves its lit spot by the floating stick. In each frame the stick gives a
 * screen point, the camera makes a ray of it, and the first surface that the ray meets, or its far
 * end, becomes the aim.
 */
#include "minigames/haunted/LanternController.h"

#include "foundation/behaviours/SharedFloatingStick.h"
#include "platform/content/Type.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"

void LanternController::Describe(Type<LanternController>& type) {
    using L = LanternController;
    type.Field("debug", &L::debug)
        .Field("cam", &L::cam)
        .Field("minDistance", &L::minDistance)
        .Field("maxDistance", &L::maxDistance);
    type.Field("target", &L::target)
        .Field("layerMask", &L::layerMask)
        .Field("offsetPosition", &L::offsetPosition)
        .Field("multiplier", &L::multiplier);
    type.Operation("StartAiming", &L::StartAiming)
        .Operation("StopAiming", &L::StopAiming)
        .Operation("RotateToMouseDirection", &L::RotateToMouseDirection);
}

void LanternController::RotateToMouseDirection(Vec3 destination) {
    direction = destination - Owner()->Position();
    rotation = LookRotation(direction);
    // The direction is in world space, so this holds only while the parent is not turned.
    Owner()->SetLocalRotation(rotation);
}

void LanternController::WhenStarted() {
    if (!cam) cam = Camera::Main();
}

void LanternController::EachFrame() {
    if (!(aim || debug) || !cam) return;
    const auto stick = Ferrowick::tools::SharedFloatingStick::Instance();
    // On a 1920 by 1080 screen with a multiplier of 1, a stick at (0.5, 0) gives (1440, 540).
    // Without a stick it is the middle, (960, 540).
    const Vec2 point =
        Screen::Size() / 2.0f * (1.0f + (stick ? stick->Direction() : Vec2(0))) * Vec2(multiplier);
    ray = cam->ScreenPointToRay(point);
    ray.origin += offsetPosition;
    const auto hit = Physics::Raycast(ray, maxDistance, layerMask, Triggers::Ignore);
    if (hit) lastPoint = hit->point;
    const Vec3 lit = hit ? lastPoint : ray.origin + ray.direction * maxDistance;
    RotateToMouseDirection(lit);
    target->SetPosition(lit);
}
