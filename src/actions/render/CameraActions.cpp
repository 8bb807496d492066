/*
 * Changes cameras from an action list: rendering path, field of view, and a rig's screen offset,
 * default blend and lens. Work that fits in one step is done in Run or InstantExecute, and a false
 * from InstantExecute passes control to Execute. ActionCameraFOV uses that to zoom over several
 * frames, while ActionCameraRigLens hands its zoom to Tweens and returns. The first two types work
 * on HookedCamera, the rig types on references set in content.
 */
#include "actions/Families.h"
#include "actions/HookedCamera.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraStages.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "scripting/core/Easing.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionCameraRenderingType final : public InstantAction {
public:
    RenderingPath renderingPath = RenderingPath::VertexLit;

    static void Describe(Type<ActionCameraRenderingType>& type) {
        type.Field("renderingPath", &ActionCameraRenderingType::renderingPath);
    }

    void Run(Ref<SceneObject>) override {
        if (const Ref<Camera> camera = HookedCamera()) camera->renderingPath = renderingPath;
    }
};

class ActionCameraFOV final : public IAction {
public:
    float duration = 0.5f;
    NumberProperty fieldOfView{60};

    static void Describe(Type<ActionCameraFOV>& type) {
        type.Field("duration", &ActionCameraFOV::duration)
            .Field("fieldOfView", &ActionCameraFOV::fieldOfView);
    }

    // Gives false only with a camera and a positive duration. With no camera it gives true, so
    // Execute, which reads the camera at once, is not entered. With a duration of 0 the value is
    // set here, which also keeps Execute from dividing by 0.
    bool InstantExecute(Ref<SceneObject> invoker, ActionArray, int) override {
        const Ref<Camera> camera = HookedCamera();
        if (camera && duration > 0) return false;
        if (camera) camera->fieldOfView = fieldOfView.GetValue(invoker);
        return true;
    }

    Routine Execute(Ref<SceneObject> invoker, ActionArray, int) override {
        const Ref<Camera> camera = HookedCamera();
        // Both ends are read once, so the zoom holds its course even if the property changes on
        // the way.
        const float start = camera->fieldOfView;
        const float end = fieldOfView.GetValue(invoker);
        // The camera is tested on every step because it may be destroyed between frames. With a
        // duration of 0.5 and frames of 0.125 seconds, t takes the values 0.25, 0.5, 0.75, 1 and
        // then 1.25, as a t of exactly 1 still passes the test.
        for (float t = 0; camera && t <= 1;) {
            t += Time::Delta() / duration;
            camera->fieldOfView = Easing::ExpoInOut(start, end, t);
            co_yield NextFrame{};
        }
        // The last step may have been eased with a t above 1, so the exact end value is written
        // here.
        if (camera) camera->fieldOfView = end;
        co_yield NextAction;
    }
};

/// With no composer to change, the list goes on a frame later.
class ActionCameraRigScreenOffset final : public IAction {
public:
    // One value fills both axes, giving (0.5, 0.5).
    Vec2 screenOffset{0.5f};
    Ref<VirtualCamera> cameraOffset;

    static void Describe(Type<ActionCameraRigScreenOffset>& type) {
        using A = ActionCameraRigScreenOffset;
        type.Field("screenOffset", &A::screenOffset).Field("cameraOffset", &A::cameraOffset);
    }

    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override {
        const Ref<CameraComposer> composer =
            cameraOffset ? cameraOffset->Owner()->Get<CameraComposer>() : nullptr;
        // A virtual camera that is not set and one without a composer on its own object both end
        // here. False leaves the rest to the inherited Execute.
        if (!composer) return false;
        composer->screenX = screenOffset.x;
        composer->screenY = screenOffset.y;
        return true;
    }
};

class ActionCameraRigDefaultBlend final : public InstantAction {
public:
    CameraBlend blend;
    Ref<CameraBrain> cameraBrain;

    static void Describe(Type<ActionCameraRigDefaultBlend>& type) {
        using A = ActionCameraRigDefaultBlend;
        type.Field("blend", &A::blend).Field("cameraBrain", &A::cameraBrain);
    }

    void Run(Ref<SceneObject>) override {
        if (cameraBrain) cameraBrain->defaultBlend = blend;
    }
};

/// Starts the zoom and does not wait for it. With no camera, the list goes on a frame later.
class ActionCameraRigLens final : public IAction {
public:
    float duration = 1;
    // A plain number, unlike the property in ActionCameraFOV, so it is the same for every invoker.
    float fieldOfView = 60;
    Ref<VirtualCamera> cameraOffset;

    static void Describe(Type<ActionCameraRigLens>& type) {
        using A = ActionCameraRigLens;
        type.Field("duration", &A::duration).Field("fieldOfView", &A::fieldOfView);
        type.Field("cameraOffset", &A::cameraOffset);
    }

    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override {
        if (!cameraOffset) return false;
        // Neither accessor captures anything; both get the camera as an argument. They must stay
        // free of references to locals, since the tween goes on after this method has returned.
        const auto get = [](VirtualCamera& camera) { return camera.lens.fieldOfView; };
        const auto set = [](VirtualCamera& camera, float degrees) { camera.lens.fieldOfView = degrees; };
        Tweens::To(cameraOffset, get, set, fieldOfView, duration);
        return true;
    }
};

}  // namespace

void RegisterCameraActions(TypeRegistry& types) {
    types.Add<ActionCameraRenderingType, IAction>("ActionCameraRenderingType");
    types.Add<ActionCameraFOV, IAction>("ActionCameraFOV");
    types.Add<ActionCameraRigScreenOffset, IAction>("ActionCameraRigScreenOffset");
    types.Add<ActionCameraRigDefaultBlend, IAction>("ActionCameraRigDefaultBlend");
    types.Add<ActionCameraRigLens, IAction>("ActionCameraRigLens");
}

}  // namespace Tessarin::Core
