/*
 * Lets content switch the motor that drives the camera, set its culling mask and damping, and
 * shake it. Every action looks up the hooked controller or camera at the moment it needs it, and
 * leaves things as they are if there is none. Motor changes all end in ChangeTo, either directly
 * or from a callback given to a screen transition that covers the cut. The shakes share one base
 * that turns its fields into a CameraShake, which the leaves hand to the controller as a timed
 * burst or a sustained shake.
 */
#include "actions/Families.h"
#include "actions/HookedCamera.h"
#include "actions/characters/MotorAction.h"
#include "characters/camera/CameraController.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/transitions/TransitionsManager.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Camera {
namespace {

// The controller is looked up here and not by the caller. For a covered change this means that the
// controller hooked when the cut happens is used, not the one hooked when the action began.
void ChangeTo(Ref<CameraMotor> motor, float duration) {
    if (const Ref<CameraController> camera = CameraController::Hooked())
        camera->ChangeCameraMotor(motor, duration);
}

class ActionCameraChange final : public MotorAction {
public:
    // The time given to the controller for moving over to the new motor; 0 asks for a plain cut.
    float transitionTime = 0;

    static void Describe(Type<ActionCameraChange>& type) {
        type.Field("transitionTime", &ActionCameraChange::transitionTime);
    }

    void ActOn(Ref<CameraMotor> motor, Ref<SceneObject>) override { ChangeTo(motor, transitionTime); }
};

class ActionCameraChangeVariable final : public InstantAction {
public:
    VariableProperty variable;
    float transitionTime = 0;

    static void Describe(Type<ActionCameraChangeVariable>& type) {
        using A = ActionCameraChangeVariable;
        type.Field("variable", &A::variable).Field("transitionTime", &A::transitionTime);
    }

    // Does nothing if the variable yields no object. Otherwise the motor is the CameraMotor
    // component on that object itself, resolved at each run, so the same action can lead to
    // different motors.
    void Run(Ref<SceneObject> target) override {
        if (const auto object = variable.GetSceneObject(target))
            ChangeTo(object->Get<CameraMotor>(), transitionTime);
    }
};

/// Cuts to the motor behind a cover; the list goes on at once.
class CoveredChange : public MotorAction {
public:
    // The length of the cover's transition, not of the camera's move, which is a cut.
    float duration = 0.25f;
    ColorProperty color{Color::Black()};

    // Base brings in the fields of MotorAction, so a leaf registered on CoveredChange has to
    // describe only what it adds.
    static void Describe(Type<CoveredChange>& type) {
        type.Base<MotorAction>()
            .Field("duration", &CoveredChange::duration)
            .Field("color", &CoveredChange::color);
    }

protected:
    /// Gives the cover's first image, if it has one.
    Ref<Image> Start(const char* resource, Ref<CameraMotor> motor, Ref<SceneObject> invoker) const {
        // The motor change is only prepared here and is left to the transition to call. It passes
        // 0 because the cover hides the jump; a longer time would leave the camera still moving as
        // the cover clears.
        const Callback<> cut(motor, [motor] { ChangeTo(motor, 0); });
        const Ref<Image> image = Transitions::TransitionsManager::Instance()
                                     ->StartTransition(Resources::Load<SceneObject>(resource), cut, duration)
                                     ->GetInChildren<Image>();
        // The colour goes on the image of the transition just started, not on the loaded resource,
        // so other uses of that resource keep their own colour.
        if (image) image->color = color.GetValue(invoker);
        return image;
    }
};

class ActionCameraChangeFade final : public CoveredChange {
public:
    // The returned image is not needed, as Start has already coloured it.
    void ActOn(Ref<CameraMotor> motor, Ref<SceneObject> invoker) override {
        Start("Tessarin/Transitions/ColorFade", motor, invoker);
    }
};

class ActionCameraChangeShape final : public CoveredChange {
public:
    FillMethod fillMethod = FillMethod::Vertical;
    int fillOrigin = 0;
    bool fillClockwise = true;

    static void Describe(Type<ActionCameraChangeShape>& type) {
        using A = ActionCameraChangeShape;
        type.Field("fillMethod", &A::fillMethod).Field("fillOrigin", &A::fillOrigin);
        type.Field("fillClockwise", &A::fillClockwise);
    }

    // Start comes first because the image to be shaped belongs to the transition it creates. With
    // no image only the fill settings are skipped: the transition is already under way and still
    // holds the cut.
    void ActOn(Ref<CameraMotor> motor, Ref<SceneObject> invoker) override {
        const Ref<Image> image = Start("Tessarin/Transitions/ColorShape", motor, invoker);
        if (!image) return;
        image->fillMethod = fillMethod;
        image->fillOrigin = fillOrigin;
        image->fillClockwise = fillClockwise;
    }
};

class ActionCameraCullingMask final : public InstantAction {
public:
    LayerMask cullingMask;

    static void Describe(Type<ActionCameraCullingMask>& type) {
        type.Field("cullingMask", &ActionCameraCullingMask::cullingMask);
    }

