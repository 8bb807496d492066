/*
 * Changes the settings of camera motors, with one action for each kind of motor setup. MotorAction
 * finds the motor and calls ActOn, which Adjusting implements once: it checks the motor's type and
 * passes the typed object to Adjust. Most Adjust methods copy fields onto that object, where they
 * stay after the action is over. ActionAdventureCamera has a second phase as well, in which
 * Execute moves offsets over several frames on the object that Adjust stored.
 */
#include "actions/Families.h"
#include "actions/characters/MotorAction.h"
#include "actions/characters/Pinned.h"
#include "characters/camera/PlacedMotors.h"
#include "characters/camera/SteeredMotors.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Camera {
namespace {

/// Sets up a motor of one type, and leaves any other alone.
template <class MotorType>
class Adjusting : public MotorAction {
protected:
    virtual void Adjust(MotorType& motor, Ref<SceneObject> invoker) = 0;

private:
    // Final, so that a subclass cannot get round the type check: Adjust receives an object that
    // exists and has the right type.
    void ActOn(Ref<CameraMotor> motor, Ref<SceneObject> invoker) final {
        if (const Ref<MotorType> typed = motor->cameraMotorType.As<MotorType>()) Adjust(*typed, invoker);
    }
};

class ActionCameraRotate final : public Adjusting<SteeredMotor> {
public:
    NumberProperty pitch{10};
    NumberProperty yaw;

    // Starts out aimed at the main motor, so cameraMotor need not be set.
    ActionCameraRotate() { mainCameraMotor = true; }

    static void Describe(Type<ActionCameraRotate>& type) {
        type.Field("pitch", &ActionCameraRotate::pitch).Field("yaw", &ActionCameraRotate::yaw);
    }

    void Adjust(SteeredMotor& motor, Ref<SceneObject> invoker) override {
        // The call takes yaw first, although pitch is the first field.
        motor.AddRotation(yaw.GetValue(invoker), pitch.GetValue(invoker));
    }
};

class ActionAdventureCamera final : public Adjusting<CameraMotorTypeAdventure> {
public:
    bool allowOrbitInput = true;
    bool allowZoom = true;
    bool avoidWallClip = true;
    // Each change flag decides whether the offset after it is used. With the flag off, the motor
    // keeps its own offset and the field is ignored.
    bool changeTargetOffset = false;
    Vec3 targetOffset;
    bool changePivotOffset = false;
    Vec3 pivotOffset;
    float duration = 0.2f;

    static void Describe(Type<ActionAdventureCamera>& type) {
        using A = ActionAdventureCamera;
        type.Field("allowOrbitInput", &A::allowOrbitInput).Field("allowZoom", &A::allowZoom);
        type.Field("avoidWallClip", &A::avoidWallClip).Field("duration", &A::duration);
        type.Field("changeTargetOffset", &A::changeTargetOffset).Field("targetOffset", &A::targetOffset);
        type.Field("changePivotOffset", &A::changePivotOffset).Field("pivotOffset", &A::pivotOffset);
    }

    // Applies the three switches at once, through Adjust. The result is false only if a motor was
    // adjusted and at least one offset is to change, which is when Execute has something to do.
    bool InstantExecute(Ref<SceneObject> invoker, ActionArray actions, int index) override {
        // Cleared first because Adjust is not reached when there is no motor or it has another
        // type. The object of an earlier run would otherwise be taken for this one's.
        adjusted = nullptr;
        MotorAction::InstantExecute(invoker, actions, index);
        return !adjusted || (!changeTargetOffset && !changePivotOffset);
    }

    void Adjust(CameraMotorTypeAdventure& motor, Ref<SceneObject>) override {
        motor.allowOrbitInput = allowOrbitInput;
        motor.allowZoom = allowZoom;
        motor.avoidWallClip = avoidWallClip;
        adjusted = &motor;
    }

    // Needs an InstantExecute that has just returned false: the starting offsets are read from
    // adjusted before the loop tests it.
    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        // A local copy, so that a later InstantExecute, which resets adjusted, does not disturb an
        // ease under way.
        const Ref<CameraMotorTypeAdventure> motor = adjusted;
        const Vec3 fromTarget = motor->targetOffset;
        const Vec3 fromPivot = motor->pivotOffset;
        const double start = Time::ExactNow();
        // Tested again after each frame, so the ease stops if the motor's settings object has
        // gone.
        while (motor) {
            // Not clamped. With duration 0.2 and 0.05 elapsed t is 0.25, so an offset going from 0
            // to 2 stands at 0.5; at 0.25 elapsed t is 1.25. A duration of zero or less gives 1 at
            // once.
            const float t = duration > 0 ? static_cast<float>(Time::ExactNow() - start) / duration : 1;
            // From t = 1 on, the goal itself is stored, so a late frame cannot overshoot and no
            // rounding is left.
            if (changeTargetOffset)
                motor->targetOffset = t < 1 ? Lerp(fromTarget, targetOffset, t) : targetOffset;
            if (changePivotOffset) motor->pivotOffset = t < 1 ? Lerp(fromPivot, pivotOffset, t) : pivotOffset;
            if (t >= 1) break;
            co_yield NextFrame{};
        }
        co_yield NextAction;
    }

private:
    Ref<CameraMotorTypeAdventure> adjusted;
};

