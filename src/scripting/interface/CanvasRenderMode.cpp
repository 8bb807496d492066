/*
 * Applies the general render mode to a canvas once, when the component is created; a later change
 * of the setting does not reach that canvas.
 */
#include "scripting/interface/CanvasRenderMode.h"

#include "platform/interface/Canvas.h"
#include "platform/render/Camera.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

void CanvasRenderMode::WhenCreated() {
    using enum DatabaseGeneral::GENERAL_SCREEN_SPACE;
    const Ref<Canvas> canvas = Owner()->Get<Canvas>();
    const Ref<DatabaseGeneral> settings = DatabaseGeneral::Load();
    if (!canvas || !settings) return;
    if (settings->generalRenderMode == ScreenSpaceOverlay) {
        canvas->renderMode = RenderMode::ScreenSpaceOverlay;
        // An overlay needs no camera, so `worldCamera` is left alone.
        return;
    }
    canvas->renderMode = settings->generalRenderMode == ScreenSpaceCamera ? RenderMode::ScreenSpaceCamera
                                                                          : RenderMode::WorldSpace;
    // The marked camera is preferred; without a mark, or if the marked object has no `Camera`, the
    // main one is used.
    const Ref<Camera> hooked = HookCamera::Instance() ? HookCamera::Instance()->Get<Camera>() : nullptr;
    canvas->worldCamera = hooked ? hooked : Camera::Main();
}

}  // namespace Tessarin::Core
