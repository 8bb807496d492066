#pragma once

#include "platform/interface/events/InputModule.h"
#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

/// The input module, with a way to ask what a pointer is over.
class SceneInputModule final : public InputModule {
public:
    /// None for a pointer that is not known.
    Ref<SceneObject> SceneObjectUnderPointer(int pointerId = PointerEvent::MouseId) const;
};

/// Owns the one event system, and lets the pointer reach the colliders that each scene's main camera sees.
class EventSystemManager final : public Singleton<EventSystemManager> {
public:
    static void Describe(Type<EventSystemManager>& type);

    /// Brings it into being, unless the application is quitting.
    static void Wakeup() { Instance(); }

    Ref<SceneInputModule> inputModule;

    Ref<SceneObject> GetPointerSceneObject(int pointerId = PointerEvent::MouseId) const;
    bool IsPointerOverUI(int pointerId = PointerEvent::MouseId) const;

private:
    void OnCreate() override;
    void EquipCamera();
};

}  // namespace Tessarin::Core