class ActionFixedCamera final : public Adjusting<CameraMotorTypeFixed> {
public:
    TargetDirection lookAt;

    static void Describe(Type<ActionFixedCamera>& type) { type.Field("lookAt", &ActionFixedCamera::lookAt); }

    void Adjust(CameraMotorTypeFixed& motor, Ref<SceneObject>) override { motor.lookAt = lookAt; }
};

class ActionFollowCamera final : public Adjusting<CameraMotorTypeFollow> {
public:
    TargetSceneObject anchor{TargetSceneObject::Target::Invoker};
    TargetDirection lookAt{TargetDirection::Target::Player};

    static void Describe(Type<ActionFollowCamera>& type) {
        type.Field("anchor", &ActionFollowCamera::anchor).Field("lookAt", &ActionFollowCamera::lookAt);
    }

    void Adjust(CameraMotorTypeFollow& motor, Ref<SceneObject> invoker) override {
        // The motor keeps the selector beyond this run. With the default, Invoker, it gets a copy
        // that names this run's invoker outright; other kinds pass through unchanged.
        motor.anchor = Pinned(anchor, invoker);
        motor.lookAt = lookAt;
    }
};

class ActionFPSCamera final : public Adjusting<CameraMotorTypeFirstPerson> {
public:
    using ModelManipulator = CameraMotorTypeFirstPerson::ModelManipulator;

    Vec3 positionOffset{0, 2, 0};
    float period = 0.5f;
    Vec3 amount{0.05f, 0.05f, 0.01f};
    ModelManipulator modelManipulator = ModelManipulator::StiffSpineAnimation;

    static void Describe(Type<ActionFPSCamera>& type) {
        using A = ActionFPSCamera;
        type.Field("positionOffset", &A::positionOffset)
            .Field("period", &A::period)
            .Field("amount", &A::amount);
        type.Field("modelManipulator", &A::modelManipulator);
    }

    // Overwrites the four settings together, so a field left at its default also replaces the
    // motor's value: positionOffset, for one, goes back to (0, 2, 0).
    void Adjust(CameraMotorTypeFirstPerson& motor, Ref<SceneObject>) override {
        motor.positionOffset = positionOffset;
        motor.period = period;
        motor.amount = amount;
        motor.modelManipulator = modelManipulator;
    }
};

class ActionRailwayCamera final : public Adjusting<CameraMotorTypeRailway> {
public:
    TargetSceneObject target{TargetSceneObject::Target::Invoker};

    static void Describe(Type<ActionRailwayCamera>& type) {
        type.Field("target", &ActionRailwayCamera::target);
    }

    void Adjust(CameraMotorTypeRailway& motor, Ref<SceneObject> invoker) override {
        motor.target = Pinned(target, invoker);
    }
};

class ActionTargetCamera final : public Adjusting<CameraMotorTypeTarget> {
public:
    float anchorDistance = 3;
    float horizontalOffset = 0.5f;
    TargetSceneObject anchor{TargetSceneObject::Target::Player};
    TargetPosition target{TargetPosition::Target::Invoker};

    static void Describe(Type<ActionTargetCamera>& type) {
        using A = ActionTargetCamera;
        type.Field("anchorDistance", &A::anchorDistance).Field("horizontalOffset", &A::horizontalOffset);
        type.Field("anchor", &A::anchor).Field("target", &A::target);
    }

    void Adjust(CameraMotorTypeTarget& motor, Ref<SceneObject> invoker) override {
        motor.anchorDistance = anchorDistance;
        motor.horizontalOffset = horizontalOffset;
        // The two calls pick different overloads of Pinned, one for an object selector and one for
        // a position selector. By default the anchor is Player and stays as it is, while the
        // target is Invoker and gets pinned.
        motor.anchor = Pinned(anchor, invoker);
        motor.target = Pinned(target, invoker);
    }
};

}  // namespace
}  // namespace Tessarin::Camera

// The base given is MotorAction, which describes the shared fields; the Adjusting template in
// between adds none.
void Tessarin::Core::RegisterMotorActions(TypeRegistry& types) {
    using namespace Tessarin::Camera;
    types.Add<ActionCameraRotate, MotorAction>("ActionCameraRotate");
    types.Add<ActionAdventureCamera, MotorAction>("ActionAdventureCamera");
    types.Add<ActionFixedCamera, MotorAction>("ActionFixedCamera");
    types.Add<ActionFollowCamera, MotorAction>("ActionFollowCamera");
    types.Add<ActionFPSCamera, MotorAction>("ActionFPSCamera");
    types.Add<ActionRailwayCamera, MotorAction>("ActionRailwayCamera");
    types.Add<ActionTargetCamera, MotorAction>("ActionTargetCamera");
}
