#pragma once

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

/// The camera that `HookCamera` marks, or none.
inline Ref<Camera> HookedCamera() {
    const Ref<HookCamera> hook = HookCamera::Instance();
    return hook ? hook->Get<Camera>() : nullptr;
}

/// What that camera sees under the pointer.
inline std::optional<RayHit> HitUnderPointer() {
    const Ref<Camera> camera = HookedCamera();
    return camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

}  // namespace Tessarin::Core
