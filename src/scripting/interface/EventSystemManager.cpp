/*
 * Sets up pointer input when the manager is first made, and answers which object a pointer is
 * over. `OnCreate` installs the event system and input module, then `EquipCamera` runs at once and
 * after each scene load; the queries go through `inputModule`.
 */
#include "scripting/interface/EventSystemManager.h"

#include "platform/interface/RectTransform.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/render/Camera.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

Ref<SceneObject> SceneInputModule::SceneObjectUnderPointer(int pointerId) const {
    const PointerEvent* event = LastEvent(pointerId);
    return event ? event->hit.object : nullptr;
}

void EventSystemManager::Describe(Type<EventSystemManager>& type) {
    type.Field("inputModule", &EventSystemManager::inputModule);
    type.Operation("GetPointerSceneObject", &EventSystemManager::GetPointerSceneObject);
    type.Operation("IsPointerOverUI", &EventSystemManager::IsPointerOverUI);
    type.Static("Wakeup", &EventSystemManager::Wakeup);
}

Ref<SceneObject> EventSystemManager::GetPointerSceneObject(int pointerId) const {
    return inputModule ? inputModule->SceneObjectUnderPointer(pointerId) : nullptr;
}

bool EventSystemManager::IsPointerOverUI(int pointerId) const {
    const Ref<SceneObject> object = GetPointerSceneObject(pointerId);
    // Colliders can be hit too, through the raycaster that `EquipCamera` adds, so the
    // `RectTransform` is what tells interface objects apart.
    return object && object->Get<RectTransform>();
}

void EventSystemManager::OnCreate() {
    // Existing ones go before the manager's own are added, or the search could find those.
    Destroy(FindFirst<InputModule>());
    Destroy(FindFirst<EventSystem>());
    Owner()->Add<EventSystem>();
    inputModule = Owner()->Add<SceneInputModule>();
    Scenes::Loaded().Add(this, &EventSystemManager::EquipCamera);
    // It may be woken after its scene has loaded, whose camera would then go without.
    EquipCamera();
}

void EventSystemManager::EquipCamera() {
    if (!HookCamera::Instance()) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        // The hook registers itself as it is created, so `Marked` finds this camera below.
        camera->Owner()->GetOrAdd<HookCamera>();
    }
    // `GetOrAdd` keeps repeated loads from adding a second raycaster to the same camera.
    if (const Ref<SceneObject> camera = HookCamera::Marked()) camera->GetOrAdd<PhysicsRaycaster>();
}

}  // namespace Tessarin::Core
