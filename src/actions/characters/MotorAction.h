/*
 * Runs an action on a camera motor in a single call: InstantExecute picks the motor and, if there
 * is one, hands it with the invoker to the subclass's ActOn.
 */
#pragma once

#include "characters/camera/CameraMotor.h"
#include "platform/content/Type.h"
#include "scripting/lists/IAction.h"

namespace Tessarin::Camera {

/// An action on a camera motor; with none it does nothing.
class MotorAction : public IAction {
public:
    bool mainCameraMotor = false;
    Ref<CameraMotor> cameraMotor;

    static void Describe(Type<MotorAction>& type) {
        type.Base<IAction>().Field("mainCameraMotor", &MotorAction::mainCameraMotor);
        type.Field("cameraMotor", &MotorAction::cameraMotor);
    }

    bool InstantExecute(Ref<SceneObject> invoker, ActionArray, int) override {
        if (Motor()) ActOn(Motor(), invoker);
        return true;
    }

protected:
    // With mainCameraMotor set, cameraMotor is ignored, even when there is no main motor.
    Ref<CameraMotor> Motor() const { return mainCameraMotor ? *CameraMotor::MAIN_MOTOR : cameraMotor; }
    virtual void ActOn(Ref<CameraMotor> motor, Ref<SceneObject> invoker) = 0;
};

}  // namespace Tessarin::Camera