    void Run(Ref<SceneObject>) override {
        // The leading :: is needed because inside this namespace a bare Camera names
        // Tessarin::Camera, the namespace, and not the class. The whole mask is replaced, so
        // layers missing from cullingMask are no longer drawn.
        if (const Ref<::Camera> camera = HookedCamera()) camera->cullingMask = cullingMask;
    }
};

class ActionCameraDamping final : public InstantAction {
public:
    float dampingTranslation = 0.1f;
    float dampingRotation = 0.1f;

    static void Describe(Type<ActionCameraDamping>& type) {
        type.Field("dampingTranslation", &ActionCameraDamping::dampingTranslation);
        type.Field("dampingRotation", &ActionCameraDamping::dampingRotation);
    }

    // Both durations are overwritten together, so content that means to change one must also give
    // the other, or it becomes 0.1. Nothing here puts the earlier values back.
    void Run(Ref<SceneObject>) override {
        const Ref<CameraController> camera = CameraController::Hooked();
        if (!camera) return;
        camera->cameraSmoothTime.positionDuration = dampingTranslation;
        camera->cameraSmoothTime.rotationDuration = dampingRotation;
    }
};

class ShakeAction : public InstantAction {
public:
    // Roughness and magnitude have no initial value here; each leaf must pass its own to the
    // constructor, and content may then replace them.
    float roughness;
    float magnitude;
    bool shakePosition = true;
    bool shakeRotation = true;
    bool setOrigin = false;
    // Resolved only when setOrigin is true.
    TargetSceneObject origin{TargetSceneObject::Target::Camera};
    float radius = 10;

    static void Describe(Type<ShakeAction>& type) {
        using A = ShakeAction;
        type.Base<IAction>().Field("roughness", &A::roughness).Field("magnitude", &A::magnitude);
        type.Field("shakePosition", &A::shakePosition).Field("shakeRotation", &A::shakeRotation);
        type.Field("setOrigin", &A::setOrigin).Field("origin", &A::origin).Field("radius", &A::radius);
    }

protected:
    ShakeAction(float roughness, float magnitude) : roughness(roughness), magnitude(magnitude) {}

    // The duration is a parameter because only the burst has one. Without setOrigin the source is
    // null, though the radius is still passed along. The braces fill CameraShake by position, so
    // the order of the values matters.
    CameraShake Shake(float duration, Ref<SceneObject> invoker) const {
        const Ref<SceneObject> source = setOrigin ? origin.GetTransform(invoker) : nullptr;
        return {duration, roughness, magnitude, shakePosition, shakeRotation, source, radius};
    }
};

class ActionCameraShakeBurst final : public ShakeAction {
public:
    float duration = 1;

    // A burst starts out rougher and stronger, at 10 and 0.5, than the sustained shake, at 5 and
    // 0.2.
    ActionCameraShakeBurst() : ShakeAction(10, 0.5f) {}

    static void Describe(Type<ActionCameraShakeBurst>& type) {
        type.Field("duration", &ActionCameraShakeBurst::duration);
    }

    void Run(Ref<SceneObject> target) override {
        if (const Ref<CameraController> camera = CameraController::Hooked())
            camera->AddShake(Shake(duration, target));
    }
};

class ActionCameraShakeSustain final : public ShakeAction {
public:
    NESTED_ENUM(ShakeType, StartShake, StopShake);

    ShakeType type = ShakeType::StartShake;
    // Used only by StopShake; starting a shake ignores it.
    float fadeTime = 3;

    ActionCameraShakeSustain() : ShakeAction(5, 0.2f) {}

    static void Describe(Type<ActionCameraShakeSustain>& description) {
        using A = ActionCameraShakeSustain;
        description.Field("type", &A::type).Field("fadeTime", &A::fadeTime);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<CameraController> camera = CameraController::Hooked();
        if (!camera) return;
        if (type == ShakeType::StopShake) return camera->StopSustainShake(fadeTime);
        // The 0 stands in for a duration because a sustained shake is not timed here: it is ended
        // by another run with StopShake.
        camera->SetSustainShake(Shake(0, target));
    }
};

}  // namespace
}  // namespace Tessarin::Camera

// The second type is the base whose Describe supplies the inherited fields. Naming IAction for a
// shake or a covered change would drop fields such as magnitude or color, since the leaves do not
// list them.
void Tessarin::Core::RegisterCameraControllerActions(TypeRegistry& types) {
    using namespace Tessarin::Camera;
    types.Add<ActionCameraChange, MotorAction>("ActionCameraChange");
    types.Add<ActionCameraChangeFade, CoveredChange>("ActionCameraChangeFade");
    types.Add<ActionCameraChangeShape, CoveredChange>("ActionCameraChangeShape");
    types.Add<ActionCameraChangeVariable, IAction>("ActionCameraChangeVariable");
    types.Add<ActionCameraCullingMask, IAction>("ActionCameraCullingMask");
    types.Add<ActionCameraDamping, IAction>("ActionCameraDamping");
    types.Add<ActionCameraShakeBurst, ShakeAction>("ActionCameraShakeBurst");
    types.Add<ActionCameraShakeSustain, ShakeAction>("ActionCameraShakeSustain");
}
