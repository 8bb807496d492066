/*
 * Finds what lies under a screen point and keeps the rosters of enabled raycasters and event
 * systems. Raycast tries canvases through HitOn and then the raycasters, and returns a hit without
 * an object if nothing is there. Both rosters are filled and emptied by the enable and disable
 * hooks, so a subclass that overrides those must call the base ones.
 */
#include "platform/interface/events/EventSystem.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/interface/graphics/ShownGraphic.h"
#include "platform/render/Camera.h"

namespace {

PerRun<Roster<Raycaster>> raycasters;
PerRun<Roster<EventSystem>> systems;

std::optional<PointerHit> HitOn(Canvas& canvas, Vec2 screenPoint) {
    const Ref<Camera> camera = canvas.EventCamera();
    const std::vector<ShownGraphic> graphics = ShownGraphics(canvas);
    // Walks from the last shown graphic back, so the first match is the one in front.
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        if (!shown->graphic->raycastTarget || !shown->groups.blocksRaycasts) continue;
        const auto point = shown->PointUnder(screenPoint);
        if (!point) continue;
        const Ref<SceneObject> object = shown->graphic->Owner();
        const Vec3 position = object->ToWorldPoint({*point, 0});
        // Measured from the start of the camera's ray, so that world canvases and raycasters can
        // be compared; without a camera it is 0.
        const float distance =
            camera ? glm::distance(camera->ScreenPointToRay(screenPoint).origin, position) : 0;
        return PointerHit{object, position, -object->Forward(), distance, camera};
    }
    return std::nullopt;
}

}  // namespace

void Raycaster::WhenEnabled() {
    raycasters->Add(this);
}

void Raycaster::WhenDisabled() {
    raycasters->Remove(this);
}

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Field("selected", &EventSystem::selected);
}

Ref<EventSystem> EventSystem::Current() {
    Ref<EventSystem> last;
    // Each system overwrites the one before, leaving the last in the roster, or none if it is
    // empty.
    systems->ForEach([&](EventSystem& system) { last = &system; });
    return last;
}

PointerHit EventSystem::Raycast(Vec2 screenPoint) {
    PointerHit nearest;
    const auto consider = [&](const std::optional<PointerHit>& hit) {
        // The strict comparison lets the earlier candidate win a tie, so a canvas beats a
        // raycaster's hit at the same distance.
        if (hit && (!nearest.object || hit->distance < nearest.distance)) nearest = *hit;
    };
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const bool inWorld = (*canvas)->Root()->renderMode == RenderMode::WorldSpace;
        if (inWorld && !(*canvas)->EventCamera()) continue;
        const auto hit = HitOn(**canvas, screenPoint);
        // A screen canvas ends the search whatever its distance, even if a world canvas was hit
        // before it.
        if (hit && !inWorld) return *hit;
        consider(hit);
    }
    raycasters->ForEach([&](Raycaster& raycaster) { consider(raycaster.Raycast(screenPoint)); });
    return nearest;
}

void EventSystem::WhenEnabled() {
    systems->Add(this);
}

void EventSystem::WhenDisabled() {
    systems->Remove(this);
}
